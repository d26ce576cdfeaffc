// Shades of the dark face colour and the edges of the shading rules.
#include <gtest/gtest.h>

#include "theme/model/ColorShading.h"

namespace {

constexpr TColor Grey(unsigned level) { return level | (level << 8) | (level << 16); }
constexpr TColor kFace = Grey(53);

TEST(ColorShadingTest, ShadesOfTheFaceColour) {
  struct TCase {
    bool Lighten;
    int Percent;
    TColor Expected;
  };
  const TCase cases[] = {
      {true, 104, Grey(55)},  {true, 116, Grey(61)},  {true, 117, Grey(62)},  {true, 124, Grey(66)},
      {true, 140, Grey(74)},  {true, 146, Grey(77)},  {true, 158, Grey(84)},  {true, 160, Grey(85)},
      {true, 164, Grey(87)},  {true, 166, Grey(88)},  {true, 174, Grey(92)},  {true, 176, Grey(93)},
      {true, 200, Grey(106)}, {false, 116, Grey(46)}, {false, 140, Grey(38)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.Lighten ? "lighten " : "darken ") << c.Percent);
    EXPECT_EQ(c.Lighten ? LightenColor(kFace, c.Percent) : DarkenColor(kFace, c.Percent), c.Expected);
  }
}

TEST(ColorShadingTest, PercentagesOutsideTheScalingRange) {
  const TColor blue = 0xC97000;  // (0,112,201)
  for (int percent : {0, -1, -500}) {
    SCOPED_TRACE(percent);
    EXPECT_EQ(LightenColor(blue, percent), blue);
    EXPECT_EQ(DarkenColor(blue, percent), blue);
  }
  EXPECT_EQ(LightenColor(kFace, 100), kFace);
  EXPECT_EQ(DarkenColor(kFace, 100), kFace);
  // Below 100 the other function takes 10000 / percent, truncated.
  EXPECT_EQ(LightenColor(kFace, 50), DarkenColor(kFace, 200));
  EXPECT_EQ(LightenColor(kFace, 30), DarkenColor(kFace, 333));
  EXPECT_EQ(DarkenColor(kFace, 70), LightenColor(kFace, 142));
  // V far above 1 is clamped: white.
  EXPECT_EQ(DarkenColor(kFace, 1), Grey(255));
  EXPECT_EQ(LightenColor(Grey(255), 174), Grey(255));
}

TEST(ColorShadingTest, SinglePrecisionScaleDecidesAHalf) {
  // 53 times the single-precision 1/255, halved, times 255 is a little above 26.5; with an
  // exact 1/255 it would be 26.5 and round to the even 26.
  EXPECT_EQ(LightenColor(kFace, 50), Grey(27));
  EXPECT_EQ(DarkenColor(kFace, 200), Grey(27));
}

TEST(ColorShadingTest, BlackStaysBlack) {
  for (int percent : {1, 50, 99, 100, 101, 174, 10000}) {
    SCOPED_TRACE(percent);
    EXPECT_EQ(LightenColor(0, percent), 0u);
    EXPECT_EQ(DarkenColor(0, percent), 0u);
  }
}

TEST(ColorShadingTest, HueAndSaturationSurviveTheScaling) {
  // Pure colours keep their hue: only the channel that is on changes.
  EXPECT_EQ(DarkenColor(0x0000FF, 200), 0x000080u);  // red, 255 / 2 = 127.5 -> 128
  EXPECT_EQ(DarkenColor(0x00FF00, 200), 0x008000u);
  EXPECT_EQ(DarkenColor(0xFF0000, 200), 0x800000u);
  EXPECT_EQ(LightenColor(0x000080, 200), 0x0000FFu);  // 128 * 2 clamped to 255
}

TEST(ColorShadingTest, ClampedHSVToColorSectorsAndClamping) {
  struct TCase {
    double H, S, V;
    TColor Expected;
  };
  const TCase cases[] = {
      {0, 1, 1, 0x0000FF},        // red
      {1.0 / 6, 1, 1, 0x00FFFF},  // yellow
      {2.0 / 6, 1, 1, 0x00FF00},  // green
      {3.0 / 6, 1, 1, 0xFFFF00},  // cyan
      {4.0 / 6, 1, 1, 0xFF0000},  // blue
      {5.0 / 6, 1, 1, 0xFF00FF},  // magenta
      {1, 1, 1, 0x0000FF},        // a full turn is red again
      {0.5, 0, 0.5, Grey(128)},   // no saturation: grey, 127.5 to the even 128
      {-1, 2, 3, 0x0000FF},       // clamped to (0, 1, 1)
      {0.25, 0.5, -0.5, 0},       // negative value: black
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.H << " " << c.S << " " << c.V);
    EXPECT_EQ(ClampedHSVToColor(c.H, c.S, c.V), c.Expected);
  }
}

}  // namespace
