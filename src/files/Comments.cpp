// The comment store.
#include "files/Comments.h"

#include "files/Utf.h"

// The result points into the caller's text and lives no longer than it. Bytes are compared
// unsigned, since UTF-8 bytes above 127 could otherwise count as negative and be trimmed.
std::string_view TrimControls(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
  return text.substr(first, last - first);
}

void TComments::AddComment(TColor color, std::string_view text, bool replace) {
  TColorLines& lines = FLines[color];
  // Clearing comes before the empty check, so replacing with blank text removes the colour's
  // comments.
  if (replace) {
    lines.Lines.clear();
    lines.Keys.clear();
  }
  const std::string_view trimmed = TrimControls(text);
  if (trimmed.empty()) return;
  // The first spelling wins: after "Red", adding "red" changes nothing.
  if (lines.Keys.insert(Utf8CaseFold(trimmed)).second) lines.Lines.emplace_back(trimmed);
}

std::string TComments::GetCommentText(TColor color) const {
  std::string result;
  for (const std::string& line : Lines(color)) {
    if (!result.empty()) result += "; ";
    result += line;
  }
  return result;
}

const std::vector<std::string>& TComments::Lines(TColor color) const {
  // Static, so the returned reference stays valid for colours without an entry.
  static const std::vector<std::string> kNone;
  const auto found = FLines.find(color);
  return found == FLines.end() ? kNone : found->second.Lines;
}
