/*
 * Checks how a window rectangle is shifted to lie within a monitor's work area, using an area with
 * a negative left edge so that arithmetic assuming an origin at 0 shows up. Each row gives a
 * rectangle and the one expected back, always of the same size.
 */
#include <gtest/gtest.h>

#include "toolkit/WorkAreaPlacement.h"

namespace {

// A work area that does not start at 0: a monitor left of the primary, above a taskbar.
constexpr TRect kWorkArea{-1024, 0, 0, 728};

TEST(WorkAreaPlacementTest, MovesAWindowJustEnoughToBeInside) {
  struct TCase {
    const char* name;
    TRect bounds, expected;
  };
  // Bounds takes left, top, width and height. A window at -250 and 300 wide ends at 50, so it
  // moves left by 50 to -300. When it is larger than the area, the left or top edge wins.
  const TCase cases[] = {
      {"inside stays", Bounds(-900, 100, 300, 200), Bounds(-900, 100, 300, 200)},
      {"touching every edge stays", Bounds(-1024, 0, 1024, 728), Bounds(-1024, 0, 1024, 728)},
      {"past the right edge", Bounds(-250, 100, 300, 200), Bounds(-300, 100, 300, 200)},
      {"past the bottom edge", Bounds(-900, 600, 300, 200), Bounds(-900, 528, 300, 200)},
      {"past the left edge", Bounds(-1100, 100, 300, 200), Bounds(-1024, 100, 300, 200)},
      {"past the top edge", Bounds(-900, -30, 300, 200), Bounds(-900, 0, 300, 200)},
      {"past the right and bottom edges", Bounds(-59, 700, 300, 200), Bounds(-300, 528, 300, 200)},
      {"wholly beyond the right edge", Bounds(500, 100, 300, 200), Bounds(-300, 100, 300, 200)},
      {"wider: its left edge on the area's", Bounds(-1200, 100, 1100, 200), Bounds(-1024, 100, 1100, 200)},
      {"wider, starting inside", Bounds(-500, 100, 1100, 200), Bounds(-1024, 100, 1100, 200)},
      {"taller: its top edge on the area's", Bounds(-900, 400, 300, 800), Bounds(-900, 0, 300, 800)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeptInWorkArea(c.bounds, kWorkArea), c.expected);
  }
}

}  // namespace
