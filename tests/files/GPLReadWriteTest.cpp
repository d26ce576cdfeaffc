// The GPL palette: which lines are colour lines, the conversion errors, the writer.
#include <gtest/gtest.h>

#include "FilesTestSupport.h"
#include "files/ColorListError.h"
#include "files/GPLReadWrite.h"
#include "files/TextLines.h"

namespace {

// Runs palette lines through the GPL reader and writer in memory. Read puts a stale entry into the
// list first, so the counts checked after it also show that ReadColors empties the list. A line
// without the shape of a colour line is skipped silently, whereas one that has the shape but holds
// a number that cannot be converted throws EColorListError and ends the whole read.
TColorList Read(const std::vector<std::string>& lines) {
  const TGPLReadWrite file(EncodeTextLines(lines));
  TColorList colors;
  colors.Add("stale", 1);
  file.ReadColors(colors);
  return colors;
}

}  // namespace

// The third number must be followed by a tab, with other text allowed between them, and the name
// is all that comes after that tab. A sign can start the next number without a blank, as in
// 255+0+0. Values that fit 32 bits are clamped, not refused: 300 -1 0 becomes 255, 0, 0.
TEST(GPLReadWriteTest, ReadsOnlyLinesShapedLikeColourLines) {
  const TColor red = Rgb(255, 0, 0);
  const struct {
    const char* Name;
    std::string Line;
    bool IsColour;
    TColor Color;
    std::string Text;
  } cases[] = {
      {"plain", "255 0 0\tRed", true, red, "Red"},
      {"indented by blanks", "   255 0 0\tRed", true, red, "Red"},
      {"indented by a tab", "\t255 0 0\tRed", true, red, "Red"},
      {"several blanks", "255   0    0\tRed", true, red, "Red"},
      {"signs join numbers", "255+0+0\tRed", true, red, "Red"},
      {"text after the numbers ignored", "255 0 0 extra\tRed", true, red, "Red"},
      {"out of range clamped", "300 -1 0\tX", true, red, "X"},
      {"extremes clamped", "-2147483648 2147483647 +7\t", true, Rgb(0, 255, 7), ""},
      {"name keeps tabs and blanks", "1 2 3\t na\tme ", true, Rgb(1, 2, 3), " na\tme "},
      {"empty name", "0 0 0\t", true, 0, ""},
      {"no tab", "255 0 0 Red", false, 0, ""},
      {"numbers alone", "255 0 0", false, 0, ""},
      {"commas", "255,0,0\tRed", false, 0, ""},
      {"two numbers", "255 0\tRed", false, 0, ""},
      {"tab before the third", "255 0\t0 Red", false, 0, ""},
      {"header", "GIMP Palette", false, 0, ""},
      {"name line", "Name: x", false, 0, ""},
      {"columns", "Columns: 16", false, 0, ""},
      {"comment", "#\t", false, 0, ""},
      {"sign after a non-number", "x - 0\t", false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TColorList colors = Read({c.Line});
    // Has to be an ASSERT: after a wrong count of 0 the lines below would ask an empty list for
    // its first entry.
    ASSERT_EQ(colors.Count(), c.IsColour ? 1 : 0);
    if (!c.IsColour) continue;
    EXPECT_EQ(colors.Color(0), c.Color);
    EXPECT_EQ(colors.Text(0), c.Text);
  }
}

TEST(GPLReadWriteTest, ASignAloneOrAWideNumberFailsTheWholeRead) {
  const struct {
    const char* Name;
    std::string Line;
    std::string Expected;
  } cases[] = {
      {"sign first", "- 0 0\t", "\"-\" is an invalid integer"},
      {"sign second", "0 + 0\tX", "\"+\" is an invalid integer"},
      {"sign third", "0 0 -\t", "\"-\" is an invalid integer"},
      {"beyond 32 bits", "0 0 99999999999\tX", "\"99999999999\" is an invalid integer"},
      {"one past the maximum", "2147483648 0 0\tX", "\"2147483648\" is an invalid integer"},
      {"one past the minimum", "-2147483649 0 0\tX", "\"-2147483649\" is an invalid integer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      // Good lines stand on both sides of the bad one, so skipping it and going on would show as a
      // missing error.
      Read({"1 2 3\tfine", c.Line, "4 5 6\tfine"});
      ADD_FAILURE() << "no error";
    } catch (const EColorListError& error) {
      // Expected is a std::string, so this compares the characters and not two pointers.
      EXPECT_EQ(error.what(), c.Expected);
    }
  }
}

TEST(GPLReadWriteTest, ReadsAnEditorsPaletteInLineOrder) {
  const TGPLReadWrite file(DecodeText(Fixture("editor.gpl")));
  TColorList colors;
  file.ReadColors(colors);
  EXPECT_EQ(colors.Entries(),
            (std::vector<TColorList::TEntry>{
                {"Black", Rgb(0, 0, 0)}, {"White", Rgb(255, 255, 255)}, {"Untitled", Rgb(18, 52, 86)}}));
}

TEST(GPLReadWriteTest, WritesDecimalChannelsATabAndTheName) {
  TColorList colors;
  colors.Add("A", Rgb(255, 128, 0) | 0x01000000u);  // the top byte does not count
  colors.Add("", Rgb(0, 7, 10));
  colors.Add("two\r\nlines", Rgb(1, 2, 3));
  // The text given here must not show up in the result: WriteColors replaces it.
  TGPLReadWrite file("old\r\n");
  file.WriteColors(colors);
  // An empty name still gets its tab, without which the reader would not take the line for a
  // colour. CR and LF each become a blank, hence two between "two" and "lines".
  EXPECT_EQ(file.Text(), "255 128 0\tA\r\n0 7 10\t\r\n1 2 3\ttwo  lines\r\n");
}

// Here a leading dot does start the extension, so .gpl leaves an empty name, unlike ExtensionOf,
// which finds none in a/.profile.
TEST(GPLReadWriteTest, NameLineDropsOnlyTheLastExtension) {
  EXPECT_EQ(GPLNameLine("my.palette.gpl"), "Name: my.palette");
  EXPECT_EQ(GPLNameLine(".gpl"), "Name: ");
  EXPECT_EQ(GPLNameLine("plain"), "Name: plain");
}
