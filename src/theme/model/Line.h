// A one-pixel line of the dark theme's painters: drawn from From up to, not including, To.
#pragma once

#include "toolkit/Geometry.h"

struct TLine {
  TPoint From, To;
  friend bool operator==(const TLine&, const TLine&) = default;
};
