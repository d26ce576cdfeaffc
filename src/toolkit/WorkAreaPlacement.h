// Where a window placed on another one ends up on its monitor: moved just enough to be
// wholly inside the monitor's work area. Platform-neutral, so the rule is tested natively.
#pragma once

#include "toolkit/Geometry.h"

// bounds moved by the least that puts it inside workArea on each axis; unmoved when it is
// inside already. A window wider or taller than the work area keeps its left or top edge on
// the work area's, so its caption stays reachable.
TRect KeptInWorkArea(const TRect& bounds, const TRect& workArea);
