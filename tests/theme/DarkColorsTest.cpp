// The dark palette: every system colour's replacement, and the fixed colours beside it.
#include <gtest/gtest.h>

#include "theme/model/DarkColors.h"

namespace {
// Compares the table built by MakeDarkSysColors with the expected red, green and blue of each
// index. Two entries are not fixed but handed in by the caller, so they have a test of their own.
// The colours kept outside the table are compared directly.
struct TRgbCase {
  int Index;
  int R, G, B;
};

// The two gradients differ from each other and from the dark values, so swapped or overwritten
// entries would show.
constexpr TColor kActiveGradient = 0x00D1B499;
constexpr TColor kInactiveGradient = 0x00F2E4D7;

// Red goes into the low byte: (42, 130, 218) becomes 0x00DA822A.
constexpr TColor Rgb(int r, int g, int b) { return static_cast<TColor>(r | g << 8 | b << 16); }
}  // namespace

TEST(DarkColorsTest, EveryIndexHasItsDarkValue) {
  // 27 and 28 are left out here because they hold the gradients passed in.
  const TRgbCase cases[] = {
      {0, 53, 53, 53},  {1, 53, 53, 53},  {2, 42, 130, 218},   {3, 53, 53, 53},     {4, 42, 42, 42},
      {5, 42, 42, 42},  {6, 20, 20, 20},  {7, 255, 255, 255},  {8, 255, 255, 255},  {9, 255, 255, 255},
      {10, 53, 53, 53}, {11, 53, 53, 53}, {12, 53, 53, 53},    {13, 42, 130, 218},  {14, 255, 255, 255},
      {15, 53, 53, 53}, {16, 35, 35, 35}, {17, 160, 160, 160}, {18, 255, 255, 255}, {19, 255, 255, 255},
      {20, 66, 66, 66}, {21, 20, 20, 20}, {22, 40, 40, 40},    {23, 53, 53, 53},    {24, 255, 255, 255},
      {25, 0, 0, 0},    {26, 66, 66, 66}, {29, 42, 130, 218},  {30, 42, 42, 42},    {31, 53, 53, 53},
  };
  const TDarkSysColorTable colors = MakeDarkSysColors(kActiveGradient, kInactiveGradient);
  for (const TRgbCase& c : cases) {
    SCOPED_TRACE(c.Index);
    EXPECT_EQ(colors[static_cast<std::size_t>(c.Index)], Rgb(c.R, c.G, c.B));
  }
}

TEST(DarkColorsTest, CaptionGradientsStayTheSystems) {
  const TDarkSysColorTable colors = MakeDarkSysColors(kActiveGradient, kInactiveGradient);
  EXPECT_EQ(colors[27], kActiveGradient);
  EXPECT_EQ(colors[28], kInactiveGradient);
}

TEST(DarkColorsTest, FixedColoursOutsideTheTable) {
  EXPECT_EQ(DarkMenuHotColor, Rgb(65, 65, 65));
  EXPECT_EQ(DarkArrowFrameColor, Rgb(38, 38, 38));
  EXPECT_EQ(DarkArrowInnerColor, Rgb(92, 92, 92));
}
