// Text files as lines: byte-order marks, line ends, malformed UTF-8 and UTF-16.
#include <gtest/gtest.h>

#include "files/TextLines.h"
#include "files/Utf.h"

namespace {

// Checks both directions between the bytes of a text file and its lines. For reading, DecodeText
// turns the bytes into UTF-8 and ForEachLine splits the result; the lines are copied into strings
// because the decoded text ends with this helper. For writing, EncodeTextLines and SingleLine get
// literal input, and the UTF-16 conversions are run there and back.
std::vector<std::string> DecodeTextLines(const std::string& bytes) {
  const std::string text = DecodeText(bytes);
  std::vector<std::string> lines;
  ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace

TEST(TextLinesTest, SplitsOnEveryKindOfLineEnd) {
  using TLines = std::vector<std::string>;
  // A final line end opens no further line, so "a\r\nb\r\n" gives two lines. In "a\r\r\nb" the
  // first CR ends "a" and the CR LF pair ends an empty line. The UTF-16 cases pass their byte
  // count, as a zero byte would otherwise end the literal: 10 is the mark plus four units.
  const struct {
    const char* Name;
    std::string Bytes;
    TLines Expected;
  } cases[] = {
      {"empty file", "", {}},
      {"crlf", "a\r\nb\r\n", {"a", "b"}},
      {"lf and cr", "a\nb\rc", {"a", "b", "c"}},
      {"last line without end", "a\r\nb", {"a", "b"}},
      {"empty lines kept", "\r\n\n\r", {"", "", ""}},
      {"cr cr lf is two ends", "a\r\r\nb", {"a", "", "b"}},
      {"lf cr is two ends", "a\n\rb", {"a", "", "b"}},
      {"bom only", "\xEF\xBB\xBF", {}},
      {"utf-16 le",
       std::string("\xFF\xFE"
                   "a\0\r\0\n\0\xE9\0",
                   10),
       {"a", "\xC3\xA9"}},
      {"utf-16 be", std::string("\xFE\xFF\0a\0\n\0b", 8), {"a", "b"}},
      {"utf-16 odd last byte dropped",
       std::string("\xFF\xFE"
                   "a\0b",
                   5),
       {"a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(DecodeTextLines(c.Bytes), c.Expected);
  }
}

TEST(TextLinesTest, MalformedTextBecomesReplacementCharacters) {
  const std::string fffd = "\xEF\xBF\xBD";
  // The literal is split because b is a hex digit and would join the escape.
  EXPECT_EQ(DecodeTextLines("a\xFF"
                            "b"),
            std::vector<std::string>{"a" + fffd + "b"});
  EXPECT_EQ(DecodeTextLines("\xC3"), std::vector<std::string>{fffd});             // cut short
  EXPECT_EQ(DecodeTextLines("\xC0\xAF"), std::vector<std::string>{fffd + fffd});  // overlong
  // These bytes would encode the surrogate D800, so each of the three is replaced on its own.
  EXPECT_EQ(DecodeTextLines("\xED\xA0\x80"), std::vector<std::string>{fffd + fffd + fffd});
  // A lone surrogate in UTF-16.
  EXPECT_EQ(DecodeTextLines(std::string("\xFF\xFE\x00\xD8x\0", 6)), std::vector<std::string>{fffd + "x"});
}

TEST(TextLinesTest, WritesCrLfAfterEveryLine) {
  EXPECT_EQ(EncodeTextLines({}), "");
  EXPECT_EQ(EncodeTextLines({""}), "\r\n");
  EXPECT_EQ(EncodeTextLines({"a", "b"}), "a\r\nb\r\n");
  // CR and LF each become one blank, so the pair leaves two.
  EXPECT_EQ(SingleLine("a\r\nb\rc\n"), "a  b c ");
}

TEST(TextLinesTest, Utf16RoundTripKeepsSurrogatePairs) {
  const std::string text = "A\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80";  // A é ✓ 😀
  const std::u16string units = Utf8ToUtf16(text);
  // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give D83D, its lower ten bits 0x200 give
  // DE00.
  EXPECT_EQ(units, (std::u16string{u'A', 0xE9, 0x2713, 0xD83D, 0xDE00}));
  EXPECT_EQ(Utf16ToUtf8(units), text);
}
