#include <gtest/gtest.h>

#include "app/ZoomLens.h"

namespace {

// The lens at its design size of 151 x 151 around a sample point; the frame ranges are
// left..right (the same vertically), right exclusive.
struct TLensCase {
  int Zoom;
  int Area;
  int SourceLeft, SourceRight;  // relative to the sample point
  int FrameLeft, FrameRight;
};

constexpr TLensCase kCases[] = {
    {3, 3, -24, 25, 70, 81}, {3, 5, -24, 25, 67, 84}, {3, 7, -24, 25, 64, 87},
    {9, 3, -8, 9, 61, 90},   {9, 5, -8, 9, 53, 98},   {9, 7, -8, 9, 44, 107},
    {15, 3, -4, 5, 50, 101}, {15, 5, -4, 5, 33, 118}, {15, 7, -4, 5, 17, 134},
};

constexpr TRect kLens{0, 0, 151, 151};

}  // namespace

TEST(ZoomLensTest, SourceAndFrameFollowZoomAndArea) {
  const TPoint sample{-300, 40};  // negative coordinates occur on multi-monitor desktops
  for (const TLensCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Zoom << "x, area " << c.Area);
    const TZoomLensGeometry g = ZoomLensGeometry(kLens, sample, c.Zoom, c.Area);
    EXPECT_EQ(g.Inner, (TRect{1, 1, 150, 150}));
    EXPECT_EQ(g.CentreX, 75);
    EXPECT_EQ(g.CentreY, 75);
    EXPECT_EQ(g.Source, (TRect{sample.X + c.SourceLeft, sample.Y + c.SourceLeft, sample.X + c.SourceRight,
                               sample.Y + c.SourceRight}));
    ASSERT_TRUE(g.HasFrame);
    EXPECT_EQ(g.Frame, (TRect{c.FrameLeft, c.FrameLeft, c.FrameRight, c.FrameRight}));
  }
}

TEST(ZoomLensTest, OnePixelOrNoAreaDrawsNoFrameAndNoZoomNoSource) {
  const TPoint sample{10, 20};
  EXPECT_FALSE(ZoomLensGeometry(kLens, sample, 9, 1).HasFrame);
  EXPECT_FALSE(ZoomLensGeometry(kLens, sample, 9, 0).HasFrame);
  const TZoomLensGeometry disabled = ZoomLensGeometry(kLens, sample, 0, 7);
  EXPECT_FALSE(disabled.HasFrame);
  EXPECT_EQ(disabled.Source, TRect{});
}

TEST(ZoomLensTest, ScaledLensKeepsTheCentreInTheMiddle) {
  // 151 design units at 96 pixels per inch: 100 x 100, inner 98 x 98.
  const TZoomLensGeometry g = ZoomLensGeometry({0, 0, 100, 100}, {0, 0}, 3, 1);
  EXPECT_EQ(g.CentreX, 49);  // (98 - 1) div 2 + 1
  // halfW = 98 / 3 / 2 = 16.33: floor 16 to the left, ceil 17 to the right.
  EXPECT_EQ(g.Source, (TRect{-16, -16, 17, 17}));
}
