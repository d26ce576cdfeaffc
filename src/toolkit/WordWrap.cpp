#include "toolkit/WordWrap.h"

namespace {

bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }

// One line of the text's own, wrapped.
void WrapParagraph(std::wstring_view paragraph, const std::function<bool(std::wstring_view)>& fits,
                   std::wstring& out) {
  std::size_t lineStart = 0, lineEnd = 0;  // lineEnd: after the last word taken
  std::size_t pos = 0;
  while (pos < paragraph.size()) {
    std::size_t wordStart = paragraph.find_first_not_of(L' ', pos);
    if (wordStart == std::wstring_view::npos) break;
    std::size_t wordEnd = paragraph.find(L' ', wordStart);
    if (wordEnd == std::wstring_view::npos) wordEnd = paragraph.size();
    if (lineEnd > lineStart && !fits(paragraph.substr(lineStart, wordEnd - lineStart))) {
      out.append(paragraph.substr(lineStart, lineEnd - lineStart));
      out.append(L"\r\n");
      lineStart = wordStart;
    }
    lineEnd = wordEnd;
    pos = wordEnd;
  }
  // Leading spaces of the first line and trailing ones of the last are the text's own.
  out.append(paragraph.substr(lineStart));
}

}  // namespace

std::wstring WrapAtSpaces(std::wstring_view text, const std::function<bool(std::wstring_view line)>& fits) {
  std::wstring out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    WrapParagraph(text.substr(start, end - start), fits, out);
    if (end == text.size()) break;
    // Keep the break as it was written: CR LF, LF or CR.
    std::size_t breakEnd = end + 1;
    if (text[end] == L'\r' && breakEnd < text.size() && text[breakEnd] == L'\n') ++breakEnd;
    out.append(text.substr(end, breakEnd - end));
    start = breakEnd;
  }
  return out;
}
