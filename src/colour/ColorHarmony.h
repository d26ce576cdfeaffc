// Colours derived from one colour for drawing: the twelve harmonic colours of the strip
// and the black-or-white text colour that stays legible on a background.
#pragma once

#include <array>

#include "colour/ColorConv.h"

// Entry 2 is the colour itself, unchanged; the others are built from its low three bytes.
std::array<TColor, 12> GetHarmonicColors(TColor color);

// $FFFFFF (white) on dark backgrounds, 0 (black) on light ones.
TColor ContrastTextColor(const TRGB& rgb);
