/*
 * Builds a wheel's colours by stepping the picked colour's hue by 360 / n at constant saturation
 * and value. RYB steps go through the two piecewise linear hue conversions, which undo each other.
 */
#include "tools/model/WheelColors.h"

int WheelSegmentCount(int count) { return count >= 1 ? count : kDefaultWheelSegments; }

double RGBHueToRYB(double hue) {
  if (hue <= 60) return 2 * hue;
  if (hue <= 120) return hue + 60;
  if (hue <= 240) return (hue - 120) / 2 + 180;
  return hue;
}

double RYBHueToRGB(double hue) {
  if (hue <= 120) return hue / 2;
  if (hue <= 180) return hue - 60;
  if (hue <= 240) return (hue - 180) * 2 + 120;
  return hue;
}

std::vector<TColor> WheelSegmentColors(const TRGB& color, int numColors, TWheelType wheelType) {
  std::vector<TColor> colors;
  if (numColors < 1) return colors;
  colors.reserve(static_cast<std::size_t>(numColors));
  const double n = numColors;
  const double sweep = 360.0 / n;
  const THSV hsv0 = RGBToHSV(color);
  // The two triad segments of the RGB wheel are exact channel rotations, not HSV round trips.
  const double firstTriad = n / 3 + 1;
  // For 18 segments the triads are 7 and 13. When n is not a multiple of 3 both values are
  // fractional, so no i matches and each later segment takes the HSV path.
  const double secondTriad = 2 * n / 3 + 1;
  double rybPreviousHue = hsv0.H;
  for (int i = 1; i <= numColors; ++i) {
    if (i == 1) {
      colors.push_back(ColorFromRGB(color));
      continue;
    }
    if (wheelType == wtRYB) {
      // Steps on from the previous segment: red at 0 with a sweep of 120 reaches RYB 120, which is
      // RGB hue 60, yellow.
      double ryb = RGBHueToRYB(rybPreviousHue) + sweep;
      if (ryb > 360) ryb -= 360;
      rybPreviousHue = RYBHueToRGB(ryb);
      colors.push_back(ColorFromRGB(HSVToRGB({rybPreviousHue, hsv0.S, hsv0.V})));
      continue;
    }
    if (i == firstTriad) {
      colors.push_back(ColorFromRGB(MakeRGB(color.B, color.R, color.G)));
    } else if (i == secondTriad) {
      colors.push_back(ColorFromRGB(MakeRGB(color.G, color.B, color.R)));
    } else {
      double hue = hsv0.H + (i - 1) * sweep;
      if (hue > 360) hue -= 360;
      colors.push_back(ColorFromRGB(HSVToRGB({hue, hsv0.S, hsv0.V})));
    }
  }
  return colors;
}
