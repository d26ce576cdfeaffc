// Where a click lands, as mouse-click capture sees it: two shown forms of the program, one
// of them the active form of the press, a window of the program that is no form, and the
// desktop around them.
#include <gtest/gtest.h>
#include <windows.h>

#include "../toolkit/ToolkitTestSupport.h"
#include "app/ClickPlace.h"
#include "toolkit/Button.h"
#include "toolkit/PaintBox.h"

namespace {

// A form with a paint box on its left and a button on its right, shown at a fixed place.
struct TShownForm {
  TShownForm(int left, const char* caption)
      : Form(ClientArgs(300, 150, caption)), Box(&Form, BoxArgs()), Button(&Form, ButtonArgs()) {
    Form.Show();
    SetWindowPos(Form.Handle(), HWND_TOP, left, 100, 0, 0, SWP_NOSIZE);
  }
  static TControlArgs BoxArgs() {
    TControlArgs args;
    args.Name = "pbBox";
    args.Left = 10, args.Top = 10, args.Width = 100, args.Height = 100;
    return args;
  }
  static TButtonArgs ButtonArgs() {
    TButtonArgs args;
    args.Name = "btnButton";
    args.Text = "Button";
    args.Left = 150, args.Top = 10, args.Width = 120, args.Height = 40;
    return args;
  }
  // A client point of a window on the screen.
  static POINT At(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
  }
  POINT OnBox() const { return At(Box.WindowHandle(), 5, 5); }
  POINT OnButton() const { return At(Button.WindowHandle(), 5, 5); }
  POINT OnBackground() const { return At(Form.WindowHandle(), 10, 90); }  // below the box, in design units

  TForm96 Form;
  TPaintBox Box;
  TButton Button;
};

class ClickPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override { Application().Initialize(); }
  void TearDown() override { Application().SetMainForm(nullptr); }
};

TEST_F(ClickPlaceTest, TheWindowUnderThePointAgainstTheActiveForm) {
  TShownForm main(60, "Main");
  TShownForm tool(420, "Tool");
  SetForegroundWindow(tool.Form.Handle());
  ASSERT_TRUE(WaitFor([&] { return Application().ActiveForm() == &tool.Form; }))
      << "the tool form is not active";
  // Like a drop-down list: a top-level window of the program that no form owns.
  HWND popup = CreateWindowExW(WS_EX_TOOLWINDOW, L"EDIT", L"", WS_POPUP | WS_VISIBLE, 800, 100, 100, 100,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  PumpMessages();

  struct TCase {
    const char* Name;
    POINT Point;
    TClickPlace Expected;
  };
  const TCase cases[] = {
      {"paint box of the other form", main.OnBox(), TClickPlace::OtherForm},
      {"button of the other form", main.OnButton(), TClickPlace::OtherForm},
      {"background of the other form", main.OnBackground(), TClickPlace::OtherForm},
      {"paint box of the active form", tool.OnBox(), TClickPlace::ActiveFormPaintBox},
      {"button of the active form", tool.OnButton(), TClickPlace::ActiveFormOtherPart},
      {"background of the active form", tool.OnBackground(), TClickPlace::ActiveFormOtherPart},
      {"a window of the program that is no form", {850, 150}, TClickPlace::NoForm},
      {"the desktop", {1200, 900}, TClickPlace::OtherProgram},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ClickPlaceAt(c.Point, &tool.Form), c.Expected);
  }

  // Behind a modal window: the form is disabled, its paint box included.
  EnableWindow(main.Form.Handle(), FALSE);
  EXPECT_EQ(ClickPlaceAt(main.OnBox(), &tool.Form), TClickPlace::FormBehindModal);
  EnableWindow(main.Form.Handle(), TRUE);
  DestroyWindow(popup);
}

}  // namespace
