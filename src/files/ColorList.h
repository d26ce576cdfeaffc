// The exchange form through which the ACO and GPL formats pass: an ordered list of
// (name or comment text, colour) pairs.
#pragma once

#include <string>
#include <vector>

#include "colour/ColorConv.h"

class TColorList {
 public:
  struct TEntry {
    std::string Text;  // UTF-8, may be empty
    TColor Color = 0;
    friend bool operator==(const TEntry&, const TEntry&) = default;
  };

  void Clear() { FEntries.clear(); }
  int Count() const { return static_cast<int>(FEntries.size()); }
  void Add(std::string text, TColor color) { FEntries.push_back({std::move(text), color}); }
  const std::string& Text(int index) const { return FEntries[index].Text; }
  TColor Color(int index) const { return FEntries[index].Color; }
  void SetText(int index, std::string text) { FEntries[index].Text = std::move(text); }
  // Index of the first entry holding the colour, or -1.
  int IndexOfColor(TColor color) const;
  const std::vector<TEntry>& Entries() const { return FEntries; }

 private:
  std::vector<TEntry> FEntries;
};
