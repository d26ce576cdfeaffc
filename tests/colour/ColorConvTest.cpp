// Conversions: the worked values of the colour model, and sweeps over many colours for
// round trips, ranges and greys.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "colour/ColorConv.h"

namespace {

// Every channel value near the ends, and a stride through the middle.
std::vector<int> SampleChannels() {
  // Both ends are taken whole because the special cases sit there, such as the near-black limit of
  // CMYK between 2 and 3.
  std::vector<int> values = {0, 1, 2, 3, 4};
  // Runs 7, 13, ... 247, which makes 41 values and 51 with both ends, in rising order without
  // duplicates.
  for (int v = 7; v < 251; v += 6) values.push_back(v);
  for (int v = 251; v <= 255; ++v) values.push_back(v);
  return values;
}

template <typename F>
void ForSampleColors(F check) {
  // Three nested loops over 51 values call the check 132651 times, so the checks report only
  // failures where they can.
  const std::vector<int> values = SampleChannels();
  for (int r : values)
    for (int g : values)
      for (int b : values) check(MakeRGB(r, g, b));
}

std::string Name(const TRGB& rgb) {
  std::ostringstream text;
  // The casts make the channels print as numbers; a byte-sized value would be written as a
  // character.
  text << '(' << int(rgb.R) << ", " << int(rgb.G) << ", " << int(rgb.B) << ')';
  return text.str();
}

// Only an exact half goes to the even side: 2.5 gives 2 but 2.5001 gives 3. Many worked values
// below depend on this rule.
TEST(ColorConvTest, RoundGoesToTheEvenNeighbourOnTies) {
  const struct {
    double input, expected;
  } cases[] = {{127.5, 128}, {126.5, 126}, {2.5, 2},    {0.5, 0},      {1.5, 2},
               {-2.5, -2},   {2.4999, 2},  {2.5001, 3}, {359.76, 360}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Round(c.input), c.expected);
  }
}

TEST(ColorConvTest, ColorValueTakesTheLowThreeBytes) {
  EXPECT_EQ(RGBFromColor(clNone), MakeRGB(255, 255, 255));
  EXPECT_EQ(RGBFromColor(0x80000005), MakeRGB(5, 0, 0));
  EXPECT_EQ(RGBFromColor(0x563412), MakeRGB(18, 52, 86));
  EXPECT_EQ(ColorFromRGB(RGBFromColor(clNone)), 0xFFFFFFu);
  // The way back doesn't restore the top byte: 0x80000005 comes back as 5.
  EXPECT_EQ(ColorFromRGB(RGBFromColor(0x80000005)), 5u);
  EXPECT_EQ(ColorFromRGB(MakeRGB(18, 52, 86)), 0x563412u);
}

TEST(ColorConvTest, ColorValueRoundTripsForEveryColour) {
  // Goes through all 16777216 values, so a plain comparison is used and the test ends at the first
  // mismatch.
  for (TColor color = 0; color <= 0xFFFFFF; ++color)
    if (ColorFromRGB(RGBFromColor(color)) != color) FAIL() << std::hex << color;
}

TEST(ColorConvTest, CMYIsTheComplementOfEachChannel) {
  const TCMY cmy = RGBToCMY(MakeRGB(18, 52, 86));
  // 237 is 255 - 18; the next two are 255 - 52 and 255 - 86.
  EXPECT_DOUBLE_EQ(cmy.C, 237.0 / 255);
  EXPECT_DOUBLE_EQ(cmy.M, 203.0 / 255);
  EXPECT_DOUBLE_EQ(cmy.Y, 169.0 / 255);
}

// The rows for 2 and 3 stand on either side of the near-black limit: at 2 the colour parts are
// dropped, at 3 they are full. In the last row the maximum is 86, so C = (86 - 18) / 86 and K = 1
// - 86 / 255 = 169 / 255.
TEST(ColorConvTest, CMYKWorkedValues) {
  const struct {
    TRGB rgb;
    double c, m, y, k;
  } cases[] = {
      {MakeRGB(0, 0, 0), 0, 0, 0, 1},
      {MakeRGB(2, 0, 0), 0, 0, 0, 1 - 2.0 / 255},
      {MakeRGB(3, 0, 0), 0, 1, 1, 1 - 3.0 / 255},
      {MakeRGB(255, 255, 255), 0, 0, 0, 0},
      {MakeRGB(18, 52, 86), 68.0 / 86, 34.0 / 86, 0, 169.0 / 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.rgb));
    const TCMYK cmyk = RGBToCMYK(c.rgb);
    EXPECT_NEAR(cmyk.C, c.c, 1e-12);
    EXPECT_NEAR(cmyk.M, c.m, 1e-12);
    EXPECT_NEAR(cmyk.Y, c.y, 1e-12);
    EXPECT_NEAR(cmyk.K, c.k, 1e-12);
  }
}

