#include "theme/model/ColorShading.h"

#include <algorithm>

namespace {

// The channels are scaled by the single-precision value of 1/255: it makes V of (53,53,53)
// a little larger than 53/255, which decides some roundings (half of it gives 27, not 26).
constexpr double kByteScale = static_cast<double>(1.0f / 255.0f);

struct THSVFraction {
  double H, S, V;
};

THSVFraction ColorToHSV(TColor color) {
  const double r = static_cast<double>(color & 0xFF) * kByteScale;
  const double g = static_cast<double>((color >> 8) & 0xFF) * kByteScale;
  const double b = static_cast<double>((color >> 16) & 0xFF) * kByteScale;
  const double max = std::max({r, g, b});
  const double d = max - std::min({r, g, b});
  if (d == 0) return {0, 0, max};
  double h;
  if (max == r)
    h = (g - b) / d + (g < b ? 6 : 0);
  else if (max == g)
    h = (b - r) / d + 2;
  else
    h = (r - g) / d + 4;
  return {h / 6, d / max, max};
}

TColor ChannelByte(double channel) { return static_cast<TColor>(std::min(Round(channel * 255), 255.0)); }

}  // namespace

TColor ClampedHSVToColor(double h, double s, double v) {
  h = std::clamp(h, 0.0, 1.0);
  s = std::clamp(s, 0.0, 1.0);
  v = std::clamp(v, 0.0, 1.0);
  const int i = static_cast<int>(h * 6);
  const double f = h * 6 - i;
  const double p = (1 - s) * v;
  const double q = (1 - f * s) * v;
  const double t = (1 - (1 - f) * s) * v;
  double r, g, b;
  switch (i % 6) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
  return ChannelByte(r) | (ChannelByte(g) << 8) | (ChannelByte(b) << 16);
}

TColor LightenColor(TColor color, int percent) {
  if (percent < 1) return color;
  if (percent < 100) return DarkenColor(color, 10000 / percent);
  const THSVFraction hsv = ColorToHSV(color);
  return ClampedHSVToColor(hsv.H, hsv.S, percent * hsv.V / 100);
}

TColor DarkenColor(TColor color, int percent) {
  if (percent < 1) return color;
  if (percent < 100) return LightenColor(color, 10000 / percent);
  const THSVFraction hsv = ColorToHSV(color);
  return ClampedHSVToColor(hsv.H, hsv.S, hsv.V * 100 / percent);
}
