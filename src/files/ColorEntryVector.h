// A colour list held in memory: what a reader fills before the window's list is replaced.
#pragma once

#include <vector>

#include "files/ColorEntries.h"

// Keeps the colours in one vector and edits it directly, where the base class would copy the list,
// clear it and append everything again. Indexes are not checked, so callers must pass valid ones.
class TColorEntryVector : public TColorEntries {
 public:
  TColorEntryVector() = default;
  explicit TColorEntryVector(std::vector<TColor> colors) : FColors(std::move(colors)) {}

  int Count() const override { return static_cast<int>(FColors.size()); }
  TColor Color(int index) const override { return FColors[index]; }
  void Clear() override { FColors.clear(); }
  void Append(TColor color) override { FColors.push_back(color); }
  void Insert(int index, TColor color) override { FColors.insert(FColors.begin() + index, color); }
  void Delete(int index) override { FColors.erase(FColors.begin() + index); }
  void SetColor(int index, TColor color) override { FColors[index] = color; }
  void Move(int fromIndex, int toIndex) override {
    // Copied before the erase shifts the entries. toIndex counts in the shortened list: Move(0, 2)
    // turns A B C into B C A.
    const TColor moved = FColors[fromIndex];
    FColors.erase(FColors.begin() + fromIndex);
    FColors.insert(FColors.begin() + toIndex, moved);
  }
  const std::vector<TColor>& Colors() const { return FColors; }

 private:
  std::vector<TColor> FColors;
};
