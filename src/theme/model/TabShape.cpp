#include "theme/model/TabShape.h"

namespace {
constexpr int kTabItem = 1, kTopTabItem = 5;
constexpr int kHot = 2, kSelected = 3;

// Parts 2, 4, 6 and 8: items with a left edge (the left-edge and both-edges items).
bool HasLeftEdge(int partId) { return partId % 2 == 0; }
}  // namespace

bool IsTabItemPart(int partId) { return partId >= 1 && partId <= 8; }

TTabItemShape TabItemShape(int partId, int stateId, const TRect& rect) {
  const auto [l, t, r, b] = rect;
  TTabItemShape shape;
  shape.Fill = rect;
  if (stateId == kSelected) {
    shape.Fill.Bottom -= 1;
    shape.Fill = {shape.Fill.Left + 1, shape.Fill.Top + 1, shape.Fill.Right - 1, shape.Fill.Bottom - 1};
    shape.FillColor = TTabFill::Selected;
  } else if (stateId == kHot) {
    shape.FillColor = TTabFill::Hot;
  }
  if (HasLeftEdge(partId)) shape.Lines.push_back({{l, t}, {l, b}});
  if (stateId != kSelected) {
    shape.Lines.push_back({{r - 1, t}, {r - 1, b}});
  } else {
    if (partId == kTabItem || partId == kTopTabItem) shape.Lines.push_back({{l, t}, {l, b - 1}});
    shape.Lines.push_back({{r - 1, t}, {r - 1, b - 1}});
  }
  shape.Lines.push_back({{l, t}, {r, t}});
  return shape;
}
