// The HTML export: the fixed page around one row per entry, codes and escaping.
#include <gtest/gtest.h>

#include "FilesTestSupport.h"
#include "files/ColorListError.h"
#include "files/HtmlColorList.h"
#include "files/TextLines.h"

// Builds the export page with HtmlListLines and compares it either whole, encoded and set against
// a fixture, or by single lines at fixed positions. TCodeOptions decides the heading and the code
// cells; a notation that does not exist makes the call throw.
TEST(HtmlColorListTest, WritesThePageNewestFirst) {
  TSampleList list;
  TCodeOptions options;
  options.DisplayType = 0;
  EXPECT_EQ(EncodeTextLines(HtmlListLines(list.Entries, list.Comments, options)), Fixture("list.htm"));
  // Lower case reaches the code cells only, never the sample's style.
  options.Lowercase = true;
  EXPECT_EQ(EncodeTextLines(HtmlListLines(list.Entries, list.Comments, options)), Fixture("list_lower.htm"));
}

TEST(HtmlColorListTest, CodeCellsFollowTheNotationWithoutCssForm) {
  // The added top byte must not show in the style or in the code.
  TColorEntryVector entries({Rgb(18, 52, 86) | 0x01000000u});
  TComments comments;
  TCodeOptions options;
  options.DisplayType = 1;
  options.SeparatorComma = false;
  options.SeparatorSemicolon = true;
  const std::vector<std::string> lines = HtmlListLines(entries, comments, options);
  // 13 lines precede the rows, an entry takes 5 and 3 lines close the page. The only row therefore
  // starts at index 13, with its sample at 14, code at 15 and comment at 16.
  ASSERT_EQ(lines.size(), 13u + 5u + 3u);
  EXPECT_EQ(lines[10], "<th>RGB Colour Code</th>");
  EXPECT_EQ(lines[14], "<td style=\"background-color:#123456\"></td>");
  // Plain numbers, without a surrounding rgb(). The semicolon option gives "; " between them.
  EXPECT_EQ(lines[15], "<td>18; 52; 86</td>");
  EXPECT_EQ(lines[16], "<td></td>");
}

TEST(HtmlColorListTest, EscapesTheFourMarkupCharacters) {
  EXPECT_EQ(EscapeHtml("a<b & c"), "a&lt;b &amp; c");
  // Text that already looks escaped is escaped again, so "&amp;" shows literally on the page. The
  // & of a newly made entity is not escaped a second time.
  EXPECT_EQ(EscapeHtml("\"&amp;\">"), "&quot;&amp;amp;&quot;&gt;");
}

TEST(HtmlColorListTest, WithoutANotationNothingIsMade) {
  TColorEntryVector entries({0});
  TComments comments;
  TCodeOptions options;
  // One value below the first notation, 0, and one above those in use.
  for (const int displayType : {-1, 14}) {
    options.DisplayType = displayType;
    EXPECT_THROW(HtmlListLines(entries, comments, options), EColorListError);
  }
}
