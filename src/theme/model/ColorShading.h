// Shades of one base colour, made by scaling its HSV value (brightness) by a percentage:
// every grey of the dark buttons, header items, tool-bar buttons and tabs comes from here.
#pragma once

#include "colour/ColorConv.h"

// Percent 100 leaves the colour as it is, below 1 too; 1 to 99 darken by 10000 / percent.
TColor LightenColor(TColor color, int percent);
// The mirror of LightenColor: 1 to 99 lighten by 10000 / percent.
TColor DarkenColor(TColor color, int percent);
// H, S and V as fractions of 1, each clamped into [0, 1] first.
TColor ClampedHSVToColor(double h, double s, double v);
