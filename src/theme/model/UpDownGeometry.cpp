#include "theme/model/UpDownGeometry.h"

#include <algorithm>

#include "colour/ColorConv.h"

void FitArrowSize(int& base, int& depth) {
  const double half = (base + 1) * 0.5;
  if (half > depth) {
    base = 2 * depth - 1;
  } else {
    depth = static_cast<int>(Round(half));
    base = 2 * depth - 1;
  }
  depth = std::max(depth, 3);
  base = std::max(base, 5);
}

std::array<TUpDownButton, 2> UpDownButtons(const TRect& c, bool horizontal) {
  TRect first = c, second = c;
  if (horizontal) {
    first.Right = c.Right - (c.Right - c.Left) / 2;
    second.Left = c.Left + (c.Right - c.Left) / 2;
    return {{{first, adLeft}, {second, adRight}}};
  }
  first.Bottom = c.Bottom - (c.Bottom - c.Top) / 2;
  second.Top = c.Top + (c.Bottom - c.Top) / 2;
  return {{{first, adUp}, {second, adDown}}};
}

std::vector<TLine> ArrowLines(const TRect& r, int direction) {
  if (direction < adLeft || direction > adDown) return {};
  int w = r.Width() / 2;
  int h = r.Height() / 2;
  const bool baseVertical = direction == adLeft || direction == adRight;
  if (baseVertical)
    FitArrowSize(h, w);
  else
    FitArrowSize(w, h);
  const int base = baseVertical ? h : w;
  const int x0 = r.Left + (r.Width() - w) / 2;
  const int y0 = r.Top + (r.Height() - h) / 2;
  std::vector<TLine> lines;
  for (int i = 0; i <= base / 2; ++i) {
    switch (direction) {
      // The left arrow's base stands one column in from the box's right edge.
      case adLeft: lines.push_back({{x0 + w - 2 - i, y0 + i}, {x0 + w - 2 - i, y0 + h - 1 - i}}); break;
      case adRight: lines.push_back({{x0 + i, y0 + i}, {x0 + i, y0 + h - 1 - i}}); break;
      case adUp: lines.push_back({{x0 + i, y0 + h - 1 - i}, {x0 + w - i, y0 + h - 1 - i}}); break;
      case adDown: lines.push_back({{x0 + i, y0 + i}, {x0 + w - i, y0 + i}}); break;
    }
  }
  return lines;
}
