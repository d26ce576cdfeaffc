// The mixing sliders per mode, the mixed colour they give and the cells of the harmonic
// strip.
#include <gtest/gtest.h>

#include "app/model/Mixing.h"
#include "colour/ColorHarmony.h"

namespace {

// Red goes in the low byte, so Rgb(0, 0, 255) is 0xFF0000. Arguments must stay within 0 to 255,
// because a larger one would carry into the next channel.
constexpr TColor Rgb(unsigned r, unsigned g, unsigned b) { return r + g * 256 + b * 65536; }

// Expected holds the three slider maxima first and then the three positions; Labels shows those
// positions as text.
struct TSliderCase {
  const char* Name;
  TMixingMode Mode;
  TColor Color;
  TMixingSliders Expected;
  std::array<std::string, 3> Labels;
};

// Worked by hand: (0, 128, 255) has hue 240 - 128 * 60 / 255 = 209.88, full saturation,
// full value and lightness 50 %.
const TSliderCase kSliderCases[] = {
    {"RGB keeps the channels",
     kMixingModeRGB,
     Rgb(10, 200, 255),
     {{255, 255, 255}, {10, 200, 255}},
     {"R: 10", "G: 200", "B: 255"}},
    {"HSV of pure red",
     kMixingModeHSV,
     Rgb(255, 0, 0),
     {{360, 100, 100}, {0, 100, 100}},
     {"H: 0", "S: 100", "V: 100"}},
    {"HSV of azure",
     kMixingModeHSV,
     Rgb(0, 128, 255),
     {{360, 100, 100}, {210, 100, 100}},
     {"H: 210", "S: 100", "V: 100"}},
    {"HSL of azure",
     kMixingModeHSL,
     Rgb(0, 128, 255),
     {{360, 100, 100}, {210, 100, 50}},
     {"H: 210", "S: 100", "L: 50"}},
    {"HSL of white",
     kMixingModeHSL,
     Rgb(255, 255, 255),
     {{360, 100, 100}, {0, 0, 100}},
     {"H: 0", "S: 0", "L: 100"}},
    {"HSV of black", kMixingModeHSV, Rgb(0, 0, 0), {{360, 100, 100}, {0, 0, 0}}, {"H: 0", "S: 0", "V: 0"}},
};

// Positions are whole numbers, so the azure hue of 209.88 is expected as 210 both on the slider
// and in its label.
TEST(MixingTest, LoadsAColourIntoTheSlidersOfEachMode) {
  for (const TSliderCase& c : kSliderCases) {
    SCOPED_TRACE(c.Name);
    const std::optional<TMixingSliders> sliders = SlidersFromColor(c.Mode, c.Color);
    // An assertion that ends the test, because the next line dereferences the optional.
    ASSERT_TRUE(sliders.has_value());
    EXPECT_EQ(*sliders, c.Expected);
    EXPECT_EQ(SliderLabels(c.Mode, sliders->Position), c.Labels);
  }
}

// An unknown mode yields an empty optional from all three functions and never falls back to RGB,
// so a caller can tell that there is nothing to apply.
TEST(MixingTest, NoModeLeavesSlidersColourAndLabelsAlone) {
  for (const TMixingMode mode : {-1, 3}) {
    SCOPED_TRACE(mode);
    EXPECT_FALSE(SlidersFromColor(mode, Rgb(1, 2, 3)).has_value());
    EXPECT_FALSE(ColorFromSliders(mode, {1, 2, 3}).has_value());
    EXPECT_FALSE(SliderLabels(mode, {1, 2, 3}).has_value());
  }
}

struct TMixCase {
  const char* Name;
  TMixingMode Mode;
  std::array<int, 3> Positions;
  TColor Expected;
};

const TMixCase kMixCases[] = {
    {"RGB", kMixingModeRGB, {255, 128, 0}, Rgb(255, 128, 0)},
    {"HSV red", kMixingModeHSV, {0, 100, 100}, Rgb(255, 0, 0)},
    {"HSV green", kMixingModeHSV, {120, 100, 100}, Rgb(0, 255, 0)},
    {"HSV blue", kMixingModeHSV, {240, 100, 100}, Rgb(0, 0, 255)},
    {"HSV hue at the slider's end", kMixingModeHSV, {360, 100, 100}, Rgb(255, 0, 0)},
    {"HSV black whatever the hue", kMixingModeHSV, {200, 100, 0}, Rgb(0, 0, 0)},
    {"HSL red", kMixingModeHSL, {0, 100, 50}, Rgb(255, 0, 0)},
    {"HSL white", kMixingModeHSL, {0, 0, 100}, Rgb(255, 255, 255)},
    {"HSL yellow", kMixingModeHSL, {60, 100, 50}, Rgb(255, 255, 0)},
    {"HSL hue at the slider's end", kMixingModeHSL, {360, 100, 50}, Rgb(255, 0, 0)},
};

// These positions need not come from a colour. Hue 360 is a reachable slider end and has to give
// the same red as 0, and a value of 0 gives black at whatever hue the slider was left.
TEST(MixingTest, MixesTheColourOfTheSliderPositions) {
  for (const TMixCase& c : kMixCases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ColorFromSliders(c.Mode, c.Positions), c.Expected);
  }
}

