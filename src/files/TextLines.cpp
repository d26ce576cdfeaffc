// Text files as lines.
#include "files/TextLines.h"

#include "files/Utf.h"

std::string DecodeText(std::string bytes) {
  const std::string_view view(bytes);
  // The view into bytes stays valid here because the conversion builds a new string before bytes
  // is destroyed.
  if (view.starts_with("\xFF\xFE")) return Utf16BytesToUtf8(view.substr(2), false);
  if (view.starts_with("\xFE\xFF")) return Utf16BytesToUtf8(view.substr(2), true);
  // Erasing the mark moves the text within its own buffer.
  if (view.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  // After the erase the view still has the old length, so only bytes may be used from here on.
  return ValidUtf8(std::move(bytes));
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
    // Characters are replaced one for one, so CR LF becomes two blanks and the length stays the
    // same.
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}
