// Notation dispatch: chooses converter, formatter and separator, and forms the four
// notations that need no converter itself.
#include "colour/ColorCode.h"

#include <charconv>

#include "colour/ColorFormat.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The high digit comes first: 171 gives "AB".
void AppendHexByte(std::string& out, std::uint8_t value) {
  out += kHexDigits[value >> 4];
  out += kHexDigits[value & 0x0F];
}

std::string FormatHex(const TRGB& rgb, bool css) {
  std::string text = css ? "#" : "";
  AppendHexByte(text, rgb.R);
  AppendHexByte(text, rgb.G);
  AppendHexByte(text, rgb.B);
  return text;
}

// The whole value, top byte included, with at least six digits.
std::string FormatTColor(TColor color) {
  // Eight characters hold any 32-bit value in hexadecimal. to_chars writes no terminating zero, so
  // the length has to come from result.ptr.
  char digits[8];
  const auto result = std::to_chars(digits, digits + sizeof digits, color, 16);
  const std::string_view hex(digits, result.ptr - digits);
  std::string text = "$";
  // The digits show the stored value, with red lowest: red 255, green 128, blue 0 is 0x80FF and
  // prints as "$0080FF", where FormatHex gives "FF8000".
  if (hex.size() < 6) text.append(6 - hex.size(), '0');
  for (const char c : hex) text += (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
  return text;
}

// A channel / 255 to the nearest hundredth, in integers: no channel lies halfway.
std::string Hundredths(std::uint8_t channel) {
  // This is channel * 100 / 255 plus one half, cut to an integer. For 128 it is 25855 / 510 = 50,
  // printed "0.50"; for 255 it is 51255 / 510 = 100, printed "1.00".
  const int n = (channel * 200 + 255) / 510;
  std::string text;
  text += static_cast<char>('0' + n / 100);
  text += '.';
  text += static_cast<char>('0' + n / 10 % 10);
  text += static_cast<char>('0' + n % 10);
  return text;
}

std::string FormatUnit(const TRGB& rgb, std::string_view separator) {
  std::string text = Hundredths(rgb.R);
  text.append(separator);
  text += Hundredths(rgb.G);
  text.append(separator);
  text += Hundredths(rgb.B);
  return text;
}

std::string FormatInteger(const TRGB& rgb) {
  // Built from the three channels, so a top byte in the colour is dropped here, unlike in
  // FormatTColor.
  return std::to_string(static_cast<unsigned>(rgb.B) * 65536 + rgb.G * 256 + rgb.R);
}

std::string CodeText(TColor color, bool css, const TCodeOptions& options) {
  const TRGB rgb = RGBFromColor(color);
  const std::string separator = GetSeparator(options);
  // CSS forms use blanks in place of "; ".
  const std::string cssSeparator = (css && options.SeparatorSemicolon) ? " " : separator;
  switch (options.DisplayType) {
    case 0: return FormatHex(rgb, css);
    case 1: return FormatRGB(rgb, css, cssSeparator);
    // Notations that take no css argument get the plain separator, so a chosen "; " stays even
    // when css is true.
    case 2: return FormatUnit(rgb, separator);
    case 3: return FormatInteger(rgb);
    case 4: return FormatHSV(RGBToHSV(rgb), separator);
    case 5: return FormatHSV180(RGBToHSV180(rgb), separator);
    case 6: return FormatHSL(RGBToHSL(rgb), css, cssSeparator);
    case 7: return FormatHSL255(RGBToHSL255(rgb), separator);
    case 8: return FormatHSL240(RGBToHSL240(rgb), separator);
    case 9: return FormatHWB(RGBToHWB(rgb), css, cssSeparator);
    case 10: return FormatCMY(RGBToCMY(rgb), separator);
    case 11: return FormatCMYK(RGBToCMYK(rgb), css, cssSeparator);
    case 12: return FormatOklab(RGBToOklab(rgb), css, cssSeparator);
    // Takes the colour itself, since rgb no longer holds the top byte.
    case 13: return FormatTColor(color);
    default: return {};
  }
}

}  // namespace

std::string GetSeparator(const TCodeOptions& options) {
  // The flags are tested in this order, so comma wins when several are set. SeparatorSetting in
  // Settings.cpp stores the first character of the result, so changing these texts also changes
  // what is written to the settings file.
  if (options.SeparatorComma) return ", ";
  if (options.SeparatorSemicolon) return "; ";
  if (options.SeparatorSpace) return " ";
  return "?";
}

std::string ColorToCode(TColor color, bool css, const TCodeOptions& options) {
  std::string text = CodeText(color, css, options);
  // Works on the finished text, so every letter A to Z in it is lowered, not just hex digits:
  // "$0080FF" becomes "$0080ff".
  if (options.Lowercase)
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}
