// Text files as lines. Reading: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE
// (UTF-8 without one), and CR LF, LF or CR end a line. Writing: UTF-8 without a mark,
// CR LF after every line, the last one included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The file's text as UTF-8, without its byte-order mark. Bytes that are valid UTF-8 come
// back as they are, not copied, so a large file is held once.
std::string DecodeText(std::string bytes);

// Calls onLine with each line of the text, a view into it without the line end; a last
// line without an end counts, an empty text has no lines.
template <typename TOnLine>
void ForEachLine(std::string_view text, TOnLine&& onLine) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      onLine(text.substr(start));
      return;
    }
    onLine(text.substr(start, end - start));
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

std::string EncodeTextLines(const std::vector<std::string>& lines);

// The text with each CR and each LF replaced by one blank, so that it stays on one line.
std::string SingleLine(std::string_view text);
