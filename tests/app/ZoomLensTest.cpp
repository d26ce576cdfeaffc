#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
// Two monitors side by side, the second one left of the primary: the virtual screen starts
// at a negative x.
constexpr TRect kScreen{-1920, 0, 1280, 1024};
// One monitor, as the test display has.
constexpr TRect kXvfb{0, 0, 1280, 1024};

}  // namespace

TEST(ZoomLensTest, SourceAndFrameFollowZoomAndArea) {
  const TPoint sample{-300, 40};  // negative coordinates occur on multi-monitor desktops
  for (const TLensCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Zoom << "x, area " << c.Area);
    const TZoomLensGeometry g = ZoomLensGeometry(kLens, sample, c.Zoom, c.Area, kScreen);
    EXPECT_EQ(g.Inner, (TRect{1, 1, 150, 150}));
    EXPECT_EQ(g.CentreX, 75);
    EXPECT_EQ(g.CentreY, 75);
    EXPECT_EQ(g.Source, (TRect{sample.X + c.SourceLeft, sample.Y + c.SourceLeft, sample.X + c.SourceRight,
                               sample.Y + c.SourceRight}));
    EXPECT_EQ(g.Copied, g.Source) << "all of it is on the screen";
    EXPECT_EQ(g.CopiedTo, g.Inner);
    ASSERT_TRUE(g.HasFrame);
    EXPECT_EQ(g.Frame, (TRect{c.FrameLeft, c.FrameLeft, c.FrameRight, c.FrameRight}));
  }
}

TEST(ZoomLensTest, OnePixelOrNoAreaDrawsNoFrameAndNoZoomNoSource) {
  const TPoint sample{10, 20};
  EXPECT_FALSE(ZoomLensGeometry(kLens, sample, 9, 1, kScreen).HasFrame);
  EXPECT_FALSE(ZoomLensGeometry(kLens, sample, 9, 0, kScreen).HasFrame);
  const TZoomLensGeometry disabled = ZoomLensGeometry(kLens, sample, 0, 7, kScreen);
  EXPECT_FALSE(disabled.HasFrame);
  EXPECT_EQ(disabled.Source, TRect{});
  EXPECT_EQ(disabled.Copied, TRect{});
}

TEST(ZoomLensTest, ScaledLensKeepsTheCentreInTheMiddle) {
  // 151 design units at 96 pixels per inch: 100 x 100, inner 98 x 98.
  const TZoomLensGeometry g = ZoomLensGeometry({0, 0, 100, 100}, {100, 100}, 3, 1, kScreen);
  EXPECT_EQ(g.CentreX, 49);  // (98 - 1) div 2 + 1
  // halfW = 98 / 3 / 2 = 16.33: floor 16 to the left, ceil 17 to the right.
  EXPECT_EQ(g.Source, (TRect{84, 84, 117, 117}));
}

