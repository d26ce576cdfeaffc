// Code texts of the ten formatters, byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "colour/ColorFormat.h"

namespace {

// Checks the exact text of each formatter, mostly by running a colour through its converter first.
// The function objects below give each converter and formatter pair one common signature, so a
// single table can mix notations and CheckAll can run any row. The last two tests call a formatter
// directly, to reach values near rounding limits and to count bytes.
constexpr const char* kComma = ", ";
constexpr const char* kBlank = " ";
// The separator is inserted as given, so this odd one shows where a formatter uses it and where it
// doesn't.
constexpr const char* kQuestion = "?";

// Each formatter fed by its own converter, as the notation dispatch does.
using TFormatter = std::function<std::string(const TRGB&, bool, std::string_view)>;

const TFormatter kRGB = [](const TRGB& c, bool css, std::string_view s) { return FormatRGB(c, css, s); };
// The unnamed flag is dropped because FormatHSV takes no CSS argument; the table row with CSS on
// therefore gives the plain text.
const TFormatter kHSV = [](const TRGB& c, bool, std::string_view s) { return FormatHSV(RGBToHSV(c), s); };
const TFormatter kHSV180 = [](const TRGB& c, bool, std::string_view s) {
  return FormatHSV180(RGBToHSV180(c), s);
};
// The converter returns unrounded fractions and the formatter rounds them: 68 / 104 becomes 65%.
const TFormatter kHSL = [](const TRGB& c, bool css, std::string_view s) {
  return FormatHSL(RGBToHSL(c), css, s);
};
const TFormatter kHSL255 = [](const TRGB& c, bool, std::string_view s) {
  return FormatHSL255(RGBToHSL255(c), s);
};
const TFormatter kHSL240 = [](const TRGB& c, bool, std::string_view s) {
  return FormatHSL240(RGBToHSL240(c), s);
};
// Hue arrives as a fraction of a turn and is written in degrees, so 210 / 360 is printed as 210.
const TFormatter kHWB = [](const TRGB& c, bool css, std::string_view s) {
  return FormatHWB(RGBToHWB(c), css, s);
};
const TFormatter kCMY = [](const TRGB& c, bool, std::string_view s) { return FormatCMY(RGBToCMY(c), s); };
const TFormatter kCMYK = [](const TRGB& c, bool css, std::string_view s) {
  return FormatCMYK(RGBToCMYK(c), css, s);
};
const TFormatter kOklab = [](const TRGB& c, bool css, std::string_view s) {
  return FormatOklab(RGBToOklab(c), css, s);
};

struct TFormatCase {
  const char* name;
  TRGB rgb;
  // Points at one of the constants above, which live as long as the program, so a row never holds
  // a dangling pointer.
  const TFormatter* formatter;
  const char* separator;
  bool css;
  const char* expected;
};

// The range is half open, with end one past the last row. The trace names the row, because all
// failures report the same source line.
void CheckAll(const TFormatCase* begin, const TFormatCase* end) {
  for (const TFormatCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->name);
    EXPECT_EQ((*c->formatter)(c->rgb, c->css, c->separator), c->expected);
  }
}

// The percentages are rounded to whole numbers: CMY cyan is 237 / 255 = 92.9%, so 93, and CMYK
// magenta is 34 / 86 = 39.5%, so 40.
TEST(ColorFormatTest, WorkedExampleInEveryForm) {
  const TRGB c = MakeRGB(18, 52, 86);
  const TFormatCase cases[] = {
      {"RGB", c, &kRGB, kComma, false, "18, 52, 86"},
      {"HSV", c, &kHSV, kComma, false, "210\xC2\xB0, 79%, 34%"},
      {"HSV (180)", c, &kHSV180, kComma, false, "105, 201, 87"},
      {"HSL", c, &kHSL, kComma, false, "210\xC2\xB0, 65%, 20%"},
      {"HSL (255)", c, &kHSL255, kComma, false, "149, 167, 52"},
      {"HSL (240)", c, &kHSL240, kComma, false, "140, 157, 49"},
      {"HWB", c, &kHWB, kComma, false, "210\xC2\xB0, 7%, 66%"},
      {"CMY", c, &kCMY, kComma, false, "93, 80, 66"},
      {"CMYK", c, &kCMYK, kComma, false, "79, 40, 0, 66"},
      {"Oklab", c, &kOklab, kComma, false, "0.319, -0.023, -0.069"},
      {"css rgb", c, &kRGB, kComma, true, "rgb(18, 52, 86)"},
      {"css hsl", c, &kHSL, kComma, true, "hsl(210, 65%, 20%)"},
      // hwb() and device-cmyk() exist only with blank-separated arguments.
      {"css hwb", c, &kHWB, kComma, true, "hwb(210 7% 66%)"},
      {"css cmyk", c, &kCMYK, kComma, true, "device-cmyk(79% 40% 0% 66%)"},
      {"css oklab", c, &kOklab, kComma, true, "oklab(0.319 -0.023 -0.069)"},
      {"css hwb, question", c, &kHWB, kQuestion, true, "hwb(210 7% 66%)"},
      {"css cmyk, semicolon", c, &kCMYK, "; ", true, "device-cmyk(79% 40% 0% 66%)"},
      {"plain hwb, question", c, &kHWB, kQuestion, false, "210\xC2\xB0?7%?66%"},
      {"plain cmyk, semicolon", c, &kCMYK, "; ", false, "79; 40; 0; 66"},
      {"hsv ignores css", c, &kHSV, kComma, true, "210\xC2\xB0, 79%, 34%"},
  };
  CheckAll(std::begin(cases), std::end(cases));
}

