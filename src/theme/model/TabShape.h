// What the dark theme paints for a tab item: a fill and a few one-pixel lines, by part
// (which edges the item has) and state.
#pragma once

#include <vector>

#include "theme/model/Line.h"
#include "toolkit/Geometry.h"

enum class TTabFill { Normal, Hot, Selected };

struct TTabItemShape {
  TRect Fill;  // filled from its left and top up to, not including, its right and bottom
  TTabFill FillColor = TTabFill::Normal;
  std::vector<TLine> Lines;  // in drawing order
};

// Parts 1 to 8 are tab items; 9 is the pane.
bool IsTabItemPart(int partId);
constexpr int kTabPane = 9;

TTabItemShape TabItemShape(int partId, int stateId, const TRect& rect);
