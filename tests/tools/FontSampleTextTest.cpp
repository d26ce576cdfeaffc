// The text sample window's colour-box items and its font-size rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/model/FontSampleText.h"

namespace {

// Stands in for the main window's formatter; records the CSS flag it is called with.
struct TFakeFormatter {
  std::vector<bool> CssFlags;
  TColorToCodeFunc Func() {
    return [this](TColor color, bool css) {
      CssFlags.push_back(css);
      // Appended rather than "C" + ...: GCC 12 warns falsely (-Wrestrict) on that form.
      std::string code = "C";
      code += std::to_string(color);
      return code;
    };
  }
};

TEST(FontSampleTextTest, ColorBoxItemsShowCodeAndComment) {
  TComments comments;
  comments.AddComment(0xFFFFFF, "sky", false);
  TFakeFormatter formatter;
  // Newest first: red without a comment, then white with the comment "sky".
  const std::vector<TListItem> entries = {{"255", 0x0000FF}, {"16777215", 0xFFFFFF}};
  EXPECT_EQ(ColorBoxItems(entries, formatter.Func(), comments),
            (std::vector<TListItem>{{" C255", 0x0000FF}, {" C16777215 sky", 0xFFFFFF}}));
  EXPECT_EQ(formatter.CssFlags, (std::vector<bool>{false, false}));
}

TEST(FontSampleTextTest, ColorBoxItemsKeepOrderAndDuplicates) {
  TComments comments;
  comments.AddComment(0x00FF00, "leaf", false);
  comments.AddComment(0x00FF00, "grass", false);
  TFakeFormatter formatter;
  const std::vector<TListItem> entries = {{"65280", 0x00FF00}, {"0", 0}, {"65280", 0x00FF00}};
  EXPECT_EQ(ColorBoxItems(entries, formatter.Func(), comments),
            (std::vector<TListItem>{
                {" C65280 leaf; grass", 0x00FF00}, {" C0", 0}, {" C65280 leaf; grass", 0x00FF00}}));
  EXPECT_TRUE(ColorBoxItems({}, formatter.Func(), comments).empty());
}

TEST(FontSampleTextTest, FontSizeFromText) {
  struct TCase {
    const char* Text;
    int Expected;
  };
  const TCase cases[] = {{"12", 12}, {"13", 13},   {"96", 96},   {"word", 12},
                         {"", 12},   {"12.5", 12}, {"13pt", 12}, {"99999999999", 12}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FontSizeFromText(c.Text), c.Expected);
  }
}

}  // namespace