TEST(ColorFormatTest, EdgeCases) {
  const TRGB red = MakeRGB(255, 0, 0);
  // Its hue of 359.76 rounds up to 360 and is printed so, not folded back to 0.
  const TRGB nearRed = MakeRGB(255, 0, 1);
  // Of the two dark CMYK rows, (2, 0, 0) has K = 99.2% and (3, 0, 0) has 98.8%; both print 99, yet
  // only the second has colour parts.
  const TFormatCase cases[] = {
      {"RGB red", red, &kRGB, kComma, false, "255, 0, 0"},
      {"HSV red", red, &kHSV, kComma, false, "0\xC2\xB0, 100%, 100%"},
      {"HSV (180) red", red, &kHSV180, kComma, false, "0, 255, 255"},
      {"HSL red", red, &kHSL, kComma, false, "0\xC2\xB0, 100%, 50%"},
      {"HSL (255) red", red, &kHSL255, kComma, false, "0, 255, 128"},
      {"HSL (240) red", red, &kHSL240, kComma, false, "0, 240, 120"},
      {"HWB red", red, &kHWB, kComma, false, "0\xC2\xB0, 0%, 0%"},
      {"CMY red", red, &kCMY, kComma, false, "0, 100, 100"},
      {"CMYK red", red, &kCMYK, kComma, false, "0, 100, 100, 0"},
      {"Oklab red", red, &kOklab, kComma, false, "0.628, 0.225, 0.126"},
      {"css rgb blank", red, &kRGB, kBlank, true, "rgb(255 0 0)"},
      {"css hsl blank", red, &kHSL, kBlank, true, "hsl(0 100% 50%)"},
      {"css hwb blank", red, &kHWB, kBlank, true, "hwb(0 0% 0%)"},
      {"css cmyk blank", red, &kCMYK, kBlank, true, "device-cmyk(0% 100% 100% 0%)"},
      {"css oklab comma", red, &kOklab, kComma, true, "oklab(0.628 0.225 0.126)"},
      {"HSV hue 360", nearRed, &kHSV, kComma, false, "360\xC2\xB0, 100%, 100%"},
      {"HSL hue 360", nearRed, &kHSL, kComma, false, "360\xC2\xB0, 100%, 50%"},
      {"css hwb hue 360", nearRed, &kHWB, kComma, true, "hwb(360 0% 0%)"},
      {"Oklab black", MakeRGB(0, 0, 0), &kOklab, kComma, false, "0.000, 0.000, 0.000"},
      {"Oklab white", MakeRGB(255, 255, 255), &kOklab, kComma, false, "1.000, 0.000, 0.000"},
      {"CMYK black", MakeRGB(0, 0, 0), &kCMYK, kComma, false, "0, 0, 0, 100"},
      {"CMYK (2, 0, 0)", MakeRGB(2, 0, 0), &kCMYK, kComma, false, "0, 0, 0, 99"},
      {"CMYK (3, 0, 0)", MakeRGB(3, 0, 0), &kCMYK, kComma, false, "0, 100, 100, 99"},
      {"RGB question", red, &kRGB, kQuestion, false, "255?0?0"},
      {"css rgb question", red, &kRGB, kQuestion, true, "rgb(255?0?0)"},
  };
  CheckAll(std::begin(cases), std::end(cases));
}

TEST(ColorFormatTest, OklabThousandths) {
  const struct {
    const char* name;
    TOklab lab;
    const char* expected;
  } cases[] = {
      {"small negatives lose their sign", {0.0004, -0.0004, -0.0000001}, "0.000 0.000 0.000"},
      {"rounding carries", {0.9996, -0.0996, 0.0096}, "1.000 -0.100 0.010"},
      {"leading digit", {1.0, -1.2341, 0.0234}, "1.000 -1.234 0.023"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatOklab(c.lab, false, " "), c.expected);
    // The comma passed here must not appear, since oklab() is written with blanks only.
    EXPECT_EQ(FormatOklab(c.lab, true, ", "), std::string("oklab(") + c.expected + ")");
  }
}

TEST(ColorFormatTest, DegreeSignIsTwoBytes) {
  const std::string text = FormatHSV(RGBToHSV(MakeRGB(18, 52, 86)), ", ");
  // "210" and the sign take 5 bytes, the two separators 4, and "79%" and "34%" 6 more.
  EXPECT_EQ(text.size(), 15u);
  // Offset 3 is just after the three digits of the hue.
  EXPECT_EQ(text.substr(3, 2), "\xC2\xB0");
}

}  // namespace
