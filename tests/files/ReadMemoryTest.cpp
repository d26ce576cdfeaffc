// Reading a large text or GPL file holds the file about once, not once per line: each read
// runs in a child process whose address space may grow by only a few times the file's size.
#include <gtest/gtest.h>

#include <string>

#include "../support/ChildProcess.h"
#include "FilesTestSupport.h"
#include "files/ColorListFiles.h"

namespace {

constexpr std::size_t kFileSize = 20u << 20;
constexpr std::size_t kBudget = 8 * kFileSize;

std::string Repeat(std::string_view unit, std::size_t times) {
  std::string text;
  text.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += unit;
  return text;
}

class ReadMemoryTest : public TScratchFolder {};

TEST_F(ReadMemoryTest, LargeFilesAreReadWithinAFewTimesTheirSize) {
  const struct {
    const char* Name;
    std::string Bytes;
    int Colours;
    std::size_t CommentSize;
  } cases[] = {
      {"line ends.txt", std::string(kFileSize, '\n'), 0, 0},
      {"line ends.gpl", std::string(kFileSize, '\n'), 0, 0},
      {"cr lf.txt", Repeat("\r\n", kFileSize / 2), 0, 0},
      {"utf-16 line ends.txt", "\xFF\xFE" + Repeat(std::string_view("\n\0", 2), kFileSize / 2), 0, 0},
      {"one long line.txt", "FF8000 " + std::string(kFileSize, 'x'), 1, kFileSize},
      {"one long name.gpl", "255 128 0\t" + std::string(kFileSize, 'x'), 1, kFileSize},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(Path(c.Name), c.Bytes);
    const int result = RunInChild([&] {
      LimitAddressSpace(kBudget);
      TColorEntryVector entries;
      TComments comments;
      const std::string error = OpenColorList(Path(c.Name), entries, comments);
      if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
      if (entries.Count() != c.Colours) return 2;
      if (c.Colours > 0 && comments.GetCommentText(entries.Color(0)).size() != c.CommentSize) return 3;
      return 0;
    });
    EXPECT_EQ(result, 0) << "1: the read failed, 2: wrong number of colours, 3: wrong comment";
  }
}

}  // namespace
