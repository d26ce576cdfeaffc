// Codes typed into the code box: the hexadecimal and decimal forms, and what is ignored.
#include <gtest/gtest.h>

#include "app/model/TypedCode.h"

namespace {

// Runs the parser for typed colour codes over one table of texts, each with the colour it must
// give or nullopt where the text is ignored. Accepted rows cover six hex digits with optional
// prefixes and three decimal numbers from 0 to 255; the rest pin down near misses.
struct TTypedCase {
  const char* Name;
  const char* Text;
  std::optional<TColor> Expected;  // $00BBGGRR
};

// Red sits in the lowest byte: Rgb(255, 128, 0) is 255 + 32768 = 0x0080FF.
constexpr TColor Rgb(unsigned r, unsigned g, unsigned b) { return r + g * 256 + b * 65536; }

// Six characters alone don't decide the form: "123456" is read as hex, while "1,2,34" holds commas
// and is read as decimal.
const TTypedCase kTypedCases[] = {
    {"hash hex", "#FF8000", Rgb(255, 128, 0)},
    {"bare lower-case hex", "ff8000", Rgb(255, 128, 0)},
    {"upper-case 0X prefix", "0XFF8000", Rgb(255, 128, 0)},
    {"lower-case 0x prefix", "0xff8000", Rgb(255, 128, 0)},
    {"hash then 0x", "#0xFF8000", Rgb(255, 128, 0)},
    {"six decimal digits read as hex", "123456", Rgb(18, 52, 86)},
    {"channel order", "ABCDEF", Rgb(0xAB, 0xCD, 0xEF)},
    {"surrounding white space and controls", " \t#ff8000\r\n", Rgb(255, 128, 0)},
    {"comma and space", "255, 128, 0", Rgb(255, 128, 0)},
    {"semicolons", "255;128;0", Rgb(255, 128, 0)},
    {"spaces", "255 128 0", Rgb(255, 128, 0)},
    {"empty pieces dropped", "255,,128 , 0", Rgb(255, 128, 0)},
    {"six characters, not hex", "1,2,34", Rgb(1, 2, 34)},
    {"black", "0,0,0", Rgb(0, 0, 0)},
    {"tab inside a piece is trimmed", "255,\t128\t,0", Rgb(255, 128, 0)},
    {"hash forbids decimal", "#255,128,0", std::nullopt},
    {"0x forbids decimal", "0x10 20 30", std::nullopt},
    {"0x then hash", "0x#FF8000", std::nullopt},
    {"above 255", "256,0,0", std::nullopt},
    {"negative", "-1,0,0", std::nullopt},
    {"too large to read", "99999999999,0,0", std::nullopt},
    {"not a number", "12a,0,0", std::nullopt},
    {"a sign alone", "-,0,0", std::nullopt},
    {"two pieces", "12,34", std::nullopt},
    {"four pieces", "1,2,3,4", std::nullopt},
    {"tab is no separator", "255\t128\t0", std::nullopt},
    {"four hex digits", "FF80", std::nullopt},
    {"no short form", "#FFF", std::nullopt},
    {"seven hex digits", "FF80001", std::nullopt},
    {"non-hex letter", "FF800G", std::nullopt},
    {"no CSS form", "rgb(255,128,0)", std::nullopt},
    {"empty", "", std::nullopt},
    {"only a prefix", "#", std::nullopt},
};

TEST(TypedCodeTest, ReadsTheHexAndDecimalFormsAndIgnoresTheRest) {
  for (const TTypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.Name);
    // Optionals are compared, so black, whose value is 0, stays distinct from an ignored text.
    EXPECT_EQ(ParseTypedColor(c.Text), c.Expected) << '"' << c.Text << '"';
  }
}

}  // namespace
