// Layouts are designed at 144 pixels per inch and scaled to the window's resolution.
#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"
#include "toolkit/PaintBox.h"

TEST(ScaleTest, DesignValuesAt144BecomeTwoThirdsAt96RoundedToNearest) {
  TForm96 form;
  struct {
    int Design, Expected;
  } const cases[] = {{144, 96}, {600, 400}, {660, 440}, {151, 101}, {10, 7},
                     {7, 5},    {1, 1},     {0, 0},     {-10, -7}};
  // Scale multiplies by 96/144 and rounds to the nearest integer: 151 gives 100.67, so 101, and
  // -10 gives -6.67, so -7 and not a truncated -6.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Design);
    EXPECT_EQ(form.Scale(c.Design), c.Expected);
  }
}

TEST(ScaleTest, FormAndControlWindowsGetTheirScaledSizes) {
  Application().Initialize();
  TForm96 form(ClientArgs(600, 660));
  TControlArgs swatch;
  swatch.Name = "pbColor";
  swatch.Left = 10, swatch.Top = 7, swatch.Width = 144, swatch.Height = 76;
  TPaintBox paintBox(&form, swatch);
  form.Handle();
  RECT client{};
  GetClientRect(form.Handle(), &client);
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 440);
  // Position and size are scaled one by one: 76 becomes 50.67, so 51, and the bottom is 5 + 51 =
  // 56. Scaling the bottom edge 83 directly would give 55.
  EXPECT_EQ(paintBox.BoundsRect(), (TRect{7, 5, 7 + 96, 5 + 51}));
}

TEST(ScaleTest, AFormUsesItsWindowsResolution) {
  Application().Initialize();
  TForm form(ClientArgs(600, 660));
  form.Handle();
  // The resolution depends on the machine, so the expected size is worked out from what the form
  // reports.
  int dpi = form.PixelsPerInch();
  RECT client{};
  GetClientRect(form.Handle(), &client);
  EXPECT_EQ(client.right, MulDiv(600, dpi, 144));
  EXPECT_EQ(client.bottom, MulDiv(660, dpi, 144));
}
