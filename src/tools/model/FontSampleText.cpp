/*
 * Turns colour entries into combo box rows and typed text into a font size, with no window needed.
 */
#include "tools/model/FontSampleText.h"

#include <charconv>
#include <string>

namespace {
constexpr int kFallbackFontSize = 12;
}  // namespace

std::vector<TListItem> ColorBoxItems(const std::vector<TListItem>& entries,
                                     const TColorToCodeFunc& colorToCode, const TComments& comments) {
  std::vector<TListItem> items;
  items.reserve(entries.size());
  for (const TListItem& entry : entries) {
    const TColor color = entry.Object;
    std::string text(" ");
    text += colorToCode(color, false);
    const std::string comment = comments.GetCommentText(color);
    if (!comment.empty()) {
      text += ' ';
      text += comment;
    }
    // The colour value travels with the text, so a picked row can be mapped back to its colour.
    items.push_back({std::move(text), entry.Object});
  }
  return items;
}

int FontSizeFromText(std::string_view text) {
  int size = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, size);
  // The whole text must be a number: "14" gives 14, while "14pt", " 14", an empty text and a
  // number too big for int give 12.
  if (error != std::errc() || end != last || first == last) return kFallbackFontSize;
  return size;
}
