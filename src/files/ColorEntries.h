// The main window's colour list as the file and list commands see it: colour values, entry
// 0 the newest. The window implements it over its list box; TColorEntryVector keeps one in
// memory.
#pragma once

#include <vector>

#include "colour/ColorConv.h"

class TColorEntries {
 public:
  virtual ~TColorEntries() = default;
  virtual int Count() const = 0;
  virtual TColor Color(int index) const = 0;
  virtual void Clear() = 0;
  virtual void Append(TColor color) = 0;

  // Editing in place for the list commands. Indexes are valid (Insert: 0 to Count). The
  // defaults rebuild the list through Clear and Append; a list that can do better (and keep
  // its selection) overrides them.
  virtual void Insert(int index, TColor color) {
    std::vector<TColor> colors = Snapshot();
    colors.insert(colors.begin() + index, color);
    Rebuild(colors);
  }
  virtual void Delete(int index) {
    std::vector<TColor> colors = Snapshot();
    colors.erase(colors.begin() + index);
    Rebuild(colors);
  }
  virtual void SetColor(int index, TColor color) {
    std::vector<TColor> colors = Snapshot();
    colors[static_cast<std::size_t>(index)] = color;
    Rebuild(colors);
  }
  // Removes the entry at fromIndex and inserts it again at toIndex.
  virtual void Move(int fromIndex, int toIndex) {
    std::vector<TColor> colors = Snapshot();
    const TColor moved = colors[static_cast<std::size_t>(fromIndex)];
    colors.erase(colors.begin() + fromIndex);
    colors.insert(colors.begin() + toIndex, moved);
    Rebuild(colors);
  }

 private:
  std::vector<TColor> Snapshot() const {
    std::vector<TColor> colors;
    colors.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) colors.push_back(Color(i));
    return colors;
  }
  void Rebuild(const std::vector<TColor>& colors) {
    Clear();
    for (const TColor color : colors) Append(color);
  }
};