// K = 1 - max / 255 and each colour part = (max - channel) / max, except near black.
TEST(ColorConvTest, CMYKMatchesTheClosedFormOverManyColours) {
  ForSampleColors([](const TRGB& rgb) {
    const int mx = std::max({int(rgb.R), int(rgb.G), int(rgb.B)});
    const TCMYK cmyk = RGBToCMYK(rgb);
    const bool nearBlack = mx <= 2;
    // The near-black branch also keeps black itself from dividing by zero.
    const auto part = [&](int channel) { return nearBlack ? 0.0 : double(mx - channel) / mx; };
    if (std::fabs(cmyk.K - (1 - mx / 255.0)) > 1e-12 || std::fabs(cmyk.C - part(rgb.R)) > 1e-12 ||
        std::fabs(cmyk.M - part(rgb.G)) > 1e-12 || std::fabs(cmyk.Y - part(rgb.B)) > 1e-12)
      ADD_FAILURE() << Name(rgb);
  });
}

TEST(ColorConvTest, SRGBToLinearFollowsTheTransferCurve) {
  EXPECT_EQ(SRGBToLinear(0), 0);
  EXPECT_NEAR(SRGBToLinear(255), 1, 1e-15);
  // 10 / 255 lies below the 0.04045 knee, 11 / 255 above it.
  EXPECT_NEAR(SRGBToLinear(10), 10.0 / 255 / 12.92, 1e-15);
  // 11 / 255 is 0.0431, so the power branch applies, while 10 / 255 = 0.0392 is still on the
  // straight part.
  EXPECT_NEAR(SRGBToLinear(11), std::pow((11.0 / 255 + 0.055) / 1.055, 2.4), 1e-15);
  EXPECT_NEAR(SRGBToLinear(128), 0.2158605, 1e-7);
}

TEST(ColorConvTest, OklabMatchesPublishedValues) {
  // Reference values of the sRGB primaries in Oklab as commonly published.
  const struct {
    TRGB rgb;
    // Each row has its own tolerance: black must be exactly zero, while the primaries are compared
    // with rounded reference values.
    double l, a, b, tolerance;
  } cases[] = {
      {MakeRGB(0, 0, 0), 0, 0, 0, 0},
      {MakeRGB(255, 255, 255), 1, 0, 0, 1e-7},
      {MakeRGB(255, 0, 0), 0.62796, 0.22486, 0.12585, 2e-4},
      {MakeRGB(0, 255, 0), 0.86644, -0.23389, 0.17950, 2e-4},
      {MakeRGB(0, 0, 255), 0.45201, -0.03246, -0.31153, 2e-4},
      {MakeRGB(18, 52, 86), 0.319, -0.023, -0.069, 5e-4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.rgb));
    const TOklab lab = RGBToOklab(c.rgb);
    EXPECT_NEAR(lab.L, c.l, c.tolerance);
    EXPECT_NEAR(lab.A, c.a, c.tolerance);
    EXPECT_NEAR(lab.B, c.b, c.tolerance);
  }
  // A closer bound than the table row for white, which allows 1e-7.
  EXPECT_NEAR(RGBToOklab(MakeRGB(255, 255, 255)).L, 1, 1e-8);
}

// All three parts are whole numbers. For (255, 0, 1) the hue is 360 - 60 / 255 = 359.76 and
// becomes 360, so both 0 and 360 occur as results. For (200, 195, 195) S is 5 / 200 = 2.5%.
TEST(ColorConvTest, HSVWorkedValues) {
  const struct {
    TRGB rgb;
    double h, s, v;
  } cases[] = {
      {MakeRGB(255, 0, 1), 360, 100, 100},  // hue just below 360 rounds up
      {MakeRGB(128, 128, 128), 0, 0, 50},
      {MakeRGB(200, 195, 195), 0, 2, 78},  // S = 2.5 rounds to the even 2
      {MakeRGB(18, 52, 86), 210, 79, 34},
      {MakeRGB(0, 0, 0), 0, 0, 0},
      {MakeRGB(255, 255, 255), 0, 0, 100},
      {MakeRGB(0, 255, 0), 120, 100, 100},
      {MakeRGB(0, 0, 255), 240, 100, 100},
      {MakeRGB(255, 255, 0), 60, 100, 100},
      {MakeRGB(255, 0, 255), 300, 100, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.rgb));
    const THSV hsv = RGBToHSV(c.rgb);
    EXPECT_EQ(hsv.H, c.h);
    EXPECT_EQ(hsv.S, c.s);
    EXPECT_EQ(hsv.V, c.v);
  }
}

