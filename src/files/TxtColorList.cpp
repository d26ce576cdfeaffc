// The text colour list.
#include "files/TxtColorList.h"

#include "files/FileSystem.h"
#include "files/TextLines.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Two hexadecimal digits at pos, moving past them.
bool HexByte(std::string_view line, std::size_t& pos, std::uint8_t& value) {
  // The callers never move pos past the end, so the subtraction cannot wrap below zero.
  if (line.size() - pos < 2) return false;
  const int high = HexDigit(line[pos]);
  const int low = HexDigit(line[pos + 1]);
  if (high < 0 || low < 0) return false;
  // "AF" gives 10 * 16 + 15 = 175.
  value = static_cast<std::uint8_t>(high * 16 + low);
  pos += 2;
  return true;
}

}  // namespace

// "FF8000 orange" and "FF 80 00 orange" both give 255, 128, 0 and the rest " orange", blank
// included. On false, rgb may already hold the first channels and rest is untouched, so neither
// may be used.
bool MatchTxtLine(std::string_view line, TRGB& rgb, std::string_view& rest) {
  // The optional blanks cannot be given back: a blank where a digit is due fails either way.
  std::size_t pos = 0;
  if (!HexByte(line, pos, rgb.R)) return false;
  // One blank at most is skipped; a second one fails as a digit in the next HexByte.
  if (pos < line.size() && line[pos] == ' ') ++pos;
  if (!HexByte(line, pos, rgb.G)) return false;
  if (pos < line.size() && line[pos] == ' ') ++pos;
  if (!HexByte(line, pos, rgb.B)) return false;
  rest = line.substr(pos);
  return true;
}

void ReadTxtLines(std::string_view text, TColorEntries& entries, TComments& comments) {
  ForEachLine(text, [&](std::string_view line) {
    TRGB rgb;
    std::string_view rest;
    // A line that does not match is skipped without an error, so headings or empty lines do not
    // stop the reading.
    if (!MatchTxtLine(line, rgb, rest)) return;
    const TColor color = ColorFromRGB(rgb);
    entries.Append(color);
    comments.AddComment(color, rest, false);
  });
}

std::string HexTriplet(TColor color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const TRGB rgb = RGBFromColor(color);
  std::string text(6, '0');
  const std::uint8_t channels[3] = {rgb.R, rgb.G, rgb.B};
  for (int i = 0; i < 3; ++i) {
    // Channel i fills places 2i and 2i + 1 of the six prepared characters: 175 has the high half
    // 10, "A", and the low half 15, "F".
    text[2 * i] = kDigits[channels[i] >> 4];
    text[2 * i + 1] = kDigits[channels[i] & 15];
  }
  return text;
}

std::vector<std::string> TxtListLines(const TColorEntries& entries, const TComments& comments) {
  std::vector<std::string> lines;
  lines.reserve(entries.Count());
  for (int i = 0; i < entries.Count(); ++i) {
    // Comments are looked up by colour, not by entry, so a colour listed twice is written with the
    // same comment text both times.
    const TColor color = entries.Color(i);
    std::string line = HexTriplet(color);
    // A line break in a comment would read back as a line of its own.
    const std::string comment = SingleLine(comments.GetCommentText(color));
    const std::string_view trimmed = TrimControls(comment);
    // A comment with nothing left after trimming adds no blank either, so the line is just the six
    // digits.
    if (!trimmed.empty()) {
      line += ' ';
      line += trimmed;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string StoredListPath(const std::string& executablePath) {
  // An executable without an extension gains one: "/opt/app" becomes "/opt/app.txt".
  return ReplaceExtension(executablePath, ".txt");
}
