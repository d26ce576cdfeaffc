// The drawing calls the paint handlers rely on: a clear brush leaves the inside alone,
// lines stop before their end point, text has no background of its own.
#include <gtest/gtest.h>

#include "toolkit/BitmapCanvas.h"
#include "toolkit/Font.h"
#include "toolkit/SystemColors.h"

TEST(CanvasTest, RectangleWithoutBrushDrawsOnlyItsFrame) {
  TBitmapCanvas canvas(10, 10);
  canvas.FillRect({0, 0, 10, 10}, 0x123456);
  // The rectangle is half-open: {1, 1, 9, 9} covers pixels 1 to 8 in both directions, so the
  // frame's last corner is (8, 8) and (9, 9) still shows the fill.
  canvas.Rectangle({1, 1, 9, 9}, 0x0000FF, clNone);
  EXPECT_EQ(canvas.Pixel(1, 1), 0x0000FFu);
  EXPECT_EQ(canvas.Pixel(8, 8), 0x0000FFu) << "right and bottom edges are inside the rectangle";
  EXPECT_EQ(canvas.Pixel(9, 9), 0x123456u);
  EXPECT_EQ(canvas.Pixel(5, 5), 0x123456u);
  // With a real brush colour the same inside pixel must change. clBtnFace is a system colour, so
  // the expected value is asked for at run time.
  canvas.Rectangle({1, 1, 9, 9}, 0, clBtnFace);
  EXPECT_EQ(canvas.Pixel(5, 5), static_cast<TColor>(GetSysColor(COLOR_BTNFACE)));
}

TEST(CanvasTest, LineStopsBeforeItsEndPoint) {
  TBitmapCanvas canvas(10, 3);
  canvas.FillRect({0, 0, 10, 3}, 0xFFFFFF);
  canvas.Line({0, 1}, {5, 1}, 0x0000FF);
  EXPECT_EQ(canvas.Pixel(0, 1), 0x0000FFu);
  // From x = 0 to x = 5 the line sets five pixels, 0 to 4.
  EXPECT_EQ(canvas.Pixel(4, 1), 0x0000FFu);
  EXPECT_EQ(canvas.Pixel(5, 1), 0xFFFFFFu);
}

TEST(CanvasTest, TextIsDrawnOnATransparentBackground) {
  TBitmapCanvas canvas(60, 30);
  canvas.FillRect({0, 0, 60, 30}, 0x00FF00);
  TFontHandle font = CreateFontHandle(TFont{}, 96);
  TSize size = canvas.TextExtent("Wg", font.Get());
  EXPECT_GT(size.Width, 0);
  EXPECT_GT(size.Height, 0);
  canvas.TextOut(2, 2, "Wg", font.Get(), 0x000000);
  int green = 0, black = 0;
  // Only exact green and exact black are counted, so smoothed edge pixels fall into neither sum. A
  // text background in another colour would take the green away.
  for (int y = 2; y < 2 + size.Height; ++y)
    for (int x = 2; x < 2 + size.Width; ++x) {
      TColor p = canvas.Pixel(x, y);
      green += p == 0x00FF00u;
      black += p == 0x000000u;
    }
  EXPECT_GT(black, 0);
  EXPECT_GT(green, black) << "the cells around the letters keep the background";
}