// The bytes are scaled from the rounded HSV, not from the channels: (18, 52, 86) has S = 79, and
// 79 x 2.55 = 201.45 gives 201, where the unrounded 68 / 86 would give 202.
TEST(ColorConvTest, HSV180WorkedValues) {
  const struct {
    TRGB rgb;
    THSVByte expected;
  } cases[] = {
      {MakeRGB(128, 128, 128), {0, 0, 127}},
      {MakeRGB(255, 0, 1), {180, 255, 255}},
      {MakeRGB(18, 52, 86), {105, 201, 87}},
      // S = 50: 50 x 2.55 is just below 127.5 in double precision.
      {MakeRGB(255, 128, 128), {0, 127, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.rgb));
    EXPECT_EQ(RGBToHSV180(c.rgb), c.expected);
  }
}

// W is V x (1 - S) and B is 1 - V, with H as a fraction of a turn. For (18, 52, 86) W is 0.34 x
// 0.21 = 0.0714; taking the minimum channel, 18 / 255 = 0.0706, would fail the tight tolerance.
TEST(ColorConvTest, HWBComesFromTheRoundedHSV) {
  const struct {
    TRGB rgb;
    double h, w, b;
  } cases[] = {
      {MakeRGB(18, 52, 86), 210.0 / 360, 0.34 * 0.21, 0.66},
      {MakeRGB(255, 255, 255), 0, 1, 0},
      {MakeRGB(0, 0, 0), 0, 0, 1},
      {MakeRGB(255, 0, 1), 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.rgb));
    const THWB hwb = RGBToHWB(c.rgb);
    EXPECT_NEAR(hwb.H, c.h, 1e-12);
    EXPECT_NEAR(hwb.W, c.w, 1e-12);
    EXPECT_NEAR(hwb.B, c.b, 1e-12);
  }
}

// Hue is in degrees, S and L are fractions, and nothing is rounded. For (255, 254, 254) L is above
// one half, so S = 1 / (510 - 509) = 1.
TEST(ColorConvTest, HSLWorkedValues) {
  const struct {
    TRGB rgb;
    double h, s, l;
  } cases[] = {
      {MakeRGB(255, 0, 1), 360 - 60.0 / 255, 1, 0.5},     {MakeRGB(128, 128, 128), 0, 0, 128.0 / 255},
      {MakeRGB(18, 52, 86), 210, 68.0 / 104, 52.0 / 255}, {MakeRGB(0, 255, 0), 120, 1, 0.5},
      {MakeRGB(255, 254, 254), 0, 1, 509.0 / 510},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.rgb));
    const THSL hsl = RGBToHSL(c.rgb);
    EXPECT_NEAR(hsl.H, c.h, 1e-9);
    EXPECT_NEAR(hsl.S, c.s, 1e-12);
    EXPECT_NEAR(hsl.L, c.l, 1e-12);
  }
}

// The byte scales don't simply scale the plain HSL. For (255, 254, 254) S is 1 / (511 - 509) =
// 0.5, giving 127.5 and so 128 on one scale and 120 on the other, although RGBToHSL gives 1.
TEST(ColorConvTest, HSLByteScalesWorkedValues) {
  const struct {
    TRGB rgb;
    THSLByte on255, on240;
  } cases[] = {
      {MakeRGB(255, 0, 0), {0, 255, 128}, {0, 240, 120}},      // L = 127.5 rounds to 128
      {MakeRGB(253, 0, 0), {0, 255, 126}, {0, 240, 119}},      // L = 126.5 rounds to 126
      {MakeRGB(255, 254, 254), {0, 128, 254}, {0, 120, 240}},  // divisor 511 - max - min
      {MakeRGB(255, 0, 1), {255, 255, 128}, {240, 240, 120}},
      {MakeRGB(18, 52, 86), {149, 167, 52}, {140, 157, 49}},
      {MakeRGB(255, 255, 255), {0, 0, 255}, {0, 0, 240}},
      {MakeRGB(0, 0, 0), {0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.rgb));
    EXPECT_EQ(RGBToHSL255(c.rgb), c.on255);
    EXPECT_EQ(RGBToHSL240(c.rgb), c.on240);
  }
}

