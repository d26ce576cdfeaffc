// The colour list's commands.
#include "app/model/ListCommands.h"

#include <charconv>
#include <cstdint>

// A colour value with its top bit set comes out as a negative number, which ColorFromEntryText
// accepts and casts back.
std::string ColorEntryText(TColor color) { return std::to_string(static_cast<std::int32_t>(color)); }

std::optional<TColor> ColorFromEntryText(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed, so "12 " fails on its trailing space. A leading space or plus
  // sign and a number beyond 32 bits are already errors of from_chars.
  if (text.empty() || error != std::errc() || last != end) return std::nullopt;
  return static_cast<TColor>(value);
}

void DeleteSelectedColors(TColorEntries& entries, const TIsSelected& isSelected) {
  for (int i = entries.Count() - 1; i >= 0; --i) {
    if (isSelected(i)) entries.Delete(i);
  }
}

void ClearColorList(TColorEntries& entries, int& maxCodeWidth) {
  entries.Clear();
  maxCodeWidth = 0;
}

bool EditColorEntry(TColorEntries& entries, TComments& comments, int index, TColor newColor) {
  if (index < 0 || index >= entries.Count()) return false;
  const TColor oldColor = entries.Color(index);
  // Without this test, confirming the dialog unchanged would add the colour's own comment to
  // itself as a further line.
  if (newColor == oldColor) return false;
  // Taken before the entry changes, as the dialog was opened with it.
  const std::string oldComment = comments.GetCommentText(oldColor);
  entries.SetColor(index, newColor);
  // The false adds to the comments newColor already has, where SetColorComment passes true to
  // replace them.
  comments.AddComment(newColor, oldComment, false);
  return true;
}

std::string CommentDialogText(const TComments& comments, TColor color) {
  return comments.GetCommentText(color);
}

void SetColorComment(TComments& comments, TColor color, std::string_view editedText) {
  comments.AddComment(color, editedText, true);
}

bool MoveDraggedEntry(TColorEntries& entries, int dragIndex, int dropIndex) {
  const int count = entries.Count();
  // A drop index equal to the count is refused too, so an entry reaches the end only by being
  // dropped on the last one.
  if (dragIndex < 0 || dropIndex < 0 || dragIndex >= count || dropIndex >= count) return false;
  if (dragIndex == dropIndex) return false;
  entries.Move(dragIndex, dropIndex);
  return true;
}

bool EnabledAtAllTimes() { return true; }

bool EnabledWhenHistoryNonEmpty(int count) { return count > 0; }

bool EnabledWhenHistoryItemSelected(int selectedIndex) { return selectedIndex >= 0; }
