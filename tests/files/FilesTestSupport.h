// Shared helpers of the colour-list file tests: fixture files and a scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "colour/ColorConv.h"
#include "files/ColorEntryVector.h"
#include "files/Comments.h"

// Supplies the file tests with fixture bytes, hand-built word sequences, a sample list and a
// temporary folder. Fixtures come from the source tree, while written files go to the folder that
// TScratchFolder makes before each test and removes after it. Files are read and written in binary
// mode, so line ends are compared exactly as stored.
inline std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(TINTWELL_SOURCE_DIR) / "tests" / "files" / "data" / name;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string, not an error, so a missing fixture looks
  // like an empty one.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string Fixture(const std::string& name) { return ReadBytes(FixturePath(name)); }

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  // Replaces any earlier content. The stream is a temporary, so the file is closed when this
  // statement ends and can be opened at once.
  std::ofstream(path, std::ios::binary) << bytes;
}

inline TColor Rgb(int r, int g, int b) {
  // The casts keep the low 8 bits, so channels are expected in 0 to 255.
  return ColorFromRGB(
      MakeRGB(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)));
}

// Big-endian words, as an ACO file holds them.
inline std::string Words(std::initializer_list<unsigned> words) {
  std::string bytes;
  for (const unsigned word : words) {
    // High byte first: 0x12FF becomes 12 FF. Bits above the sixteenth are dropped.
    bytes += static_cast<char>((word >> 8) & 0xFF);
    bytes += static_cast<char>(word & 0xFF);
  }
  return bytes;
}

// The list of the writer golden files (tests/files/data/list.*), newest first.
struct TSampleList {
  TColorEntryVector Entries;
  TComments Comments;
  TSampleList() {
    // The first colour returns in the third row without lines of its own: comments belong to the
    // colour, not the entry, so both entries share "sky; logo". The second row holds a "; " inside
    // a single line.
    const std::pair<TColor, std::vector<std::string>> rows[] = {
        {Rgb(255, 128, 0), {"sky", "logo"}},
        {Rgb(18, 52, 86), {"Grüne Wiese; Café"}},
        {Rgb(255, 128, 0), {}},
        {Rgb(0, 0, 0), {}},
        {Rgb(1, 2, 3), {"a<b & \"c\" — ✓ 😀"}},
    };
    for (const auto& [color, lines] : rows) {
      // Done even for a row without comments, so each row gives an entry.
      Entries.Append(color);
      for (const std::string& line : lines) Comments.AddComment(color, line, false);
    }
  }
};

// A scratch folder of its own per test.
class TScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two test runs at the same time out of each other's files.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    FFolder =
        std::filesystem::temp_directory_path() / ("tintwell-files-" + std::string(info->test_suite_name()) +
                                                  "-" + info->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(FFolder);
    std::filesystem::create_directories(FFolder);
  }
  void TearDown() override { std::filesystem::remove_all(FFolder); }
  std::filesystem::path Path(const std::string& name) const { return FFolder / name; }
  // Names in the folder, to see that no temporary file was left behind.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(FFolder)) {
      names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path FFolder;
};