// S and V go in as percentages. For (30, 50, 50) the top channel is 127.5, which rounds to 128,
// the lowest is 127.5 x 0.5 = 63.75, so 64, and the middle one is 127.5 x 0.75 = 95.6, so 96.
TEST(ColorConvTest, HSVToRGBWorkedValues) {
  const struct {
    THSV hsv;
    TRGB expected;
  } cases[] = {
      {{360, 100, 100}, MakeRGB(255, 0, 0)},
      {{360.0033, 100, 100}, MakeRGB(255, 0, 0)},  // past 360 reads as sector 0
      {{30, 50, 50}, MakeRGB(128, 96, 64)},
      {{0, 0, 50}, MakeRGB(128, 128, 128)},
      {{60, 100, 100}, MakeRGB(255, 255, 0)},
      {{120, 100, 100}, MakeRGB(0, 255, 0)},
      {{180, 100, 100}, MakeRGB(0, 255, 255)},
      {{240, 100, 100}, MakeRGB(0, 0, 255)},
      {{300, 100, 100}, MakeRGB(255, 0, 255)},
      {{0, 0, 0}, MakeRGB(0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hsv.H);
    EXPECT_EQ(HSVToRGB(c.hsv), c.expected);
  }
}

// S and L are percentages here, unlike the fractions that RGBToHSL returns. For (60, 100, 75) red
// and green reach 1 and blue is 0.5, that is 127.5, which rounds to 128.
TEST(ColorConvTest, HSLToRGBWorkedValues) {
  const struct {
    THSL hsl;
    TRGB expected;
  } cases[] = {
      {{0, 100, 50}, MakeRGB(255, 0, 0)},
      {{120, 100, 50}, MakeRGB(0, 255, 0)},
      {{240, 100, 50}, MakeRGB(0, 0, 255)},
      {{360, 100, 50}, MakeRGB(255, 0, 0)},
      {{0, 0, 50}, MakeRGB(128, 128, 128)},
      {{0, 1e-13, 50}, MakeRGB(128, 128, 128)},  // within the grey tolerance
      {{60, 100, 75}, MakeRGB(255, 255, 128)},
      {{0, 100, 100}, MakeRGB(255, 255, 255)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hsl.H);
    EXPECT_EQ(HSLToRGB(c.hsl), c.expected);
  }
}

// One point on each piece of the curve, with hue as a fraction of a turn: 0.1 on the rise gives
// 0.56, 0.3 on the plateau gives the second argument, 0.6 on the fall gives 0.44 and 0.9 gives the
// first argument.
TEST(ColorConvTest, HueToRGBPieces) {
  EXPECT_DOUBLE_EQ(HueToRGB(0.2, 0.8, 0.1), (0.8 - 0.2) * 6 * 0.1 + 0.2);
  EXPECT_DOUBLE_EQ(HueToRGB(0.2, 0.8, 0.3), 0.8);
  EXPECT_DOUBLE_EQ(HueToRGB(0.2, 0.8, 0.6), (2.0 / 3 - 0.6) * (0.8 - 0.2) * 6 + 0.2);
  EXPECT_DOUBLE_EQ(HueToRGB(0.2, 0.8, 0.9), 0.2);
  EXPECT_DOUBLE_EQ(HueToRGB(0.2, 0.8, -0.7), 0.8);  // wraps to 0.3
  EXPECT_DOUBLE_EQ(HueToRGB(0.2, 0.8, 1.3), 0.8);   // wraps to 0.3
}

// The unrounded HSL carries the colour exactly.
TEST(ColorConvTest, HSLRoundTripIsExact) {
  ForSampleColors([](const TRGB& rgb) {
    THSL hsl = RGBToHSL(rgb);
    // Bring S and L from fractions to the percentages HSLToRGB expects; hue is in degrees on both
    // sides.
    hsl.S *= 100;
    hsl.L *= 100;
    if (HSLToRGB(hsl) != rgb) ADD_FAILURE() << Name(rgb);
  });
}

// Whole-number HSV loses at most half a percent of S and V and half a degree of hue:
// 255 x (0.005 + 0.005 + 0.5 / 60) = 4.7 levels, plus half a level of rounding.
TEST(ColorConvTest, HSVRoundTripWithinFiveLevels) {
  // The bound above comes to 5.2 levels, and channels differ by whole levels, so 5 is the largest
  // difference to allow.
  constexpr int kTolerance = 5;
  ForSampleColors([](const TRGB& rgb) {
    const TRGB back = HSVToRGB(RGBToHSV(rgb));
    if (std::abs(back.R - rgb.R) > kTolerance || std::abs(back.G - rgb.G) > kTolerance ||
        std::abs(back.B - rgb.B) > kTolerance)
      ADD_FAILURE() << Name(rgb) << " came back as " << Name(back);
  });
}

TEST(ColorConvTest, ConvertersStayInTheirRanges) {
  ForSampleColors([](const TRGB& rgb) {
    // A failing ASSERT below leaves only the lambda, so the sweep goes on with the next colour and
    // the trace names the one that failed.
    SCOPED_TRACE(Name(rgb));
    const THSV hsv = RGBToHSV(rgb);
    // Comparing with the floor checks that the part is a whole number.
    ASSERT_TRUE(hsv.H >= 0 && hsv.H <= 360 && hsv.H == std::floor(hsv.H));
    ASSERT_TRUE(hsv.S >= 0 && hsv.S <= 100 && hsv.S == std::floor(hsv.S));
    ASSERT_TRUE(hsv.V >= 0 && hsv.V <= 100 && hsv.V == std::floor(hsv.V));
    const THSVByte hsv180 = RGBToHSV180(rgb);
    ASSERT_LE(hsv180.H, 180);
    const THSL hsl = RGBToHSL(rgb);
    // Strictly below 360, since the unrounded hue never reaches the full turn that the rounded HSV
    // hue can.
    ASSERT_TRUE(hsl.H >= 0 && hsl.H < 360);
    // The small margin allows for rounding error in the division at full saturation.
    ASSERT_TRUE(hsl.S >= 0 && hsl.S <= 1 + 1e-12);
    ASSERT_TRUE(hsl.L >= 0 && hsl.L <= 1);
    const THSLByte hsl240 = RGBToHSL240(rgb);
    ASSERT_TRUE(hsl240.H <= 240 && hsl240.S <= 240 && hsl240.L <= 240);
    // Lightness is the midpoint of the extremes on both byte scales.
    const int mx = std::max({int(rgb.R), int(rgb.G), int(rgb.B)});
    const int mn = std::min({int(rgb.R), int(rgb.G), int(rgb.B)});
    // nearbyint in its default mode also sends ties to the even side, so 127.5 becomes 128 here as
    // in the converter.
    ASSERT_EQ(RGBToHSL255(rgb).L, std::nearbyint((mx + mn) / 2.0));
    const THWB hwb = RGBToHWB(rgb);
    ASSERT_TRUE(hwb.H >= 0 && hwb.H <= 1 && hwb.W >= 0 && hwb.W <= 1 && hwb.B >= 0 && hwb.B <= 1);
    const TCMYK cmyk = RGBToCMYK(rgb);
    for (double part : {cmyk.C, cmyk.M, cmyk.Y, cmyk.K}) ASSERT_TRUE(part >= 0 && part <= 1);
    const TOklab lab = RGBToOklab(rgb);
    // White may come out slightly above 1, hence the margin.
    ASSERT_TRUE(lab.L >= 0 && lab.L <= 1 + 1e-8);
    ASSERT_TRUE(std::fabs(lab.A) < 0.5 && std::fabs(lab.B) < 0.5);
  });
}

TEST(ColorConvTest, AGreyHasHueAndSaturationZero) {
  for (int v = 0; v <= 255; ++v) {
    SCOPED_TRACE(v);
    const TRGB grey = MakeRGB(v, v, v);
    const THSV hsv = RGBToHSV(grey);
    // Exact zero: a grey has no hue of its own, and the converters must settle on 0 instead of
    // dividing by max - min = 0.
    EXPECT_EQ(hsv.H, 0);
    EXPECT_EQ(hsv.S, 0);
    const THSL hsl = RGBToHSL(grey);
    EXPECT_EQ(hsl.H, 0);
    EXPECT_EQ(hsl.S, 0);
    EXPECT_EQ(RGBToHSL255(grey).H, 0);
    EXPECT_EQ(RGBToHSL255(grey).S, 0);
    EXPECT_EQ(RGBToHSL240(grey).H, 0);
    EXPECT_EQ(RGBToHSL240(grey).S, 0);
    EXPECT_EQ(RGBToHSV180(grey).H, 0);
    EXPECT_EQ(RGBToHWB(grey).H, 0);
    const TCMYK cmyk = RGBToCMYK(grey);
    // The range test shows that no part is negative, so a sum near zero means that each part is
    // near zero.
    EXPECT_NEAR(cmyk.C + cmyk.M + cmyk.Y, 0, 1e-12);
    const TOklab lab = RGBToOklab(grey);
    // Oklab gets a tolerance because its matrix steps cancel only approximately for equal
    // channels.
    EXPECT_NEAR(lab.A, 0, 1e-7);
    EXPECT_NEAR(lab.B, 0, 1e-7);
  }
}

}  // namespace
