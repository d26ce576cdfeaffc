// The up-down control's buttons and arrows.
#include <gtest/gtest.h>

#include "theme/model/UpDownGeometry.h"

namespace {

TEST(UpDownGeometryTest, FitArrowSize) {
  struct TCase {
    const char* Name;
    int Base, Depth, ExpectedBase, ExpectedDepth;
  };
  const TCase cases[] = {
      {"half exactly the depth", 7, 4, 7, 4},      {"4.5 rounds to the even 4", 8, 10, 7, 4},
      {"5.5 rounds to the even 6", 10, 10, 11, 6}, {"too deep for the depth", 20, 4, 7, 4},
      {"clamped after fitting", 2, 1, 5, 3},       {"zero", 0, 0, 5, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    int base = c.Base, depth = c.Depth;
    FitArrowSize(base, depth);
    EXPECT_EQ(base, c.ExpectedBase);
    EXPECT_EQ(depth, c.ExpectedDepth);
  }
}

TEST(UpDownGeometryTest, ButtonsSplitTheRectangle) {
  struct TCase {
    const char* Name;
    TRect Rect;
    bool Horizontal;
    TRect First, Second;
  };
  const TCase cases[] = {
      {"vertical", {0, 0, 17, 22}, false, {0, 0, 17, 11}, {0, 11, 17, 22}},
      {"an odd height shares the middle row", {0, 0, 17, 21}, false, {0, 0, 17, 11}, {0, 10, 17, 21}},
      {"horizontal, an odd width", {0, 0, 31, 16}, true, {0, 0, 16, 16}, {15, 0, 31, 16}},
      // Halves of the rectangle itself, not of its size measured from the origin.
      {"horizontal away from the origin", {10, 0, 30, 10}, true, {10, 0, 20, 10}, {20, 0, 30, 10}},
      {"vertical away from the origin", {5, 40, 22, 61}, false, {5, 40, 22, 51}, {5, 50, 22, 61}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto buttons = UpDownButtons(c.Rect, c.Horizontal);
    EXPECT_EQ(buttons[0].Rect, c.First);
    EXPECT_EQ(buttons[1].Rect, c.Second);
    EXPECT_EQ(buttons[0].Direction, c.Horizontal ? adLeft : adUp);
    EXPECT_EQ(buttons[1].Direction, c.Horizontal ? adRight : adDown);
  }
}

TEST(UpDownGeometryTest, UpArrowOfASmallSpinButton) {
  // The upper button of a 17 x 22 control, shrunk by its frame: 15 x 9, so W 7 and H 4.
  const std::vector<TLine> expected = {
      {{5, 6}, {12, 6}},  // 7 pixels at the bottom
      {{6, 5}, {11, 5}},
      {{7, 4}, {10, 4}},
      {{8, 3}, {9, 3}},  // the single pixel of the tip
  };
  EXPECT_EQ(ArrowLines({1, 1, 16, 10}, adUp), expected);
}

TEST(UpDownGeometryTest, ArrowsOfEveryDirection) {
  // A 20 x 20 button: W = H = 10, fitted to base 11 and depth 6 (5.5 rounds to 6), so
  // the base has 11 / 2 + 1 = 6 lines. Left and right: a 6 x 11 box at (7, 4).
  const TRect button{0, 0, 20, 20};
  const std::vector<TLine> left = ArrowLines(button, adLeft);
  ASSERT_EQ(left.size(), 6u);
  EXPECT_EQ(left.front(), (TLine{{11, 4}, {11, 14}}));  // the base one column in from the right
  EXPECT_EQ(left.back(), (TLine{{6, 9}, {6, 9}}));      // a vertical tip line has no length
  const std::vector<TLine> right = ArrowLines(button, adRight);
  ASSERT_EQ(right.size(), 6u);
  EXPECT_EQ(right.front(), (TLine{{7, 4}, {7, 14}}));
  // Down: an 11 x 6 box at (4, 7).
  const std::vector<TLine> down = ArrowLines(button, adDown);
  ASSERT_EQ(down.size(), 6u);
  EXPECT_EQ(down.front(), (TLine{{4, 7}, {15, 7}}));
  EXPECT_EQ(down.back(), (TLine{{9, 12}, {10, 12}}));
  EXPECT_TRUE(ArrowLines(button, 4).empty());
  EXPECT_TRUE(ArrowLines(button, -1).empty());
}

}  // namespace
