// Segment colours of the RGB and RYB wheels, the hue tables and the segment count rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/model/WheelColors.h"

namespace {

constexpr TColor kRed = 0x0000FF, kYellow = 0x00FFFF, kGreen = 0x00FF00, kCyan = 0xFFFF00, kBlue = 0xFF0000,
                 kMagenta = 0xFF00FF;

TColor HueColor(double hue, double s = 100, double v = 100) { return ColorFromRGB(HSVToRGB({hue, s, v})); }

TEST(WheelColorsTest, PureRedSixSegments) {
  struct TCase {
    const char* Name;
    TWheelType Type;
    std::vector<TColor> Expected;
  };
  const TCase cases[] = {
      // Counter-clockwise from the top: the picked colour, then the hue steps.
      {"RGB", wtRGB, {kRed, kYellow, kGreen, kCyan, kBlue, kMagenta}},
      // Orange at hue 30, yellow 60, green 120, blue 240, violet 300.
      {"RYB", wtRYB, {kRed, HueColor(30), kYellow, kGreen, kBlue, kMagenta}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(WheelSegmentColors(RGBFromColor(kRed), 6, c.Type), c.Expected);
  }
}

TEST(WheelColorsTest, TriadSegmentsAreChannelRotations) {
  // (200, 50, 30) through HSV and back would not give these bytes exactly.
  const TRGB color = MakeRGB(200, 50, 30);
  const TColor bca = ColorFromRGB(MakeRGB(30, 200, 50));
  const TColor cab = ColorFromRGB(MakeRGB(50, 30, 200));
  struct TCase {
    int Count, FirstTriad, SecondTriad;
  };
  for (TCase c : {TCase{3, 2, 3}, TCase{6, 3, 5}, TCase{18, 7, 13}, TCase{54, 19, 37}}) {
    SCOPED_TRACE(c.Count);
    std::vector<TColor> colors = WheelSegmentColors(color, c.Count, wtRGB);
    ASSERT_EQ(colors.size(), static_cast<std::size_t>(c.Count));
    EXPECT_EQ(colors[c.FirstTriad - 1], bca);
    EXPECT_EQ(colors[c.SecondTriad - 1], cab);
  }
  // Without a multiple of 3 no segment is a rotation.
  for (TColor segment : WheelSegmentColors(color, 4, wtRGB)) {
    EXPECT_NE(segment, bca);
    EXPECT_NE(segment, cab);
  }
}

TEST(WheelColorsTest, FiftyFourSegmentsOfPureRed) {
  std::vector<TColor> colors = WheelSegmentColors(RGBFromColor(kRed), 54, wtRGB);
  ASSERT_EQ(colors.size(), 54u);
  EXPECT_EQ(colors[18], kGreen);  // segment 19
  EXPECT_EQ(colors[27], kCyan);   // segment 28, the complement
  EXPECT_EQ(colors[36], kBlue);   // segment 37
  EXPECT_EQ(colors[1], HueColor(360.0 / 54));
}

TEST(WheelColorsTest, FirstSegmentIsThePickedColourExactly) {
  // Saturation 84.5 % and value 78.4 % round in HSV, so a round trip would change the bytes.
  const TRGB color = MakeRGB(200, 50, 31);
  for (TWheelType type : {wtRGB, wtRYB}) {
    for (int count : {1, 6, 18, 36, 54}) {
      SCOPED_TRACE(count);
      std::vector<TColor> colors = WheelSegmentColors(color, count, type);
      ASSERT_EQ(colors.size(), static_cast<std::size_t>(count));
      EXPECT_EQ(colors[0], ColorFromRGB(color));
    }
  }
}

TEST(WheelColorsTest, RybSweepWrapsOnce) {
  // From hue 300 (magenta) an RYB step of 120 passes 360 and starts again at red.
  std::vector<TColor> colors = WheelSegmentColors(RGBFromColor(kMagenta), 3, wtRYB);
  ASSERT_EQ(colors.size(), 3u);
  EXPECT_EQ(colors[1], HueColor(30));   // RYB 300 + 120 - 360 = 60, RGB hue 30
  EXPECT_EQ(colors[2], HueColor(120));  // RYB 60 + 120 = 180, RGB hue 120
}

TEST(WheelColorsTest, HueTables) {
  struct TCase {
    double Rgb, Ryb;
  };
  const TCase cases[] = {{0, 0},     {30, 60},   {60, 120},  {90, 150}, {120, 180},
                         {180, 210}, {240, 240}, {300, 300}, {360, 360}};
  for (TCase c : cases) {
    SCOPED_TRACE(c.Rgb);
    EXPECT_DOUBLE_EQ(RGBHueToRYB(c.Rgb), c.Ryb);
    EXPECT_DOUBLE_EQ(RYBHueToRGB(c.Ryb), c.Rgb);
  }
  // The two tables undo each other over the whole circle.
  for (double hue = 0; hue <= 360; hue += 0.25) EXPECT_NEAR(RYBHueToRGB(RGBHueToRYB(hue)), hue, 1e-9) << hue;
}

TEST(WheelColorsTest, SegmentCount) {
  struct TCase {
    int Given, Used;
  };
  for (TCase c : {TCase{6, 6}, TCase{18, 18}, TCase{54, 54}, TCase{1, 1}, TCase{0, 18}, TCase{-3, 18}}) {
    SCOPED_TRACE(c.Given);
    EXPECT_EQ(WheelSegmentCount(c.Given), c.Used);
  }
  EXPECT_TRUE(WheelSegmentColors(RGBFromColor(kRed), 0, wtRGB).empty());
}

}  // namespace
