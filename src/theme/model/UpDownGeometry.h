// Where the dark up-down control puts its two buttons and the lines of their arrows.
#pragma once

#include <array>
#include <vector>

#include "theme/model/Line.h"
#include "toolkit/Geometry.h"

enum TArrowDirection { adLeft = 0, adRight = 1, adUp = 2, adDown = 3 };

struct TUpDownButton {
  TRect Rect;
  int Direction;
};

// Makes the base odd and the depth half the base rounded up, within the smaller extent;
// depth at least 3, base at least 5.
void FitArrowSize(int& base, int& depth);

// The two halves of the rectangle: left and right when horizontal, else top and
// bottom. With an odd extent they share the middle row or column.
std::array<TUpDownButton, 2> UpDownButtons(const TRect& client, bool horizontal);

// The arrow inside a button rectangle as lines, from the base to the tip; none for an
// unknown direction.
std::vector<TLine> ArrowLines(const TRect& button, int direction);
