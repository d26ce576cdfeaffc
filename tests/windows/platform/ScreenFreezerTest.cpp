// The freezer's messages, watched on a window of the test: their order and the repaint.
#include <gtest/gtest.h>

#include <vector>

#include "PlatformTestSupport.h"
#include "platform/windows/ScreenFreezer.h"

namespace {

// A visible window that records the WM_SETREDRAW flags it receives.
class TWatchedWindow {
 public:
  TWatchedWindow() {
    static const bool registered = [] {
      WNDCLASSEXW wc{};
      wc.cbSize = sizeof(wc);
      wc.lpfnWndProc = &TWatchedWindow::WindowProc;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.lpszClassName = L"TintwellTestWatched";
      return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;
    FHandle = CreateWindowExW(WS_EX_TOOLWINDOW, L"TintwellTestWatched", L"watched", WS_POPUP | WS_VISIBLE,
                              500, 300, 60, 40, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    PlatformTest::PumpUntil([] { return false; }, 50);
    ValidateRect(FHandle, nullptr);
  }
  ~TWatchedWindow() { DestroyWindow(FHandle); }

  HWND Handle() const { return FHandle; }
  std::vector<WPARAM> redraws;

  bool NeedsPaint() const {
    RECT update{};
    return GetUpdateRect(FHandle, &update, FALSE) != FALSE;
  }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<TWatchedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_SETREDRAW && self) self->redraws.push_back(wParam);
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HWND FHandle;
};

TEST(WinScreenFreezer, FreezeTwiceThenUnfreezeSendsEachMessageOnceAndRepaints) {
  TWatchedWindow window;
  OSWin::TScreenFreezer freezer(window.Handle());
  freezer.Freeze();
  freezer.Freeze();
  EXPECT_EQ(window.redraws, (std::vector<WPARAM>{0}));
  EXPECT_FALSE(window.NeedsPaint());
  freezer.Unfreeze();
  EXPECT_EQ(window.redraws, (std::vector<WPARAM>{0, 1}));
  // The repaint comes after redrawing is back on, or the invalidation would be lost.
  EXPECT_TRUE(window.NeedsPaint());
  EXPECT_TRUE(IsWindowVisible(window.Handle()));
}

TEST(WinScreenFreezer, NewFreezerSendsNothingUntilToggled) {
  TWatchedWindow window;
  OSWin::TScreenFreezer freezer(window.Handle());
  freezer.Unfreeze();
  EXPECT_TRUE(window.redraws.empty());
  freezer.Toggle();
  EXPECT_EQ(window.redraws, (std::vector<WPARAM>{0}));
  EXPECT_TRUE(freezer.Frozen());
}

TEST(WinScreenFreezer, ReleasingRestoresRedrawingOnlyWhenFrozen) {
  TWatchedWindow window;
  { OSWin::TScreenFreezer thawed(window.Handle()); }
  EXPECT_TRUE(window.redraws.empty());
  {
    OSWin::TScreenFreezer frozen(window.Handle());
    frozen.Freeze();
  }
  EXPECT_EQ(window.redraws, (std::vector<WPARAM>{0, 1}));
  EXPECT_TRUE(window.NeedsPaint());
}

// Wine's desktop window (in another process) shows no trace of WM_SETREDRAW, so the
// real desktop is checked only for what the user would notice: the calls return and the
// screen draws new windows afterwards.
TEST(WinScreenFreezer, DesktopFreezeAndThawLeaveTheScreenDrawing) {
  {
    OSWin::TScreenFreezer freezer;
    freezer.Freeze();
    freezer.Unfreeze();
    freezer.Freeze();
  }
  std::vector<std::uint32_t> pixels(16 * 16, PlatformTest::Rgb(10, 200, 30));
  PlatformTest::TPatternWindow pattern(600, 400, 16, 16, pixels);
  EXPECT_TRUE(pattern.WaitShown());
}

}  // namespace
