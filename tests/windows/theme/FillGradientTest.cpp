// The gradient of the dark header items, drawn by the system on a DIB section.
#include <gtest/gtest.h>

#include "DibSection.h"
#include "theme/FillGradient.h"

namespace {

int Red(TColor c) { return static_cast<int>(c & 0xFF); }

TEST(FillGradientTest, VerticalBlendFromTopToBottom) {
  TDibSection dib(10, 21);
  EXPECT_TRUE(FillGradient(dib.DC(), Grey(200), Grey(0), {0, 0, 10, 21}, GRADIENT_FILL_RECT_V));
  EXPECT_NEAR(Red(dib.Pixel(5, 0)), 200, 10);
  EXPECT_NEAR(Red(dib.Pixel(5, 10)), 100, 10);
  EXPECT_NEAR(Red(dib.Pixel(5, 20)), 0, 10);
  EXPECT_EQ(dib.Pixel(0, 10), dib.Pixel(9, 10)) << "rows are flat";
  TDibSection flat(4, 4);
  FillGradient(flat.DC(), Rgb(255, 255, 255), Rgb(255, 255, 255), {0, 0, 4, 4}, GRADIENT_FILL_RECT_V);
  EXPECT_EQ(flat.Count(Grey(255)), 16) << "255 becomes the full 16-bit channel";
}

}  // namespace
