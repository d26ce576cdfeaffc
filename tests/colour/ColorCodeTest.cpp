// The notation dispatch: every notation, the separator and CSS rules, lower case.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "colour/ColorCode.h"

namespace {

// Checks the function that turns a colour value into code text under a chosen notation, separator,
// CSS flag and letter case. Options builds the settings for a row, and the tables compare the
// result with exact strings. Two sweeps go the other way: they read the text back as numbers and
// compare these with the colour it came from.
constexpr TColor kExample = 0x563412;  // R 18, G 52, B 86
// Red is the low byte, so HEX writes this value as FF0000 and TColor as $0000FF; a swapped channel
// order would show.
constexpr TColor kRed = 0x0000FF;

// The values are positions: they are passed as DisplayType and also index kDisplayTypeNames, so
// the order must match that list. They run from 0 to 13, which makes 14 the first index out of
// range.
enum : int {
  kHex,
  kRgb,
  kRgbUnit,
  kRgbInteger,
  kHsv,
  kHsv180,
  kHsl,
  kHsl255,
  kHsl240,
  kHwb,
  kCmy,
  kCmyk,
  kOklab,
  kTColor
};

// Sets at most one separator flag. A character other than the three, such as 0, leaves them all
// clear, which is the "none chosen" case.
TCodeOptions Options(int displayType, char separator = ',', bool lowercase = false) {
  TCodeOptions options;
  options.DisplayType = displayType;
  options.SeparatorComma = separator == ',';
  options.SeparatorSemicolon = separator == ';';
  options.SeparatorSpace = separator == ' ';
  options.Lowercase = lowercase;
  return options;
}

// The example has maximum 86 and minimum 18. HSV saturation is 68 / 86 = 79% and value 86 / 255 =
// 34%; HSL lightness is 104 / 510 = 20%. RGB Integer is 18 + 52 x 256 + 86 x 65536 = 5649426.
TEST(ColorCodeTest, EveryNotationPlainAndCss) {
  const struct {
    int type;
    const char* plain;
    const char* css;
  } cases[] = {
      {kHex, "123456", "#123456"},
      {kRgb, "18, 52, 86", "rgb(18, 52, 86)"},
      {kRgbUnit, "0.07, 0.20, 0.34", "0.07, 0.20, 0.34"},
      {kRgbInteger, "5649426", "5649426"},
      {kHsv, "210\xC2\xB0, 79%, 34%", "210\xC2\xB0, 79%, 34%"},
      {kHsv180, "105, 201, 87", "105, 201, 87"},
      {kHsl, "210\xC2\xB0, 65%, 20%", "hsl(210, 65%, 20%)"},
      {kHsl255, "149, 167, 52", "149, 167, 52"},
      {kHsl240, "140, 157, 49", "140, 157, 49"},
      {kHwb, "210\xC2\xB0, 7%, 66%", "hwb(210 7% 66%)"},
      {kCmy, "93, 80, 66", "93, 80, 66"},
      {kCmyk, "79, 40, 0, 66", "device-cmyk(79% 40% 0% 66%)"},
      {kOklab, "0.319, -0.023, -0.069", "oklab(0.319 -0.023 -0.069)"},
      {kTColor, "$563412", "$563412"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kDisplayTypeNames[c.type]);
    EXPECT_EQ(ColorToCode(kExample, false, Options(c.type)), c.plain);
    EXPECT_EQ(ColorToCode(kExample, true, Options(c.type)), c.css);
  }
}

// In CSS form rgb and hsl keep a comma but turn a semicolon into a blank, while hwb, device-cmyk
// and oklab use blanks whatever is chosen. Notations without a CSS form keep the chosen separator.
TEST(ColorCodeTest, SeparatorAndCssRules) {
  const struct {
    char separator;  // 0: none chosen
    const char *plainRgb, *cssRgb, *cssHsl, *cssHwb, *cssCmyk, *cssOklab, *hsvCss, *unitCss;
  } cases[] = {
      {',', "18, 52, 86", "rgb(18, 52, 86)", "hsl(210, 65%, 20%)", "hwb(210 7% 66%)",
       "device-cmyk(79% 40% 0% 66%)", "oklab(0.319 -0.023 -0.069)", "210\xC2\xB0, 79%, 34%",
       "0.07, 0.20, 0.34"},
      {';', "18; 52; 86", "rgb(18 52 86)", "hsl(210 65% 20%)", "hwb(210 7% 66%)",
       "device-cmyk(79% 40% 0% 66%)", "oklab(0.319 -0.023 -0.069)", "210\xC2\xB0; 79%; 34%",
       "0.07; 0.20; 0.34"},
      {' ', "18 52 86", "rgb(18 52 86)", "hsl(210 65% 20%)", "hwb(210 7% 66%)", "device-cmyk(79% 40% 0% 66%)",
       "oklab(0.319 -0.023 -0.069)", "210\xC2\xB0 79% 34%", "0.07 0.20 0.34"},
      {0, "18?52?86", "rgb(18?52?86)", "hsl(210?65%?20%)", "hwb(210 7% 66%)", "device-cmyk(79% 40% 0% 66%)",
       "oklab(0.319 -0.023 -0.069)", "210\xC2\xB0?79%?34%", "0.07?0.20?0.34"},
  };
  for (const auto& c : cases) {
    // A zero character would end up as a NUL in the trace, so that row gets a word instead.
    SCOPED_TRACE(c.separator ? std::string(1, c.separator) : "none");
    EXPECT_EQ(ColorToCode(kExample, false, Options(kRgb, c.separator)), c.plainRgb);
    EXPECT_EQ(ColorToCode(kExample, true, Options(kRgb, c.separator)), c.cssRgb);
    EXPECT_EQ(ColorToCode(kExample, true, Options(kHsl, c.separator)), c.cssHsl);
    EXPECT_EQ(ColorToCode(kExample, true, Options(kHwb, c.separator)), c.cssHwb);
    EXPECT_EQ(ColorToCode(kExample, true, Options(kCmyk, c.separator)), c.cssCmyk);
    EXPECT_EQ(ColorToCode(kExample, true, Options(kOklab, c.separator)), c.cssOklab);
    EXPECT_EQ(ColorToCode(kExample, true, Options(kHsv, c.separator)), c.hsvCss);
    // HSV has no CSS form, so the same text is expected with the flag on and off.
    EXPECT_EQ(ColorToCode(kExample, false, Options(kHsv, c.separator)), c.hsvCss);
    EXPECT_EQ(ColorToCode(kExample, true, Options(kRgbUnit, c.separator)), c.unitCss);
  }
}

TEST(ColorCodeTest, GetSeparatorTakesTheFirstCheckedFlag) {
  const struct {
    bool comma, semicolon, space;
    const char* expected;
  } cases[] = {
      {true, false, false, ", "}, {false, true, false, "; "}, {false, false, true, " "},
      {false, false, false, "?"}, {true, true, true, ", "},   {false, true, true, "; "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // The flags are set one by one here because Options can't check several at once, and the rows
    // with two or three flags are what show the precedence.
    TCodeOptions options;
    options.SeparatorComma = c.comma;
    options.SeparatorSemicolon = c.semicolon;
    options.SeparatorSpace = c.space;
    EXPECT_EQ(GetSeparator(options), c.expected);
  }
}

// clNone shows how the notations differ on the top byte: HEX and RGB Integer use the low three
// bytes, giving FFFFFF and 16777215, while TColor prints the whole value, padded to at least six
// digits. An index outside the list gives an empty text, even with CSS on.
TEST(ColorCodeTest, NotationsWithoutConverter) {
  const struct {
    const char* name;
    TColor color;
    int type;
    bool css, lowercase;
    const char* expected;
  } cases[] = {
      {"hex red", kRed, kHex, false, false, "FF0000"},
      {"hex red css", kRed, kHex, true, false, "#FF0000"},
      {"hex red lower", kRed, kHex, true, true, "#ff0000"},
      {"tcolor red", kRed, kTColor, false, false, "$0000FF"},
      {"tcolor red lower", kRed, kTColor, false, true, "$0000ff"},
      {"integer red", kRed, kRgbInteger, false, false, "255"},
      {"unit red", kRed, kRgbUnit, false, false, "1.00, 0.00, 0.00"},
      {"hex leading zeros", 0x0A0B0C, kHex, false, false, "0C0B0A"},
      {"tcolor leading zeros", 0x000001, kTColor, false, false, "$000001"},
      {"hex of clNone", clNone, kHex, false, false, "FFFFFF"},
      {"integer of clNone", clNone, kRgbInteger, false, false, "16777215"},
      {"tcolor of clNone keeps the top byte", clNone, kTColor, false, false, "$1FFFFFFF"},
      {"tcolor of a system colour", 0x80000005, kTColor, false, false, "$80000005"},
      {"integer white", 0xFFFFFF, kRgbInteger, false, false, "16777215"},
      {"tcolor white", 0xFFFFFF, kTColor, false, false, "$FFFFFF"},
      {"integer black", 0, kRgbInteger, false, false, "0"},
      {"lower case leaves hsv alone", kExample, kHsv, false, true, "210\xC2\xB0, 79%, 34%"},
      {"lower case leaves css rgb alone", kRed, kRgb, true, true, "rgb(255, 0, 0)"},
      {"index -1", kRed, -1, false, false, ""},
      {"index 14", kRed, 14, true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ColorToCode(c.color, c.css, Options(c.type, ',', c.lowercase)), c.expected);
  }
}

// Succeeds only if the whole text is hex digits; a prefix must be cut off first. On failure it
// returns a value far above 0xFFFFFF, which no colour in the sweep can equal.
unsigned long ParseHex(std::string_view text) {
  unsigned long value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : ~0ul;
}

// HEX reads red first, TColor and RGB Integer hold the value itself.
TEST(ColorCodeTest, WholeValueNotationsReadBack) {
  // The step adds 7 to red, 3 to green and 1 to blue, so all channels vary; the sweep visits 254
  // colours.
  for (TColor color = 0; color <= 0xFFFFFF; color += 0x010307) {
    const TRGB rgb = RGBFromColor(color);
    const std::string hex = ColorToCode(color, false, Options(kHex));
    const std::string tcolor = ColorToCode(color, false, Options(kTColor));
    const std::string integer = ColorToCode(color, false, Options(kRgbInteger));
    // HEX has red in the highest place, the reverse of the colour value, so the number is rebuilt
    // from the channels.
    const unsigned long rgbValue = (rgb.R << 16) | (rgb.G << 8) | rgb.B;
    // The length tests come first: they guard the index and the substr call, which would throw on
    // an empty text.
    if (hex.size() != 6 || ParseHex(hex) != rgbValue || tcolor.size() != 7 || tcolor[0] != '$' ||
        ParseHex(tcolor.substr(1)) != color || integer != std::to_string(color))
      ADD_FAILURE() << hex << ' ' << tcolor << ' ' << integer;
  }
}

TEST(ColorCodeTest, UnitNotationIsTheNearestHundredth) {
  for (int v = 0; v <= 255; ++v) {
    // With a blank separator the first number ends at the first space, with no comma attached.
    const std::string text = ColorToCode(ColorFromRGB(MakeRGB(v, 0, 0)), false, Options(kRgbUnit, ' '));
    const std::string first = text.substr(0, text.find(' '));
    SCOPED_TRACE(first);
    // Must stop on a wrong length, before stod, which throws when it finds no number.
    ASSERT_EQ(first.size(), 4u);
    // For 18 the text is 0.07 and 18 / 255 is 0.0706. No v / 255 lies exactly between two
    // hundredths, so the bound isn't upset by floating-point error.
    EXPECT_LE(std::fabs(std::stod(first) - v / 255.0), 0.005);
  }
}

}  // namespace
