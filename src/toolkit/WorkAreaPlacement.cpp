#include "toolkit/WorkAreaPlacement.h"

namespace {

// The start of a span of this length moved by the least that puts it inside [first, last);
// a span longer than that starts at first.
int KeptInSpan(int start, int length, int first, int last) {
  if (start + length > last) start = last - length;
  if (start < first) start = first;
  return start;
}

}  // namespace

TRect KeptInWorkArea(const TRect& bounds, const TRect& workArea) {
  const int left = KeptInSpan(bounds.Left, bounds.Width(), workArea.Left, workArea.Right);
  const int top = KeptInSpan(bounds.Top, bounds.Height(), workArea.Top, workArea.Bottom);
  return Bounds(left, top, bounds.Width(), bounds.Height());
}
