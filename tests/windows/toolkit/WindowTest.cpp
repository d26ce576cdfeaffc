// The toolkit's objects get their windows' messages through the window procedure slot, and
// share the window with comctl32 subclasses installed before or after them; windows still
// find their objects while the program's statics are destroyed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "ToolkitTestSupport.h"
// After <windows.h>, which the support header brings.
#include <commctrl.h>

#include "toolkit/ListBox.h"

namespace {

// Counts what a comctl32 subclass sees of one window.
struct TForeignSubclass {
  int KeyDowns = 0;
  bool SawDestroy = false;
  bool RemoveOnDestroy = true;

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR data) {
    auto* self = reinterpret_cast<TForeignSubclass*>(data);
    if (message == WM_KEYDOWN) ++self->KeyDowns;
    if (message == WM_NCDESTROY) {
      self->SawDestroy = true;
      if (self->RemoveOnDestroy) RemoveWindowSubclass(window, &Proc, id);
    }
    return DefSubclassProc(window, message, wParam, lParam);
  }
  void Install(HWND window) { SetWindowSubclass(window, &Proc, 7, reinterpret_cast<DWORD_PTR>(this)); }
  void Remove(HWND window) { RemoveWindowSubclass(window, &Proc, 7); }
};

TForeignSubclass* InstallAtCreation = nullptr;

HWND CreateWithSubclass(const TCreateControlParams& params) {
  HWND window = DefaultCreateControl(params);
  if (window && InstallAtCreation) InstallAtCreation->Install(window);
  return window;
}

// Made before main and destroyed after every function-local static, the toolkit's own
// included, as the application object's hidden window is destroyed at exit. When its window,
// once made, no longer finds its object then, the test program ends with exit code 1.
class TExitWindow : public TWindow {
 public:
  ~TExitWindow() override {
    HWND window = WindowHandle();
    if (!window) return;
    DestroyHandle();  // here, while the object's own procedure still handles the messages
    if (!FBoundAtDestroy || TWindow::FromHandle(window)) {
      std::fputs("a window destroyed at exit did not find its entry in the window table\n", stderr);
      std::fflush(stderr);
      std::_Exit(1);
    }
  }

 protected:
  void CreateHandle() override {
    TWindowArgs args;
    args.ClassName = L"TintwellExitTestWindow";
    args.Style = WS_POPUP;
    CreateRegistered(args);
  }
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCDESTROY) FBoundAtDestroy = TWindow::FromHandle(WindowHandle()) == this;
    return TWindow::WndProc(message, wParam, lParam);
  }

 private:
  bool FBoundAtDestroy = false;
};

TExitWindow ExitWindow;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Application().Initialize(); }
  void TearDown() override {
    SetCreateControlFunc(TControlKind::ListBox, nullptr);
    InstallAtCreation = nullptr;
  }

  static TListBoxArgs ListArgs() {
    TListBoxArgs args;
    args.Name = "lbDraw";
    args.Width = 264, args.Height = 197;
    return args;
  }

  static void FillList(TListBox& list) {
    for (int i = 0; i < 5; ++i) list.Add(std::to_string(i), static_cast<std::uint32_t>(i));
    list.SetItemIndex(0);
  }

  // A key that moves the selection: the list box's own procedure moves it, the toolkit
  // object turns that into OnClick.
  static void PressDown(TListBox& list) { SendMessageW(list.Handle(), WM_KEYDOWN, VK_DOWN, 0); }

  TForm96 Form{ClientArgs(600, 400)};
};

}  // namespace

TEST_F(WindowTest, AStockControlWorksWithAForeignSubclassAddedAfterOurs) {
  TListBox list(&Form, ListArgs());
  Form.Handle();
  FillList(list);
  TForeignSubclass foreign;
  foreign.Install(list.Handle());
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };

  PressDown(list);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(foreign.KeyDowns, 1);
  EXPECT_EQ(TWindow::FromHandle(list.Handle()), &list);

  // Theirs goes first: ours, below it, carries on.
  foreign.Remove(list.Handle());
  PressDown(list);
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(foreign.KeyDowns, 1);
}

TEST_F(WindowTest, AStockControlWorksWithAForeignSubclassAddedAtItsCreation) {
  TForeignSubclass foreign;
  InstallAtCreation = &foreign;
  SetCreateControlFunc(TControlKind::ListBox, &CreateWithSubclass);
  TListBox list(&Form, ListArgs());
  Form.Handle();
  FillList(list);
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };

  PressDown(list);
  PressDown(list);
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(foreign.KeyDowns, 2);
}

TEST_F(WindowTest, DestroyingAChainedWindowReachesEveryProcedureAndUnbindsTheObject) {
  for (bool foreignFirst : {false, true}) {
    SCOPED_TRACE(foreignFirst ? "foreign subclass first" : "ours first");
    TForeignSubclass foreign;
    if (foreignFirst) {
      InstallAtCreation = &foreign;
      SetCreateControlFunc(TControlKind::ListBox, &CreateWithSubclass);
    }
    HWND window = nullptr;
    {
      TListBox list(&Form, ListArgs());
      Form.Handle();
      window = list.Handle();
      if (!foreignFirst) foreign.Install(window);
      ASSERT_EQ(TWindow::FromHandle(window), &list);
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(foreign.SawDestroy);
    EXPECT_EQ(TWindow::FromHandle(window), nullptr);
    SetCreateControlFunc(TControlKind::ListBox, nullptr);
    InstallAtCreation = nullptr;
  }
}

TEST_F(WindowTest, AnExceptionInAStockControlsHandlerIsShownAndTheControlGoesOn) {
  TExceptionCapture capture;
  TListBox list(&Form, ListArgs());
  Form.Handle();
  FillList(list);
  TForeignSubclass foreign;
  foreign.Install(list.Handle());
  list.OnClick = [] { throw std::runtime_error("No such language: Klingon"); };
  PressDown(list);
  list.OnClick = nullptr;
  PressDown(list);
  EXPECT_EQ(capture.Messages, std::vector<std::string>{"No such language: Klingon"});
  EXPECT_EQ(list.ItemIndex(), 2);
}

// The check runs when the program ends (TExitWindow).
TEST_F(WindowTest, AWindowDestroyedAtExitStillFindsItsObject) {
  ASSERT_NE(ExitWindow.Handle(), nullptr);
  EXPECT_EQ(TWindow::FromHandle(ExitWindow.Handle()), &ExitWindow);
}
