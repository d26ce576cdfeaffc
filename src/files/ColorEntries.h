// The main window's colour list as the file commands see it: colour values, entry 0 the
// newest. The window implements it over its list box; TColorEntryVector keeps one in memory.
#pragma once

#include "colour/ColorConv.h"

class TColorEntries {
 public:
  virtual ~TColorEntries() = default;
  virtual int Count() const = 0;
  virtual TColor Color(int index) const = 0;
  virtual void Clear() = 0;
  virtual void Append(TColor color) = 0;
};
