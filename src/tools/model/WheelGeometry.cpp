/*
 * Computes the wheel's layout in whole pixels from the window size, and its points by
 * trigonometry.
 */
#include "tools/model/WheelGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "colour/ColorConv.h"

TPoint RectCenter(const TRect& r) {
  return {r.Left + (r.Right - r.Left) / 2, r.Top + (r.Bottom - r.Top) / 2};
}

int WheelRadius(int clientHeight) { return clientHeight / 3; }

int WheelHubRadius(int radius) { return std::min(radius - 60, 60); }

// Y is subtracted, so angle 90 lies above the centre.
TPoint WheelPoint(TPoint centre, double distance, double angle) {
  const double radians = angle * std::numbers::pi / 180;
  return {static_cast<int>(Round(centre.X + distance * std::cos(radians))),
          static_cast<int>(Round(centre.Y - distance * std::sin(radians)))};
}

// With 4 segments, segment 1 is at 90 and segment 2 at 180.
double WheelSegmentMidAngle(int index, int count) { return 90 + (index - 1) * (360.0 / count); }
