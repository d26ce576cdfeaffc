// The mixing tools.
#include "app/model/Mixing.h"

#include <algorithm>

#include "colour/ColorHarmony.h"

namespace {

int RoundToInt(double value) { return static_cast<int>(Round(value)); }

// Clamping comes before the cast, which alone would wrap 256 round to 0.
std::uint8_t ClampByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

// The letters stand in the same order as the slider positions, so index 0 is R or H in
// SlidersFromColor, ColorFromSliders and SliderLabels alike. A new mode needs a case in each of
// these switches.
std::optional<std::array<std::string_view, 3>> SliderLetters(TMixingMode mode) {
  switch (mode) {
    case kMixingModeRGB: return std::array<std::string_view, 3>{"R", "G", "B"};
    case kMixingModeHSV: return std::array<std::string_view, 3>{"H", "S", "V"};
    case kMixingModeHSL: return std::array<std::string_view, 3>{"H", "S", "L"};
    default: return std::nullopt;
  }
}

std::optional<TMixingSliders> SlidersFromColor(TMixingMode mode, TColor color) {
  const TRGB rgb = RGBFromColor(color);
  switch (mode) {
    case kMixingModeRGB: return TMixingSliders{{255, 255, 255}, {rgb.R, rgb.G, rgb.B}};
    case kMixingModeHSV: {
      const THSV hsv = RGBToHSV(rgb);
      // Saturation and value are only rounded here, as they already come on the sliders' scale of
      // 0 to 100.
      return TMixingSliders{{360, 100, 100}, {RoundToInt(hsv.H), RoundToInt(hsv.S), RoundToInt(hsv.V)}};
    }
    case kMixingModeHSL: {
      const THSL hsl = RGBToHSL(rgb);
      // Saturation and lightness are multiplied by 100 to fit their sliders, so 0.5 shows as 50;
      // hue is already in degrees.
      return TMixingSliders{{360, 100, 100},
                            {RoundToInt(hsl.H), RoundToInt(hsl.S * 100), RoundToInt(hsl.L * 100)}};
    }
    default: return std::nullopt;
  }
}

std::optional<TColor> ColorFromSliders(TMixingMode mode, const std::array<int, 3>& positions) {
  switch (mode) {
    case kMixingModeRGB:
      // Positions lie within the sliders' range 0 to 255 here.
      return ColorFromRGB(MakeRGB(ClampByte(positions[0]), ClampByte(positions[1]), ClampByte(positions[2])));
    case kMixingModeHSV:
      return ColorFromRGB(HSVToRGB(THSV{static_cast<double>(positions[0]), static_cast<double>(positions[1]),
                                        static_cast<double>(positions[2])}));
    case kMixingModeHSL:
      return ColorFromRGB(HSLToRGB(THSL{static_cast<double>(positions[0]), static_cast<double>(positions[1]),
                                        static_cast<double>(positions[2])}));
    default: return std::nullopt;
  }
}

std::string SliderLabel(std::string_view letter, int position) {
  std::string label(letter);
  label += ": ";
  label += std::to_string(static_cast<unsigned>(position));
  return label;
}

std::optional<std::array<std::string, 3>> SliderLabels(TMixingMode mode,
                                                       const std::array<int, 3>& positions) {
  const auto letters = SliderLetters(mode);
  // An unknown mode has no letters, so this test must come before they are dereferenced below.
  if (!letters) return std::nullopt;
  return std::array<std::string, 3>{SliderLabel((*letters)[0], positions[0]),
                                    SliderLabel((*letters)[1], positions[1]),
                                    SliderLabel((*letters)[2], positions[2])};
}

std::array<THarmonicCell, 12> HarmonicCells(TColor mixColor, int width, int height) {
  const std::array<TColor, 12> colors = GetHarmonicColors(mixColor);
  const double cellWidth = static_cast<double>(width) / 12;
  std::array<THarmonicCell, 12> cells;
  for (int i = 0; i < 12; ++i) {
    // Each edge is computed from i rather than added to the last one, so rounding errors do not
    // build up across the strip.
    const int left = RoundToInt(i * cellWidth);
    // The extra pixel makes neighbours overlap instead of leaving gaps: at width 100, cell 0 spans
    // 0 to 9 and cell 1 starts at 8. The minimum stops the last cell at 100 instead of 101.
    const int right = std::min(width, RoundToInt((i + 1) * cellWidth + 1));
    cells[static_cast<std::size_t>(i)] = {TRect{left, 0, right, height}, colors[static_cast<std::size_t>(i)]};
  }
  return cells;
}

THarmonicCell HarmonicMarker(TColor mixColor, int width, int height) {
  // Taking the rectangle from HarmonicCells keeps the marker aligned with the third cell as drawn,
  // whatever the rounding.
  const THarmonicCell cell = HarmonicCells(mixColor, width, height)[2];
  // One third of the height is taken off all four sides. At width 240 and height 18 the cell spans
  // 40 to 61 and the inset is 6, so the marker runs from 46 to 55 across and 6 to 12 down. Its
  // colour contrasts with the cell beneath it, not with mixColor.
  const int inset = RoundToInt(static_cast<double>(height) / 3);
  return {
      TRect{cell.Rect.Left + inset, cell.Rect.Top + inset, cell.Rect.Right - inset, cell.Rect.Bottom - inset},
      ContrastTextColor(RGBFromColor(cell.Color))};
}
