// Colour-code texts. Numbers are written with std::to_chars, so "." is the decimal
// separator whatever the locale.
#include "colour/ColorFormat.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

namespace {

// Turns colour records into text in two steps: a number helper rounds one component and writes it
// as a string, then Join sets the separator between the parts and Css wraps the result in a
// function name. The formatters keep no state, but they expect different scales. HSV saturation
// and value arrive in percent, HSL saturation and lightness as fractions of 1, and HWB even has
// its hue as a fraction of a full turn. A record filled on the wrong scale is printed a
// hundredfold off.
constexpr std::string_view kDegree = "\xC2\xB0";
// CSS Color 4 defines hwb() and device-cmyk() with blank-separated arguments only.
constexpr std::string_view kCssBlank = " ";

// The comparison is negated so that NaN, for which it is false, gives 0 along with infinities and
// huge values. Casting any of those to long long would be undefined.
long long ToInteger(double rounded) {
  if (!(std::fabs(rounded) < 1e18)) return 0;
  return static_cast<long long>(rounded);
}

void AppendInteger(std::string& out, long long value) {
  // The longest long long takes 20 characters with its sign, so to_chars cannot run out of room
  // and its error code is not looked at. It writes no final zero, hence the append up to
  // result.ptr.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// Whole number of a value that is already whole or is rounded here.
std::string Whole(double value) {
  std::string text;
  AppendInteger(text, ToInteger(Round(value)));
  return text;
}

std::string Degree(double value) { return Whole(value).append(kDegree); }
std::string Percent(double value) { return Whole(value).append("%"); }

// Rounded to whole thousandths first (ties to even), then printed with three decimals;
// a value that rounds to zero has no sign.
std::string Thousandths(double value) {
  const long long n = ToInteger(Round(value * 1000));
  const long long magnitude = n < 0 ? -n : n;
  std::string text;
  // The sign is written apart from the digits because the whole part may be 0: -0.05 gives n =
  // -50, and -50 / 1000 alone would lose the minus.
  if (n < 0) text += '-';
  AppendInteger(text, magnitude / 1000);
  text += '.';
  // Digits are written one at a time to keep leading zeros: a magnitude of 1050 gives "1." and
  // then 0, 5, 0.
  const long long fraction = magnitude % 1000;
  text += static_cast<char>('0' + fraction / 100);
  text += static_cast<char>('0' + fraction / 10 % 10);
  text += static_cast<char>('0' + fraction % 10);
  return text;
}

std::string Join(std::initializer_list<std::string> parts, std::string_view separator) {
  std::string text;
  bool first = true;
  for (const std::string& part : parts) {
    if (!first) text.append(separator);
    text += part;
    first = false;
  }
  return text;
}

std::string Css(std::string_view function, const std::string& arguments) {
  std::string text(function);
  text += '(';
  text += arguments;
  text += ')';
  return text;
}

}  // namespace

std::string FormatRGB(const TRGB& rgb, bool css, std::string_view separator) {
  const std::string text = Join({Whole(rgb.R), Whole(rgb.G), Whole(rgb.B)}, separator);
  return css ? Css("rgb", text) : text;
}

std::string FormatHSV(const THSV& hsv, std::string_view separator) {
  return Join({Degree(hsv.H), Percent(hsv.S), Percent(hsv.V)}, separator);
}

std::string FormatHSV180(const THSVByte& hsv, std::string_view separator) {
  return Join({Whole(hsv.H), Whole(hsv.S), Whole(hsv.V)}, separator);
}

std::string FormatHSL(const THSL& hsl, bool css, std::string_view separator) {
  // The CSS hue is a bare number without the degree sign, and the caller's separator still applies
  // here, unlike in the other CSS forms with kCssBlank.
  if (css) return Css("hsl", Join({Whole(hsl.H), Percent(hsl.S * 100), Percent(hsl.L * 100)}, separator));
  return Join({Degree(hsl.H), Percent(hsl.S * 100), Percent(hsl.L * 100)}, separator);
}

std::string FormatHSL255(const THSLByte& hsl, std::string_view separator) {
  return Join({Whole(hsl.H), Whole(hsl.S), Whole(hsl.L)}, separator);
}

std::string FormatHSL240(const THSLByte& hsl, std::string_view separator) {
  return Join({Whole(hsl.H), Whole(hsl.S), Whole(hsl.L)}, separator);
}

std::string FormatHWB(const THWB& hwb, bool css, std::string_view separator) {
  if (css)
    return Css("hwb", Join({Whole(hwb.H * 360), Percent(hwb.W * 100), Percent(hwb.B * 100)}, kCssBlank));
  // A hue of 0.25 becomes 90 degrees.
  return Join({Degree(hwb.H * 360), Percent(hwb.W * 100), Percent(hwb.B * 100)}, separator);
}

std::string FormatCMY(const TCMY& cmy, std::string_view separator) {
  return Join({Whole(cmy.C * 100), Whole(cmy.M * 100), Whole(cmy.Y * 100)}, separator);
}

std::string FormatCMYK(const TCMYK& cmyk, bool css, std::string_view separator) {
  if (css)
    return Css("device-cmyk", Join({Percent(cmyk.C * 100), Percent(cmyk.M * 100), Percent(cmyk.Y * 100),
                                    Percent(cmyk.K * 100)},
                                   kCssBlank));
  // Only the CSS form carries percent signs; here 0.5 is written as plain 50.
  return Join({Whole(cmyk.C * 100), Whole(cmyk.M * 100), Whole(cmyk.Y * 100), Whole(cmyk.K * 100)},
              separator);
}

std::string FormatOklab(const TOklab& lab, bool css, std::string_view separator) {
  const std::string l = Thousandths(lab.L);
  const std::string a = Thousandths(lab.A);
  const std::string b = Thousandths(lab.B);
  if (css) return Css("oklab", Join({l, a, b}, kCssBlank));
  return Join({l, a, b}, separator);
}
