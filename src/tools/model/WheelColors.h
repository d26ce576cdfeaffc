// The colours of a colour wheel's segments: the picked colour first, then steps round the
// hue circle of HSV (RGB wheel) or of the painters' red-yellow-blue circle (RYB wheel).
#pragma once

#include <cstdint>
#include <vector>

#include "colour/ColorConv.h"

enum TWheelType : std::uint8_t { wtRGB = 0, wtRYB = 1 };

// What a wheel uses when it is handed no usable count (a hand-edited setting).
constexpr int kDefaultWheelSegments = 18;

// count when it is 1 or more, else kDefaultWheelSegments: a wheel never has 0 segments.
int WheelSegmentCount(int count);

// Hue conversions between the RGB (HSV) circle and the RYB circle, degrees 0 to 360.
double RGBHueToRYB(double hue);
double RYBHueToRGB(double hue);

// One colour per segment, segment 1 first (at the top, then counter-clockwise). Any type
// other than RYB is drawn as an RGB wheel; numColors below 1 gives no segments.
std::vector<TColor> WheelSegmentColors(const TRGB& color, int numColors, TWheelType wheelType);
