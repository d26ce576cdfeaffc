// The colour-list files on Windows: UTF-16 paths, backslashes, replacing files.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/ColorEntryVector.h"
#include "files/ColorListError.h"
#include "files/ColorListFiles.h"
#include "toolkit/WinString.h"

namespace {

// Gives each test a fresh folder, a list of three colours and a comment on one of them. FileCount
// lets a test see whether saving left an extra file behind.
class ColorListFilesWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder = std::filesystem::temp_directory_path() / L"tintwell-files Gr\u00FCn \u2713";
    std::filesystem::remove_all(FFolder);
    std::filesystem::create_directories(FFolder);
    // The first colour comes twice, so a round trip also shows that order and duplicates survive.
    // 0x563412 has no comment.
    FEntries = TColorEntryVector({0x0080FF, 0x563412, 0x0080FF});
    FComments.AddComment(0x0080FF, "Gr\xC3\xBCn", false);
  }
  void TearDown() override {
    for (const auto& item : std::filesystem::directory_iterator(FFolder)) {
      // Windows refuses to delete a file marked read-only, and one test leaves such a file, so the
      // attribute is reset before the folder goes.
      SetFileAttributesW(item.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::filesystem::remove_all(FFolder);
  }
  // The path as the program holds it.
  static std::string Utf8(const std::filesystem::path& path) { return Narrow(path.wstring()); }
  static std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  int FileCount() const {
    return static_cast<int>(
        std::distance(std::filesystem::directory_iterator(FFolder), std::filesystem::directory_iterator()));
  }

  std::filesystem::path FFolder;
  TColorEntryVector FEntries;
  TComments FComments;
};

}  // namespace

TEST_F(ColorListFilesWinTest, RoundTripsThroughNonAsciiPathsAndReplacesOldFiles) {
  for (const wchar_t* name : {L"liste \u00E9.txt", L"liste \u00E9.ACO", L"liste \u00E9.Gpl"}) {
    SCOPED_TRACE(std::filesystem::path(name).string());
    const std::string path = Utf8(FFolder / name);
    std::ofstream(FFolder / name, std::ios::binary) << "an older, longer file that must go entirely";
    // The name alone picks the format to save in, here also with extensions in upper and mixed
    // case.
    switch (ReaderForName(path)) {
      case TColorListReader::Txt: SaveColorListTxt(path, FEntries, FComments); break;
      case TColorListReader::Aco: SaveColorListAco(path, FEntries, FComments); break;
      case TColorListReader::Gpl: SaveColorListGpl(path, FEntries, FComments); break;
    }
    TColorEntryVector entries;
    TComments comments;
    // OpenColorList reports through its result: an empty string is success, anything else is the
    // error text.
    EXPECT_EQ(OpenColorList(path, entries, comments), "");
    EXPECT_EQ(entries.Colors(), FEntries.Colors());
    EXPECT_EQ(comments.GetCommentText(0x0080FF), "Gr\xC3\xBCn");
  }
  // One file per name: saving over the old ones left no temporary or backup file.
  EXPECT_EQ(FileCount(), 3);
}

TEST_F(ColorListFilesWinTest, GplNameLineTakesTheNameAfterTheLastBackslash) {
  const std::filesystem::path path = FFolder / L"my.palette.gpl";
  SaveColorListGpl(Utf8(path), FEntries, FComments);
  // The two lines are 14 and 18 bytes with their line ends, 32 in all. Only the last extension is
  // dropped, so the dot inside "my.palette" stays.
  EXPECT_EQ(Bytes(path).substr(0, 32), "GIMP Palette\r\nName: my.palette\r\n");
}

TEST_F(ColorListFilesWinTest, AReadOnlyFileStaysAsItWasAndNoTemporaryIsLeft) {
  const std::filesystem::path path = FFolder / L"kept.txt";
  std::ofstream(path, std::ios::binary) << "old";
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
  // The failure comes as an exception here, unlike OpenColorList, which returns its error as text.
  EXPECT_THROW(SaveColorListTxt(Utf8(path), FEntries, FComments), EColorListError);
  EXPECT_EQ(Bytes(path), "old");
  EXPECT_EQ(FileCount(), 1);
}

TEST_F(ColorListFilesWinTest, TheErrorTextNamesTheFullPath) {
  const std::filesystem::path path = FFolder / L"bad \u00E9.aco";
  // The length is passed because the text starts with a zero byte, where a plain C string would
  // end. The first two bytes, high byte first, are the version: 0 and 3 give 3.
  std::ofstream(path, std::ios::binary) << std::string("\0\3\0\0", 4);
  // Holds one colour beforehand, to show at the end that a failed open leaves the caller's list as
  // it was.
  TColorEntryVector entries({1});
  TComments comments;
  // u8string() returns char8_t text, which does not convert to std::string, so its bytes are
  // copied over through iterators below.
  const std::u8string folder = FFolder.u8string();
  EXPECT_EQ(OpenColorList(Utf8(path), entries, comments),
            std::string(folder.begin(), folder.end()) +
                "\\bad \xC3\xA9.aco is not a correct colour list file: Unsupported version: 3");
  EXPECT_EQ(entries.Colors(), std::vector<TColor>{1});
}
