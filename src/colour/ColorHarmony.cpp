// Harmonic colours and legible text colour. Unlike the conversions these cut fractions
// toward zero; the double arithmetic is kept as written because the luma grey depends on it.
#include "colour/ColorHarmony.h"

#include <cmath>

namespace {

std::uint8_t Trunc(double x) { return static_cast<std::uint8_t>(std::trunc(x)); }

template <typename F>
TColor PerChannel(const TRGB& rgb, F channel) {
  return ColorFromRGB(MakeRGB(channel(rgb.R), channel(rgb.G), channel(rgb.B)));
}

// The colour with two channels exchanged, chosen by which channel is largest.
TRGB Exchanged(const TRGB& rgb) {
  if (rgb.B > rgb.R && rgb.B >= rgb.G) return MakeRGB(rgb.B, rgb.G, rgb.R);
  if (rgb.R > rgb.G && rgb.R >= rgb.B) return MakeRGB(rgb.G, rgb.R, rgb.B);
  return MakeRGB(rgb.R, rgb.B, rgb.G);
}

}  // namespace

std::array<TColor, 12> GetHarmonicColors(TColor color) {
  std::array<TColor, 12> colors{};
  const TRGB rgb = RGBFromColor(color);
  const TRGB swapped = Exchanged(rgb);
  colors[0] = PerChannel(rgb, [](double x) { return Trunc(x - (x * 2) / 3); });
  colors[1] = PerChannel(rgb, [](double x) { return Trunc(x - x / 3); });
  colors[2] = color;
  colors[3] = PerChannel(rgb, [](double x) { return Trunc((255 - x) / 3 + x); });
  colors[4] = PerChannel(rgb, [](double x) { return Trunc(((255 - x) * 2) / 3 + x); });
  // Rec. 709 luma; the weights do not sum to exactly 1, so white gives 254.
  const std::uint8_t grey = Trunc(0.0722 * rgb.B + (0.7152 * rgb.G + 0.2126 * rgb.R));
  colors[5] = ColorFromRGB(MakeRGB(grey, grey, grey));
  colors[6] = PerChannel(rgb, [](double x) { return Trunc((255 - x) * 0.5); });
  colors[7] = PerChannel(rgb, [](double x) { return Trunc(255 - x); });
  colors[8] = PerChannel(rgb, [](double x) { return Trunc(255 - x * 0.5); });
  colors[9] = PerChannel(swapped, [](double y) { return Trunc(y - y * 0.5); });
  colors[10] = ColorFromRGB(swapped);
  colors[11] = PerChannel(swapped, [](double y) { return Trunc((255 - y) * 0.5 + y); });
  return colors;
}

TColor ContrastTextColor(const TRGB& rgb) {
  // Green counts most for brightness, so it has the lower limit.
  if (rgb.G > 100 || rgb.R > 200 || rgb.B > 200) return 0;
  return 0xFFFFFF;
}
