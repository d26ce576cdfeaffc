// The exchange form of the ACO and GPL formats.
#include "files/ColorList.h"

int TColorList::IndexOfColor(TColor color) const {
  for (int i = 0; i < Count(); ++i) {
    if (FEntries[i].Color == color) return i;
  }
  return -1;
}
