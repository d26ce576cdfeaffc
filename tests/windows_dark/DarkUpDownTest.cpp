// The dark up-down control on real windows: made after dark mode hooked the class, it
// paints a dark face, two frames per button and light arrows; made before, it keeps the
// procedure it was made with. Runs in a process of its own, so that the window made first
// really comes before the hook.
#include <windows.h>
// commctrl.h needs the definitions of windows.h first.
#include <commctrl.h>
#include <gtest/gtest.h>

#include "DarkTestSupport.h"
#include "theme/DarkUpDown.h"

namespace {

constexpr COLORREF kFace = RGB(53, 53, 53), kFrame = RGB(38, 38, 38), kInner = RGB(92, 92, 92);
constexpr COLORREF kArrow = RGB(255, 255, 255), kGreyArrow = RGB(160, 160, 160);

class TUpDown {
 public:
  TUpDown(int x, int width, int height, DWORD style)
      : FWindow(CreateWindowExW(WS_EX_TOOLWINDOW, UPDOWN_CLASSW, nullptr, WS_POPUP | style, x, 40, width,
                                height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)),
        FWidth(width),
        FHeight(height) {}
  ~TUpDown() { DestroyWindow(FWindow); }
  TUpDown(const TUpDown&) = delete;
  TUpDown& operator=(const TUpDown&) = delete;

  HWND Window() const { return FWindow; }
  // Sized once made: Wine's control gives itself a width of its own when it is created.
  void Show() {
    SetWindowPos(FWindow, nullptr, 0, 0, FWidth, FHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(FWindow);
  }
  // Read from the window's own device context.
  COLORREF Pixel(int x, int y) const {
    HDC dc = GetDC(FWindow);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(FWindow, dc);
    return color;
  }
  bool UsesDarkProcedure() const {
    return GetWindowLongPtrA(FWindow, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&DarkUpDownWndProc);
  }

 private:
  HWND FWindow;
  int FWidth, FHeight;
};

TEST(DarkUpDownTest, MadeAfterTheHookDrawsDarkAndMadeBeforeKeepsItsProcedure) {
  Application().Initialize();
  TUpDown before(300, 17, 22, 0);
  ASSERT_NE(before.Window(), nullptr);
  AppliedDarkMode();
  ASSERT_NE(OldUpDownWndProc, nullptr);

  TUpDown vertical(40, 17, 22, 0);
  TUpDown disabled(100, 17, 22, WS_DISABLED);
  TUpDown horizontal(160, 34, 17, UDS_HORZ);
  for (TUpDown* upDown : {&before, &vertical, &disabled, &horizontal}) upDown->Show();
  EXPECT_FALSE(before.UsesDarkProcedure());
  EXPECT_TRUE(vertical.UsesDarkProcedure());
  EXPECT_TRUE(horizontal.UsesDarkProcedure());
  RECT client{};
  GetClientRect(vertical.Window(), &client);
  ASSERT_EQ(client.right, 17);
  ASSERT_EQ(client.bottom, 22);
  ASSERT_TRUE(WaitFor([&] { return vertical.Pixel(2, 5) == kFace; }));
  EXPECT_NE(before.Pixel(2, 5), kFace) << "the system's own look";

  // 17 x 22: buttons (0,0)-(17,11) and (0,11)-(17,22), each with a frame and an inner frame.
  EXPECT_EQ(vertical.Pixel(8, 0), kFrame);
  EXPECT_EQ(vertical.Pixel(8, 1), kInner);
  EXPECT_EQ(vertical.Pixel(0, 5), kFrame);
  EXPECT_EQ(vertical.Pixel(8, 11), kFrame);
  EXPECT_EQ(vertical.Pixel(8, 12), kInner);
  EXPECT_EQ(vertical.Pixel(8, 21), kFrame);
  EXPECT_EQ(vertical.Pixel(0, 0), kFace) << "rounded corner";
  // The up arrow: rows of 7, 5, 3 and 1 pixels from y 6 up, starting at x 5.
  for (int x = 5; x <= 11; ++x) EXPECT_EQ(vertical.Pixel(x, 6), kArrow) << x;
  EXPECT_EQ(vertical.Pixel(4, 6), kFace);
  EXPECT_EQ(vertical.Pixel(12, 6), kFace);
  EXPECT_EQ(vertical.Pixel(6, 5), kArrow);
  EXPECT_EQ(vertical.Pixel(5, 5), kFace);
  EXPECT_EQ(vertical.Pixel(8, 3), kArrow);
  EXPECT_EQ(vertical.Pixel(7, 3), kFace);
  // The down arrow of the lower button: 7 pixels at y 14 down to the tip at y 17.
  for (int x = 5; x <= 11; ++x) EXPECT_EQ(vertical.Pixel(x, 14), kArrow) << x;
  EXPECT_EQ(vertical.Pixel(8, 17), kArrow);
  EXPECT_EQ(vertical.Pixel(8, 18), kFace);

  ASSERT_TRUE(WaitFor([&] { return disabled.Pixel(8, 6) != CLR_INVALID && disabled.Pixel(2, 5) == kFace; }));
  EXPECT_EQ(disabled.Pixel(8, 6), kGreyArrow);
  EXPECT_EQ(disabled.Pixel(8, 3), kGreyArrow);

  // 34 x 17 side by side: a left arrow (base at x 8, y 5 to 10) and a right arrow (base at
  // x 23); a vertical base's tip column has no length.
  ASSERT_TRUE(WaitFor([&] { return horizontal.Pixel(2, 2) == kFace; }));
  EXPECT_EQ(horizontal.Pixel(16, 8), kFrame) << "the left button's right edge";
  EXPECT_EQ(horizontal.Pixel(17, 8), kFrame) << "the right button's left edge";
  for (int y = 5; y <= 10; ++y) EXPECT_EQ(horizontal.Pixel(8, y), kArrow) << y;
  EXPECT_EQ(horizontal.Pixel(8, 11), kFace);
  EXPECT_EQ(horizontal.Pixel(6, 7), kArrow);
  EXPECT_EQ(horizontal.Pixel(5, 8), kFace);
  for (int y = 5; y <= 10; ++y) EXPECT_EQ(horizontal.Pixel(23, y), kArrow) << y;
  EXPECT_EQ(horizontal.Pixel(25, 7), kArrow);
  EXPECT_EQ(horizontal.Pixel(26, 8), kFace);
}

}  // namespace
