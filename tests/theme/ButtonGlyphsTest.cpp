// Button parts to painters, and the glyph of a check box or radio button: its size,
// resource, place and grey.
#include <gtest/gtest.h>

#include "theme/model/ButtonGlyphs.h"

namespace {

// Checks the decisions behind drawing a check box or radio button, one function at a time. The
// part number selects a painter, the target's extents a glyph size, and the state a resource
// prefix and whether the glyph is grey. Prefix and size together form the resource name,
// GlyphOrigin places the glyph in its target, and GlyphGrey computes the grey level of a colour.
TEST(ButtonGlyphsTest, PartsToPainters) {
  struct TCase {
    int Part;
    TButtonPainter Expected;
  };
  // Numbers outside 1 to 4 give Nothing, which is a different answer from the System of part 1.
  const TCase cases[] = {
      {1, TButtonPainter::System},   {2, TButtonPainter::RadioButton}, {3, TButtonPainter::CheckBox},
      {4, TButtonPainter::GroupBox}, {5, TButtonPainter::Nothing},     {6, TButtonPainter::Nothing},
      {0, TButtonPainter::Nothing},  {-1, TButtonPainter::Nothing},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Part);
    EXPECT_EQ(ButtonPainterOf(c.Part), c.Expected);
  }
}

TEST(ButtonGlyphsTest, SizeIsTheLargestThatFitsBothExtents) {
  struct TCase {
    int Width, Height, Expected;
  };
  // The smaller extent decides: 31 x 100 gives 28, as 32 is wider than 31. 16 is also the answer
  // when nothing fits, even for zero or negative extents, so a glyph can be larger than its
  // target.
  const TCase cases[] = {
      {15, 15, 16},  {24, 20, 20}, {20, 24, 20}, {40, 40, 32}, {32, 32, 32},
      {31, 100, 28}, {16, 16, 16}, {0, 0, 16},   {-5, 40, 16},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height);
    EXPECT_EQ(GlyphSizeFor(c.Width, c.Height), c.Expected);
  }
}

TEST(ButtonGlyphsTest, StatesToGlyphs) {
  struct TCase {
    int State;
    const char* CheckBox;
    const char* RadioButton;
    bool Grey;
  };
  // State 7 mirrors state 3: the check box shows the other glyph while the radio button keeps its
  // own. Grey belongs to 4 and 8 only, and a state outside 1 to 8 gives an empty prefix.
  const TCase cases[] = {
      {1, "CHECK_OFF_", "RADIO_OFF_", false},
      {2, "CHECK_OFF_", "RADIO_OFF_", false},
      {3, "CHECK_ON_", "RADIO_OFF_", false},  // pressed: the check box shows the other glyph
      {4, "CHECK_OFF_", "RADIO_OFF_", true},
      {5, "CHECK_ON_", "RADIO_ON_", false},
      {6, "CHECK_ON_", "RADIO_ON_", false},
      {7, "CHECK_OFF_", "RADIO_ON_", false},
      {8, "CHECK_ON_", "RADIO_ON_", true},
      {0, "", "", false},
      {9, "", "", false},
      {12, "", "", false},
      {20, "", "", false},
      {-1, "", "", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.State);
    const TGlyphChoice check = CheckBoxGlyph(c.State), radio = RadioButtonGlyph(c.State);
    EXPECT_EQ(check.Prefix, c.CheckBox);
    EXPECT_EQ(radio.Prefix, c.RadioButton);
    EXPECT_EQ(check.Grey, c.Grey);
    EXPECT_EQ(radio.Grey, c.Grey);
  }
}

TEST(ButtonGlyphsTest, ResourceNames) {
  EXPECT_EQ(GlyphResourceName("CHECK_ON_", 16), "CHECK_ON_16");
  EXPECT_EQ(GlyphResourceName("RADIO_OFF_", 32), "RADIO_OFF_32");
}

TEST(ButtonGlyphsTest, GlyphIsCentredWithHalvesTruncated) {
  struct TCase {
    const char* Name;
    TRect Target;
    int Size;
    TPoint Expected;
  };
  // Target and glyph are halved separately: for 15 in 16 that is 7 - 8 = -1, whereas halving the
  // difference, -1 / 2, would truncate to 0.
  const TCase cases[] = {
      {"15 x 15 overflows left and top", {0, 0, 15, 15}, 16, {-1, -1}},
      {"24 x 20", {10, 10, 34, 30}, 20, {12, 10}},
      {"40 x 40", {0, 0, 40, 40}, 32, {4, 4}},
      {"odd extents", {3, 5, 24, 26}, 20, {3, 5}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(GlyphOrigin(c.Target, c.Size, c.Size), c.Expected);
  }
}

TEST(ButtonGlyphsTest, GreyWeights) {
  EXPECT_EQ(GlyphGrey(0, 112, 201), 95);  // the checked face: 94.6169
  // The weights are 0.2125, 0.7154 and 0.0721, so this is 80.1248 + 14.4921, rounded to the
  // nearest level rather than cut to 94.
  EXPECT_EQ(GlyphGrey(255, 255, 255), 255);
  EXPECT_EQ(GlyphGrey(0, 0, 0), 0);
  EXPECT_EQ(GlyphGrey(96, 96, 96), 96);
  EXPECT_EQ(GlyphGrey(255, 0, 0), 54);   // 54.1875
  EXPECT_EQ(GlyphGrey(0, 255, 0), 182);  // 182.427
  EXPECT_EQ(GlyphGrey(0, 0, 255), 18);   // 18.3855
  // Every grey maps to itself.
  for (int level = 0; level < 256; ++level) {
    const auto v = static_cast<std::uint8_t>(level);
    // The weights add up to 1, so a grey must not drift by a level through rounding.
    ASSERT_EQ(GlyphGrey(v, v, v), v) << level;
  }
}

}  // namespace