// Every colour's slider values lie within the sliders' range (a position past the maximum
// would be clamped and change the colour), and in RGB mode the colour comes back exactly.
TEST(MixingTest, SliderPositionsStayInRangeAndRGBRoundTrips) {
  // The steps keep the run to 86 * 52 * 128 = 572416 colours. Red and green reach 255, while blue
  // stops at 254.
  for (unsigned r = 0; r < 256; r += 3) {
    for (unsigned g = 0; g < 256; g += 5) {
      for (unsigned b = 0; b < 256; b += 2) {
        const TColor color = Rgb(r, g, b);
        for (const TMixingMode mode : {kMixingModeRGB, kMixingModeHSV, kMixingModeHSL}) {
          const TMixingSliders sliders = *SlidersFromColor(mode, color);
          for (int i = 0; i < 3; ++i) {
            // Assertions stop at the first bad colour; expectations could print a message for each
            // of the many colours in the loop.
            ASSERT_GE(sliders.Position[i], 0) << color << " mode " << mode;
            ASSERT_LE(sliders.Position[i], sliders.Max[i]) << color << " mode " << mode;
          }
        }
        // Only RGB is compared exactly. HSV and HSL positions are rounded to whole numbers, so a
        // hue such as 209.88 cannot be restored from its slider.
        ASSERT_EQ(ColorFromSliders(kMixingModeRGB, SlidersFromColor(kMixingModeRGB, color)->Position), color);
      }
    }
  }
}

struct TCellCase {
  const char* Name;
  int Width, Height;
  std::array<int, 12> Lefts, Rights;
  TRect Marker;
};

// 606 / 12 = 50.5, so several edges fall on a half and round to the even neighbour.
const TCellCase kCellCases[] = {
    {"whole cells",
     600,
     60,
     {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550},
     {51, 101, 151, 201, 251, 301, 351, 401, 451, 501, 551, 600},
     {120, 20, 131, 40}},
    {"half cells round to even",
     606,
     61,
     {0, 50, 101, 152, 202, 252, 303, 354, 404, 454, 505, 556},
     {52, 102, 152, 203, 254, 304, 354, 405, 456, 506, 556, 606},
     {121, 20, 132, 41}},
    {"tiny strip",
     12,
     3,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
     {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12},
     {3, 1, 3, 2}},
};

// The cells must keep the order of GetHarmonicColors, index by index. The colour is the same for
// each strip size, so the rows differ only in their rounding.
TEST(MixingTest, HarmonicStripCellsShareTheirFrameLines) {
  const TColor mix = Rgb(0, 128, 255);
  const std::array<TColor, 12> colors = GetHarmonicColors(mix);
  for (const TCellCase& c : kCellCases) {
    SCOPED_TRACE(c.Name);
    const std::array<THarmonicCell, 12> cells = HarmonicCells(mix, c.Width, c.Height);
    for (int i = 0; i < 12; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(cells[i].Rect, (TRect{c.Lefts[i], 0, c.Rights[i], c.Height}));
      EXPECT_EQ(cells[i].Color, colors[i]);
    }
    EXPECT_EQ(HarmonicMarker(mix, c.Width, c.Height).Rect, c.Marker);
  }
}

// Index 2, the third cell, holds the mixed colour itself. At this size that cell spans 100 to 151,
// and the marker at 120 to 131 lies inside it.
TEST(MixingTest, MarkerSitsInTheMixedColoursCellInItsContrastColour) {
  for (const TColor mix : {Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 0), Rgb(0, 0, 128)}) {
    SCOPED_TRACE(mix);
    EXPECT_EQ(HarmonicCells(mix, 600, 60)[2].Color, mix);
    EXPECT_EQ(HarmonicMarker(mix, 600, 60).Color, ContrastTextColor(RGBFromColor(mix)));
  }
  // Fixed values for the two extremes, which do not rely on ContrastTextColor as the loop above
  // does: black on white and white on black.
  EXPECT_EQ(HarmonicMarker(Rgb(255, 255, 255), 600, 60).Color, 0u);
  EXPECT_EQ(HarmonicMarker(Rgb(0, 0, 0), 600, 60).Color, 0xFFFFFFu);
}

}  // namespace
