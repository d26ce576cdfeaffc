// Typed colour codes: the hexadecimal form first, so six decimal digits read as hex.
#include "app/model/TypedCode.h"

#include <cstdint>
#include <vector>

#include "files/Comments.h"

namespace {

// Gives 0 to 15, or -1 for other characters, so callers need only test the sign.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<TColor> ParseHexForm(std::string_view text) {
  if (text.size() != 6) return std::nullopt;
  int channels[3] = {};
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigitValue(text[2 * i]);
    const int low = HexDigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = high * 16 + low;
  }
  // Red goes into the lowest byte, the reverse of the typed order: "FF8000" gives 255 + 128 * 256
  // = 33023, which is 0x0080FF.
  return static_cast<TColor>(channels[0] + channels[1] * 256 + channels[2] * 65536);
}

// A signed decimal whole number of 32 bits; anything else (also a number too large to
// hold) is no number.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checking after each digit keeps the 64-bit value from overflowing on long input. The limit
    // lets 2147483648 through because it is valid after a minus sign; the range test below refuses
    // it without one.
    if (value > std::int64_t{1} << 31) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// The loop runs one step past the last character so that the end closes a piece as a separator
// does. "255, 0;;7" gives "255", "0" and "7". The pieces are views into the caller's text and must
// not outlive it.
std::vector<std::string_view> SplitPieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',' || text[i] == ';' || text[i] == ' ') {
      if (i > start) pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

std::optional<TColor> ParseDecimalForm(std::string_view text) {
  const std::vector<std::string_view> pieces = SplitPieces(text);
  if (pieces.size() != 3) return std::nullopt;
  int channels[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::optional<std::int32_t> value = ReadWholeNumber(TrimControls(pieces[i]));
    // The sign is read before the range is tested, so "+12" and "-0" are accepted and "-1" is not.
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    channels[i] = *value;
  }
  return static_cast<TColor>(channels[0] + channels[1] * 256 + channels[2] * 65536);
}

}  // namespace

std::optional<TColor> ParseTypedColor(std::string_view text) {
  text = TrimControls(text);
  bool prefixed = false;
  // The order matters: "#0xFF8000" is accepted, "0x#FF8000" is not. Nothing is trimmed after a
  // prefix, so "# FF8000" fails on its length.
  if (text.starts_with('#')) {
    text.remove_prefix(1);
    prefixed = true;
  }
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    prefixed = true;
  }
  if (const std::optional<TColor> color = ParseHexForm(text)) return color;
  // A prefix promises hexadecimal, so it rules out the decimal form.
  if (prefixed) return std::nullopt;
  // Six characters alone do not make a hex code: "1 2 34" fails there on its blanks and is read
  // here as three decimals.
  return ParseDecimalForm(text);
}
