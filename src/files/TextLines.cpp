// Text files as lines.
#include "files/TextLines.h"

#include "files/Utf.h"

namespace {

// Converts between file bytes and lines of UTF-8 text. DecodeTextLines has the bytes turned into
// valid UTF-8 before it looks for breaks; there a CR or LF byte is never part of a longer
// character, so a search byte by byte is enough. EncodeTextLines does not look inside its lines,
// so text that may hold breaks has to go through SingleLine first.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units(bytes.size() / 2, u'\0');  // an odd last byte is dropped
  for (std::size_t i = 0; i < units.size(); ++i) {
    // Unsigned, since a negative char would spread its sign bits over the other byte. Bytes 41 00
    // in little-endian order give 0x0041.
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    units[i] = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  }
  return Utf16ToUtf8(units);
}

std::string DecodeText(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return ValidUtf8(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
  return ValidUtf8(bytes);
}

}  // namespace

std::vector<std::string> DecodeTextLines(std::string_view bytes) {
  const std::string text = DecodeText(bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c != '\r' && c != '\n') {
      ++pos;
      continue;
    }
    lines.emplace_back(text, start, pos - start);
    // CR LF counts as one break, while two LF in a row give an empty line between them.
    pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
    start = pos;
  }
  // Only a last line without a break is left here; a final break adds no empty line.
  if (start < text.size()) lines.emplace_back(text, start);
  return lines;
}

std::string EncodeTextLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string SingleLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}
