// The wheel's centre, radius and hub, and points on its rays.
#include <gtest/gtest.h>

#include "tools/model/WheelGeometry.h"

namespace {

// Checks the whole-pixel layout of the wheel: centre, radius, hub, points on rays and the middle
// angle of a segment. Angles are in degrees, counter-clockwise from the right.
TEST(WheelGeometryTest, RectCenterTruncatesHalves) {
  struct TCase {
    const char* Name;
    TRect Rect;
    TPoint Expected;
  };
  // Halves go toward zero: 47 / 2 gives 23, and -5 / 2 gives -2, not -3.
  const TCase cases[] = {
      {"even", {0, 0, 554, 554}, {277, 277}},
      {"odd", {0, 0, 5, 7}, {2, 3}},
      {"offset", {10, 20, 15, 27}, {12, 23}},
      {"inverted", {0, 0, -5, -7}, {-2, -3}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(RectCenter(c.Rect), c.Expected);
  }
}

// The radius is a third of the height, rounded down: 362 gives 120. The hub does not grow past 60
// between radius 120 and 200.
TEST(WheelGeometryTest, RadiusAndHub) {
  struct TCase {
    int ClientHeight, Radius, Hub;
  };
  for (TCase c : {TCase{360, 120, 60}, TCase{300, 100, 40}, TCase{362, 120, 60}, TCase{600, 200, 60}}) {
    SCOPED_TRACE(c.ClientHeight);
    EXPECT_EQ(WheelRadius(c.ClientHeight), c.Radius);
    EXPECT_EQ(WheelHubRadius(c.Radius), c.Hub);
  }
}

TEST(WheelGeometryTest, PointsCountCounterClockwiseWithYDown) {
  struct TCase {
    double Distance, Angle;
    TPoint Expected;
  };
  // At 210 degrees and distance 20, x is 100 - 17.32, rounded to 83, and y is 100 + 10, since y
  // grows downward.
  const TCase cases[] = {
      {10, 0, {110, 100}},   {10, 90, {100, 90}},  {10, 180, {90, 100}},
      {10, 270, {100, 110}}, {20, 210, {83, 110}}, {20, 330, {117, 110}},
      {1.5, 0, {102, 100}},  {2.5, 0, {102, 100}},  // ties go to the even neighbour
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Angle);
    EXPECT_EQ(WheelPoint({100, 100}, c.Distance, c.Angle), c.Expected);
  }
}

TEST(WheelGeometryTest, SegmentMidAngles) {
  EXPECT_DOUBLE_EQ(WheelSegmentMidAngle(1, 6), 90);
  EXPECT_DOUBLE_EQ(WheelSegmentMidAngle(4, 6), 270);  // the complement at the bottom
  EXPECT_DOUBLE_EQ(WheelSegmentMidAngle(3, 6), 210);  // triads on the 210 and 330 degree lines
  EXPECT_DOUBLE_EQ(WheelSegmentMidAngle(5, 6), 330);
  // 90 + 27 * 360 / 54 is 270, but 360 / 54 has no exact binary value, hence the tolerance.
  EXPECT_NEAR(WheelSegmentMidAngle(28, 54), 270, 1e-9);
}

}  // namespace
