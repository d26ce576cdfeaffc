// The colour wheel window: segment colours read back from its off-screen drawing and from
// the screen, its caption, the segment count rule and several windows at once.
#include <windows.h>

#include <vector>

#include "ToolsTestSupport.h"
#include "toolkit/BitmapCanvas.h"
#include "tools/WheelsForm.h"
#include "tools/model/WheelGeometry.h"

namespace {

using namespace ToolsTest;

using WheelsFormTest = ToolWindowTest;

constexpr TColor kRed = 0x0000FF, kYellow = 0x00FFFF, kGreen = 0x00FF00, kCyan = 0xFFFF00, kBlue = 0xFF0000,
                 kMagenta = 0xFF00FF, kGrey = 0x808080, kBackground = 0xFFFFFF;

TColor HueColor(double hue) { return ColorFromRGB(HSVToRGB({hue, 100, 100})); }

// The colour in the middle of segment index (1 = the top), halfway between hub and rim.
TPoint SegmentPoint(TPoint centre, int radius, int index, int count) {
  return WheelPoint(centre, (radius + WheelHubRadius(radius)) / 2.0, WheelSegmentMidAngle(index, count));
}

TEST_F(WheelsFormTest, SegmentColoursOfTheOffScreenDrawing) {
  struct TCase {
    const char* Name;
    TWheelType Type;
    int Count;
    std::vector<std::pair<int, TColor>> Segments;  // segment number, colour
  };
  const TCase cases[] = {
      {"RGB 6", wtRGB, 6, {{1, kRed}, {2, kYellow}, {3, kGreen}, {4, kCyan}, {5, kBlue}, {6, kMagenta}}},
      {"RYB 6",
       wtRYB,
       6,
       {{1, kRed}, {2, HueColor(30)}, {3, kYellow}, {4, kGreen}, {5, kBlue}, {6, kMagenta}}},
      {"RGB 54", wtRGB, 54, {{1, kRed}, {19, kGreen}, {28, kCyan}, {37, kBlue}}},
      {"RGB 18",
       wtRGB,
       18,
       {{1, kRed}, {4, HueColor(60)}, {7, kGreen}, {10, kCyan}, {13, kBlue}, {16, HueColor(300)}}},
  };
  const TRect client{0, 0, 400, 360};  // radius 120, hub 60
  const TPoint centre = RectCenter(client);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TfmWheels wheel(kRed, c.Count, c.Type);
    TBitmapCanvas canvas(client.Width(), client.Height());
    canvas.FillRect(client, kBackground);
    wheel.DrawWheel(canvas, client);
    for (auto [index, color] : c.Segments) {
      TPoint p = SegmentPoint(centre, 120, index, c.Count);
      EXPECT_EQ(canvas.Pixel(p.X, p.Y), color) << "segment " << index;
    }
    EXPECT_EQ(canvas.Pixel(centre.X, centre.Y), kGrey) << "hub";
    EXPECT_EQ(canvas.Pixel(centre.X + 55, centre.Y), kGrey) << "hub edge";
    // Outside the rim, off the lines: the background is left alone.
    EXPECT_EQ(canvas.Pixel(centre.X + 135, centre.Y - 10), kBackground);
    EXPECT_EQ(canvas.Pixel(5, 5), kBackground);
    // The axis beyond the rim.
    EXPECT_EQ(canvas.Pixel(centre.X, centre.Y + 130), clBlack);
  }
}

TEST_F(WheelsFormTest, EverySegmentIsFilledWithItsOwnColour) {
  // The colours themselves are checked in the model's tests; here no fill may leak into a
  // neighbour, for any count the menu offers and an unsaturated colour.
  const TRect client{0, 0, 360, 360};
  const TPoint centre = RectCenter(client);
  const TColor picked = 0x4080C0;
  for (TWheelType type : {wtRGB, wtRYB}) {
    for (int count : {6, 18, 36, 54}) {
      SCOPED_TRACE(count);
      TfmWheels wheel(picked, count, type);
      TBitmapCanvas canvas(client.Width(), client.Height());
      canvas.FillRect(client, kBackground);
      wheel.DrawWheel(canvas, client);
      const std::vector<TColor> colors = WheelSegmentColors(RGBFromColor(picked), count, type);
      for (int i = 1; i <= count; ++i) {
        TPoint p = SegmentPoint(centre, 120, i, count);
        EXPECT_EQ(canvas.Pixel(p.X, p.Y), colors[i - 1]) << "segment " << i;
      }
    }
  }
}

TEST_F(WheelsFormTest, ScreenShowsTheSameSegments) {
  TfmWheels* wheel = TfmWheels::ShowWheel(kRed, 6, wtRGB, FMain.get());
  ASSERT_NE(wheel, nullptr);
  HWND box = wheel->pbWheels->Handle();
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(box) != FALSE; }));
  UpdateWindow(box);
  PumpToolMessages();
  RECT client{};
  GetClientRect(box, &client);
  const TPoint centre = RectCenter({0, 0, client.right, client.bottom});
  const int radius = WheelRadius(client.bottom);
  ASSERT_GT(radius, 60);
  const TColor expected[] = {kRed, kYellow, kGreen, kCyan, kBlue, kMagenta};
  HDC dc = GetDC(box);
  for (int i = 1; i <= 6; ++i) {
    TPoint p = SegmentPoint(centre, radius, i, 6);
    EXPECT_EQ(GetPixel(dc, p.X, p.Y) & 0xFFFFFF, expected[i - 1]) << "segment " << i;
  }
  ReleaseDC(box, dc);
  EXPECT_EQ(wheel->Caption(), "RGB Colour Wheel");
  wheel->Close();
  PumpToolMessages();
}

TEST_F(WheelsFormTest, TwoWheelsStayOpenAndClosingOneFreesOnlyIt) {
  TfmWheels* rgb = TfmWheels::ShowWheel(0x3366CC, 18, wtRGB, FMain.get());
  TfmWheels* ryb = TfmWheels::ShowWheel(0x3366CC, 36, wtRYB, FMain.get());
  ASSERT_NE(rgb, nullptr);
  ASSERT_NE(ryb, nullptr);
  HWND first = rgb->Handle(), second = ryb->Handle();
  PumpToolMessages();
  EXPECT_TRUE(IsWindowVisible(first));
  EXPECT_TRUE(IsWindowVisible(second));
  EXPECT_EQ(ryb->Caption(), "RYB Colour Wheel");
  EXPECT_EQ(GetWindow(first, GW_OWNER), FMain->Handle()) << "stays above the main window";
  rgb->Close();
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(first); }));
  EXPECT_TRUE(IsWindowVisible(second));
  ryb->Close();
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(second); }));
}

TEST_F(WheelsFormTest, NoUsableCountGivesTheDefault) {
  for (int count : {0, -1}) {
    TfmWheels wheel(kRed, count, wtRGB);
    EXPECT_EQ(wheel.NumColors(), 18);
  }
  TfmWheels one(kRed, 1, wtRYB);
  EXPECT_EQ(one.NumColors(), 1);
  // A single segment is the whole disc in the picked colour.
  TBitmapCanvas canvas(300, 300);
  canvas.FillRect({0, 0, 300, 300}, kBackground);
  one.DrawWheel(canvas, {0, 0, 300, 300});
  EXPECT_EQ(canvas.Pixel(150, 150 + 70), kRed);
  EXPECT_EQ(canvas.Pixel(150 - 70, 150), kRed);
}

}  // namespace
