// The GPL palette.
#include "files/GPLReadWrite.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "files/ColorListError.h"
#include "files/TextLines.h"

namespace {

enum class TScan { Number, End };

// One integer at pos: blanks, an optional sign, decimal digits. A sign without digits or
// a value outside 32 bits raises; anything else that is not an integer ends the scan.
TScan ScanInteger(std::string_view text, std::size_t& pos, std::int64_t& value) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  const std::size_t start = pos;
  const bool negative = pos < text.size() && text[pos] == '-';
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
  const std::size_t digits = pos;
  std::int64_t magnitude = 0;
  bool overflow = false;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > (std::int64_t{1} << 32)) {
      overflow = true;
      magnitude = std::int64_t{1} << 32;
    }
    ++pos;
  }
  if (pos == start) return TScan::End;
  value = negative ? -magnitude : magnitude;
  if (pos == digits || overflow || value > std::numeric_limits<std::int32_t>::max() ||
      value < std::numeric_limits<std::int32_t>::min()) {
    throw EColorListError("\"" + std::string(text.substr(start, pos - start)) + "\" is an invalid integer");
  }
  return TScan::Number;
}

std::uint8_t ClampedChannel(std::int64_t value) {
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, 255));
}

}  // namespace

void TGPLReadWrite::ReadColors(TColorList& colors) const {
  colors.Clear();
  ForEachLine(FText, [&](std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) < 33) text.remove_prefix(1);
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) return;
    const std::string_view fields = text.substr(0, tab);
    std::int64_t channels[3];
    std::size_t pos = 0;
    int found = 0;
    while (found < 3 && ScanInteger(fields, pos, channels[found]) == TScan::Number) ++found;
    if (found < 3) return;
    // Out-of-range channels are clamped: wrapping 256 to 0 would turn white into black.
    const TRGB rgb =
        MakeRGB(ClampedChannel(channels[0]), ClampedChannel(channels[1]), ClampedChannel(channels[2]));
    colors.Add(std::string(text.substr(tab + 1)), ColorFromRGB(rgb));
  });
}

void TGPLReadWrite::WriteColors(const TColorList& colors) {
  std::vector<std::string> lines;
  lines.reserve(colors.Count());
  for (const TColorList::TEntry& entry : colors.Entries()) {
    const TRGB rgb = RGBFromColor(entry.Color);
    std::string line =
        std::to_string(rgb.R) + ' ' + std::to_string(rgb.G) + ' ' + std::to_string(rgb.B) + '\t';
    // A line break in a name would split the colour line.
    line += SingleLine(entry.Text);
    lines.push_back(std::move(line));
  }
  FText = EncodeTextLines(lines);
}

std::string GPLNameLine(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  return "Name: " + (dot == std::string::npos ? fileName : fileName.substr(0, dot));
}
