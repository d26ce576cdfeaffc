// Harmonic colours and the legible text colour.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "colour/ColorHarmony.h"

namespace {

// Checks the twelve entries of GetHarmonicColors and the text colour of ContrastTextColor, first
// against worked tables and then against integer formulas over a grid of inputs. Entries 0 to 4
// run from dark to light with the colour itself at 2, entry 5 is a grey, 6 to 8 belong to the
// inverted colour and 9 to 11 to the colour with two channels exchanged. The tests share no state
// and can run in any order.
TColor C(int r, int g, int b) { return ColorFromRGB(MakeRGB(r, g, b)); }

// For (18, 52, 86) blue is largest, so red and blue change places and entry 10 is (86, 52, 18).
// Entry 9 halves it to (43, 26, 9), and entry 11 is (255 + v) / 2 per channel, (170, 153, 136).
// The grey entry can end one below a grey input: 255 gives 254 and 5 gives 4, yet 128 stays 128.
TEST(ColorHarmonyTest, WorkedEntries) {
  const struct {
    const char* name;
    TColor input;
    std::array<TColor, 12> expected;
  } cases[] = {
      {"red",
       C(255, 0, 0),
       {C(85, 0, 0), C(170, 0, 0), C(255, 0, 0), C(255, 85, 85), C(255, 170, 170), C(54, 54, 54),
        C(0, 127, 127), C(0, 255, 255), C(127, 255, 255), C(0, 127, 0), C(0, 255, 0), C(127, 255, 127)}},
      {"(18, 52, 86)",
       C(18, 52, 86),
       {C(6, 17, 28), C(12, 34, 57), C(18, 52, 86), C(97, 119, 142), C(176, 187, 198), C(47, 47, 47),
        C(118, 101, 84), C(237, 203, 169), C(246, 229, 212), C(43, 26, 9), C(86, 52, 18), C(170, 153, 136)}},
      {"white",
       C(255, 255, 255),
       {C(85, 85, 85), C(170, 170, 170), C(255, 255, 255), C(255, 255, 255), C(255, 255, 255),
        C(254, 254, 254), C(0, 0, 0), C(0, 0, 0), C(127, 127, 127), C(127, 127, 127), C(255, 255, 255),
        C(255, 255, 255)}},
      {"mid grey",
       C(128, 128, 128),
       {C(42, 42, 42), C(85, 85, 85), C(128, 128, 128), C(170, 170, 170), C(212, 212, 212), C(128, 128, 128),
        C(63, 63, 63), C(127, 127, 127), C(191, 191, 191), C(64, 64, 64), C(128, 128, 128),
        C(191, 191, 191)}},
      {"dark grey",
       C(5, 5, 5),
       {C(1, 1, 1), C(3, 3, 3), C(5, 5, 5), C(88, 88, 88), C(171, 171, 171), C(4, 4, 4), C(125, 125, 125),
        C(250, 250, 250), C(252, 252, 252), C(2, 2, 2), C(5, 5, 5), C(130, 130, 130)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::array<TColor, 12> colors = GetHarmonicColors(c.input);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(colors[i], c.expected[i]) << "entry " << i;
  }
}

TEST(ColorHarmonyTest, ExchangeRuleTies) {
  const struct {
    const char* name;
    TColor input, expected;
  } cases[] = {
      {"blue and green largest: red and blue exchanged", C(0, 200, 200), C(200, 200, 0)},
      {"red and blue largest: red and green exchanged", C(200, 0, 200), C(0, 200, 200)},
      {"red and green largest: green and blue exchanged", C(200, 200, 0), C(200, 0, 200)},
      {"green alone largest: green and blue exchanged", C(10, 200, 50), C(10, 50, 200)},
      {"grey unchanged", C(77, 77, 77), C(77, 77, 77)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetHarmonicColors(c.input)[10], c.expected);
  }
}

TEST(ColorHarmonyTest, TopByteSurvivesOnlyInTheColourItself) {
  // clNone has bits set above its three channel bytes, which themselves read as white; entries
  // computed from the channels therefore have to equal those of white.
  const std::array<TColor, 12> colors = GetHarmonicColors(clNone);
  const std::array<TColor, 12> white = GetHarmonicColors(C(255, 255, 255));
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(colors[i], i == 2 ? clNone : white[i]);
  }
}

// The double formulas truncated agree with plain integer division for every byte.
TEST(ColorHarmonyTest, EntriesMatchIntegerFormulas) {
  const auto channelsOf = [](TColor c) { return RGBFromColor(c); };
  // Red starts at 0 and blue at 2, both in steps of 3, so the two are never equal here; that tie
  // is left to ExchangeRuleTies.
  for (int r = 0; r < 256; r += 3)
    for (int g = 1; g < 256; g += 5)
      for (int b = 2; b < 256; b += 3) {
        const std::array<TColor, 12> colors = GetHarmonicColors(C(r, g, b));
        const int x[3] = {r, g, b};
        int y[3];
        // The order of the branches settles ties: (0, 200, 200) stops here, (200, 0, 200) fails b
        // > r and goes to the second, and (200, 200, 0) fails both and has green and blue
        // exchanged.
        if (b > r && b >= g) {
          y[0] = b;
          y[1] = g;
          y[2] = r;
        } else if (r > g && r >= b) {
          y[0] = g;
          y[1] = r;
          y[2] = b;
        } else {
          y[0] = r;
          y[1] = b;
          y[2] = g;
        }
        const auto expect = [&](int entry, auto formula, const int(&v)[3]) {
          const TRGB got = channelsOf(colors[entry]);
          const TRGB want = MakeRGB(formula(v[0]), formula(v[1]), formula(v[2]));
          if (!(got == want)) ADD_FAILURE() << "entry " << entry << " of " << r << ',' << g << ',' << b;
        };
        expect(
            0, [](int v) { return v / 3; }, x);
        // Multiplying before dividing matters: 5 gives 10 / 3 = 3, whereas 2 * (5 / 3) would give
        // 2.
        expect(
            1, [](int v) { return 2 * v / 3; }, x);
        expect(
            3, [](int v) { return (255 + 2 * v) / 3; }, x);
        expect(
            4, [](int v) { return (510 + v) / 3; }, x);
        expect(
            6, [](int v) { return (255 - v) / 2; }, x);
        expect(
            7, [](int v) { return 255 - v; }, x);
        expect(
            8, [](int v) { return (510 - v) / 2; }, x);
        expect(
            9, [](int v) { return v / 2; }, y);
        expect(
            10, [](int v) { return v; }, y);
        expect(
            11, [](int v) { return (255 + v) / 2; }, y);
        const TRGB grey = channelsOf(colors[5]);
        if (grey.R != grey.G || grey.G != grey.B) ADD_FAILURE() << "grey " << r << ',' << g << ',' << b;
      }
}

// The limits are 200 for red and blue and 100 for green. White text is expected while no channel
// exceeds its limit, and a single step over in one channel, such as green 101 or red 201, gives
// black.
TEST(ColorHarmonyTest, ContrastTextColor) {
  const struct {
    TRGB rgb;
    TColor expected;
  } cases[] = {
      {MakeRGB(200, 100, 200), 0xFFFFFF},
      {MakeRGB(200, 101, 200), 0},
      {MakeRGB(201, 0, 0), 0},
      {MakeRGB(0, 0, 255), 0},
      {MakeRGB(0, 0, 0), 0xFFFFFF},
      {MakeRGB(0, 0, 201), 0},
      {MakeRGB(255, 255, 255), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rgb.R) + "," + std::to_string(c.rgb.G) + "," + std::to_string(c.rgb.B));
    EXPECT_EQ(ContrastTextColor(c.rgb), c.expected);
  }
}

}  // namespace
