// A colour list held in memory: what a reader fills before the window's list is replaced.
#pragma once

#include <vector>

#include "files/ColorEntries.h"

class TColorEntryVector : public TColorEntries {
 public:
  TColorEntryVector() = default;
  explicit TColorEntryVector(std::vector<TColor> colors) : FColors(std::move(colors)) {}

  int Count() const override { return static_cast<int>(FColors.size()); }
  TColor Color(int index) const override { return FColors[index]; }
  void Clear() override { FColors.clear(); }
  void Append(TColor color) override { FColors.push_back(color); }
  const std::vector<TColor>& Colors() const { return FColors; }

 private:
  std::vector<TColor> FColors;
};
