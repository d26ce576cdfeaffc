// A two-colour gradient over a rectangle, drawn by the system (msimg32's GradientFill).
#pragma once

#include <windows.h>

#include "colour/ColorConv.h"

// color1 at the top-left corner, color2 at the bottom-right; mode GRADIENT_FILL_RECT_V
// blends from the top edge to the bottom one. True when GradientFill succeeded.
bool FillGradient(HDC dc, TColor color1, TColor color2, const RECT& rect, ULONG mode);
