// The text colour list: the line pattern, the reader and the writer.
#include <gtest/gtest.h>

#include "FilesTestSupport.h"
#include "files/TextLines.h"
#include "files/TxtColorList.h"

// Follows a colour list from text to entries and back. MatchTxtLine decides whether one line is a
// colour and what is left of it; ReadTxtLines applies the pattern to a whole text and fills the
// entries and their comments, which are kept per colour. TxtListLines turns both into lines again,
// and fixture files pin the encodings read and the exact bytes written.
TEST(TxtColorListTest, MatchesExactlyTheLinePattern) {
  const struct {
    const char* Line;
    bool Matches;
    TRGB Rgb;
    const char* Rest;
  } cases[] = {
      {"FF8000", true, {255, 128, 0}, ""},
      {"ff 80 00 orange", true, {255, 128, 0}, " orange"},
      {"FF8000\t  note", true, {255, 128, 0}, "\t  note"},
      {"FF 8000", true, {255, 128, 0}, ""},
      {"FF80 00", true, {255, 128, 0}, ""},
      {"FF80001", true, {255, 128, 0}, "1"},
      {"12 34 56 78", true, {0x12, 0x34, 0x56}, " 78"},
      {"aBcDeF", true, {0xAB, 0xCD, 0xEF}, ""},
      {"#FF8000", false, {}, ""},
      {" FF8000", false, {}, ""},
      {"FF  8000", false, {}, ""},
      {"FF800", false, {}, ""},
      {"FF8 000", false, {}, ""},
      {"GG8000", false, {}, ""},
      {"FF80 0", false, {}, ""},
      {"", false, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    TRGB rgb;
    std::string_view rest;
    // A wrong match result ends the test here, so rgb and rest are compared only after a match
    // that was expected.
    ASSERT_EQ(MatchTxtLine(c.Line, rgb, rest), c.Matches);
    if (!c.Matches) continue;
    EXPECT_EQ(rgb, c.Rgb);
    EXPECT_EQ(rest, c.Rest);
  }
}

TEST(TxtColorListTest, ReadsColoursInLineOrderWithTrimmedComments) {
  TColorEntryVector entries;
  TComments comments;
  // Six lines give five entries: "#000000" does not fit the pattern and is skipped without an
  // error.
  ReadTxtLines("FF8000\r\nff 80 00 orange\n#000000\r12 34 56 78\r\nFF8000\t  Orange \t\r\n000000 a; b",
               entries, comments);
  // Red sits in the low byte, so FF8000 is 255 + 128 * 256 = 33023. Repeated colours stay separate
  // entries.
  EXPECT_EQ(entries.Colors(), (std::vector<TColor>{33023, 33023, Rgb(0x12, 0x34, 0x56), 33023, 0}));
  // The later "Orange" differs only in case and adds no second comment; the first spelling stays.
  EXPECT_EQ(comments.Lines(33023), std::vector<std::string>{"orange"});
  // Only three pairs make the colour, so a fourth pair is comment text.
  EXPECT_EQ(comments.Lines(Rgb(0x12, 0x34, 0x56)), std::vector<std::string>{"78"});
  EXPECT_EQ(comments.Lines(0), std::vector<std::string>{"a; b"});
}

TEST(TxtColorListTest, EveryEncodingGivesTheSameEntries) {
  for (const char* name : {"mixed_utf8.txt", "mixed_utf8bom.txt", "mixed_utf16le.txt", "mixed_utf16be.txt"}) {
    SCOPED_TRACE(name);
    TColorEntryVector entries;
    TComments comments;
    ReadTxtLines(DecodeText(Fixture(name)), entries, comments);
    EXPECT_EQ(entries.Colors(),
              (std::vector<TColor>{Rgb(255, 128, 0), Rgb(255, 128, 0), Rgb(0x12, 0x34, 0x56), Rgb(1, 2, 3)}));
    EXPECT_EQ(comments.Lines(Rgb(255, 128, 0)), std::vector<std::string>{"sky"});
    // The emoji needs a surrogate pair in the UTF-16 files and four bytes in the UTF-8 ones, yet
    // must read the same.
    EXPECT_EQ(comments.GetCommentText(Rgb(0x12, 0x34, 0x56)), "Grüne Wiese 😀");
    EXPECT_EQ(comments.GetCommentText(Rgb(1, 2, 3)), "");
  }
}

TEST(TxtColorListTest, WritesUpperCaseDigitsAndJoinedComments) {
  TSampleList list;
  EXPECT_EQ(EncodeTextLines(TxtListLines(list.Entries, list.Comments)), Fixture("list.txt"));
}

TEST(TxtColorListTest, LineBreaksInACommentBecomeBlanks) {
  TColorEntryVector entries({Rgb(1, 2, 3)});
  TComments comments;
  // Were the break kept, "FFFFFF second" would stand on a line of its own and read back as another
  // colour. CR LF leaves two blanks, and the break at the end leaves none.
  comments.AddComment(Rgb(1, 2, 3), "first\r\nFFFFFF second\rthird\n", false);
  EXPECT_EQ(TxtListLines(entries, comments), std::vector<std::string>{"010203 first  FFFFFF second third"});
}

TEST(TxtColorListTest, IgnoresTheTopByteOfTheColour) {
  EXPECT_EQ(HexTriplet(clNone), "FFFFFF");
  // The digits run from the low byte up: 0x12 is red and comes first.
  EXPECT_EQ(HexTriplet(0x00563412), "123456");
}

TEST(TxtColorListTest, StoredListSitsBesideTheExecutable) {
  EXPECT_EQ(StoredListPath("Apps/tool.exe"), "Apps/tool.txt");
  // Only the last extension is replaced; the earlier dot belongs to the name.
  EXPECT_EQ(StoredListPath("Apps/my.tool.exe"), "Apps/my.tool.txt");
}
