// The mixing tools below the code box: the three sliders per mixing mode, the mixed colour
// they give and the cells of the harmonic strip. The window keeps the slider positions in
// its scroll bars (setting one from code raises its change event as a user move does) and
// the colours in its fields; these compute what goes into them. The gradient's two ends move
// with each pick (PickColor in CaptureLogic.h) and the canvas fills between them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "colour/ColorConv.h"
#include "toolkit/Geometry.h"

// Index of the mixing-mode radio group (the setting "MixMode"); any other value, -1 when
// no item is selected, is no mode and leaves the sliders and the mixed colour alone.
using TMixingMode = int;
inline constexpr TMixingMode kMixingModeRGB = 0;
inline constexpr TMixingMode kMixingModeHSV = 1;
inline constexpr TMixingMode kMixingModeHSL = 2;

// Maxima and positions of the first, second and third slider (the minimum is always 0).
struct TMixingSliders {
  std::array<int, 3> Max{255, 255, 255};
  std::array<int, 3> Position{0, 0, 0};
  friend bool operator==(const TMixingSliders&, const TMixingSliders&) = default;
};

// The channel letters of the slider labels ("R", "G", "B"; "H", "S", "V"; "H", "S", "L").
std::optional<std::array<std::string_view, 3>> SliderLetters(TMixingMode mode);

// UpdateMixingSliders: the maxima and positions that load the colour into the sliders
// (RGB 255/255/255 with the channels; HSV and HSL 360/100/100 with hue in degrees and the
// rest in percent, rounded with ties to even). The window sets the three maxima first,
// then the three positions; each position that changes (also by clamping to a smaller new
// maximum) runs MixingSliderChange, so the mixed colour ends as the colour of the final
// positions, and keeps its value when no slider moved.
std::optional<TMixingSliders> SlidersFromColor(TMixingMode mode, TColor color);

// MixingSliderChange: the mixed colour of the slider positions in the mode.
std::optional<TColor> ColorFromSliders(TMixingMode mode, const std::array<int, 3>& positions);

// A slider label, "%s: %u" of the letter and the position ("H: 210").
std::string SliderLabel(std::string_view letter, int position);
// The three labels of MixingSliderChange; nothing for no mode (the labels stay).
std::optional<std::array<std::string, 3>> SliderLabels(TMixingMode mode, const std::array<int, 3>& positions);

// One rectangle of the harmonic strip in the paint box's client coordinates, drawn with a
// black one-pixel frame and filled with Color.
struct THarmonicCell {
  TRect Rect;
  TColor Color = 0;
  friend bool operator==(const THarmonicCell&, const THarmonicCell&) = default;
};

// The twelve cells of the strip for a paint box of width x height: cell i from
// Round(i * width / 12) to the smaller of width and Round((i + 1) * width / 12 + 1), so
// neighbours share a frame line; filled with the harmonic colours of the mixed colour.
std::array<THarmonicCell, 12> HarmonicCells(TColor mixColor, int width, int height);
// The marker drawn over cell 2 (the mixed colour itself): that cell shrunk by Round(height
// / 3) on every side, in the legible contrast colour of the mixed colour.
THarmonicCell HarmonicMarker(TColor mixColor, int width, int height);