// Near the screen's edges only the part of the source that is on the screen is copied, into
// the part of the lens that the whole source gives it: an offset of k source pixels lands
// k * inner / source lens pixels in, to the nearest.
TEST(ZoomLensTest, APartlyOffScreenSourceIsCopiedIntoTheMatchingPartOfTheLens) {
  struct TClipCase {
    const char* Name;
    TRect Client;
    TPoint Sample;
    int Zoom;
    TRect Screen;
    TRect Copied, CopiedTo;
  };
  const TClipCase cases[] = {
      // 15x: source X-4..X+5, 9 pixels over 149; 4 * 149 / 9 = 66.2, 5 * 149 / 9 = 82.8.
      {"15x, top-left corner", kLens, {0, 0}, 15, kXvfb, {0, 0, 5, 5}, {67, 67, 150, 150}},
      {"15x, top-right corner", kLens, {1279, 0}, 15, kXvfb, {1275, 0, 1280, 5}, {1, 67, 84, 150}},
      {"15x, bottom-left corner", kLens, {0, 1023}, 15, kXvfb, {0, 1019, 5, 1024}, {67, 1, 150, 84}},
      {"15x, bottom-right corner", kLens, {1279, 1023}, 15, kXvfb, {1275, 1019, 1280, 1024}, {1, 1, 84, 84}},
      // 2 * 149 / 9 = 33.1; 3 * 149 / 9 = 49.7.
      {"15x, two pixels in", kLens, {2, 2}, 15, kXvfb, {0, 0, 7, 7}, {34, 34, 150, 150}},
      {"15x, left edge", kLens, {1, 500}, 15, kXvfb, {0, 496, 6, 505}, {51, 1, 150, 150}},
      // 9x: X-8..X+9, 17 over 149; 8 * 149 / 17 = 70.1, 9 * 149 / 17 = 78.9.
      {"9x, top-left corner", kLens, {0, 0}, 9, kXvfb, {0, 0, 9, 9}, {71, 71, 150, 150}},
      {"9x, bottom-right corner", kLens, {1279, 1023}, 9, kXvfb, {1271, 1015, 1280, 1024}, {1, 1, 80, 80}},
      // 3x: X-24..X+25, 49 over 149; 24 * 149 / 49 = 72.98, 25 * 149 / 49 = 76.02.
      {"3x, top-left corner", kLens, {0, 0}, 3, kXvfb, {0, 0, 25, 25}, {74, 74, 150, 150}},
      {"3x, bottom-right corner", kLens, {1279, 1023}, 3, kXvfb, {1255, 999, 1280, 1024}, {1, 1, 77, 77}},
      {"15x, left edge of a monitor left of the primary",
       kLens,
       {-1920, 300},
       15,
       kScreen,
       {-1920, 296, -1915, 305},
       {67, 1, 150, 150}},
      // 98 x 58 inside at 9x: X-5..X+6 (11) and Y-3..Y+4 (7); 4 * 98 / 11 = 35.6, 2 * 58 / 7 = 16.6.
      {"9x, a lens wider than high", {0, 0, 100, 60}, {1, 1}, 9, kXvfb, {0, 0, 7, 5}, {37, 18, 99, 59}},
      {"wholly off the screen", kLens, {5000, 5000}, 15, kXvfb, {}, {}},
  };
  for (const TClipCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TZoomLensGeometry g = ZoomLensGeometry(c.Client, c.Sample, c.Zoom, 1, c.Screen);
    EXPECT_EQ(g.Copied, c.Copied);
    EXPECT_EQ(g.CopiedTo, c.CopiedTo);
  }
}

// Wherever the sampled point is on the screen, the lens keeps the scale of the whole source
// and the cross-hair stays on the sampled pixel.
TEST(ZoomLensTest, AtTheScreensEdgesTheSampledPixelStaysUnderTheCrossHair) {
  std::vector<int> xs, ys;
  for (int i = 0; i < 30; ++i) {
    xs.insert(xs.end(), {i, kXvfb.Right - 1 - i});
    ys.insert(ys.end(), {i, kXvfb.Bottom - 1 - i});
  }
  for (int zoom : {3, 9, 15}) {
    for (int x : xs) {
      for (int y : ys) {
        SCOPED_TRACE(testing::Message() << zoom << "x at " << x << ", " << y);
        const TZoomLensGeometry g = ZoomLensGeometry(kLens, {x, y}, zoom, 1, kXvfb);
        const TRect& from = g.Copied;
        const TRect& to = g.CopiedTo;
        ASSERT_TRUE(from.Left >= std::max(g.Source.Left, 0) && from.Right <= std::min(g.Source.Right, 1280) &&
                    from.Top >= std::max(g.Source.Top, 0) && from.Bottom <= std::min(g.Source.Bottom, 1024) &&
                    from.Width() > 0 && from.Height() > 0);
        ASSERT_TRUE(to.Left >= g.Inner.Left && to.Right <= g.Inner.Right && to.Top >= g.Inner.Top &&
                    to.Bottom <= g.Inner.Bottom);
        // 149 lens pixels for the whole source: the copied part within a pixel of its share.
        const double scale = 149.0 / g.Source.Width();
        EXPECT_NEAR(to.Width(), from.Width() * scale, 1.0);
        EXPECT_NEAR(to.Height(), from.Height() * scale, 1.0);
        // Stretched as the copy stretches it, the sampled pixel covers the cross-hair.
        const double scaleX = static_cast<double>(to.Width()) / from.Width();
        const double scaleY = static_cast<double>(to.Height()) / from.Height();
        EXPECT_LE(to.Left + (x - from.Left) * scaleX, g.CentreX + 0.5);
        EXPECT_GE(to.Left + (x - from.Left + 1) * scaleX, g.CentreX + 0.5);
        EXPECT_LE(to.Top + (y - from.Top) * scaleY, g.CentreY + 0.5);
        EXPECT_GE(to.Top + (y - from.Top + 1) * scaleY, g.CentreY + 0.5);
      }
    }
  }
}
