// A control's frame: the system's frame painting gets WM_NCPAINT where there is a frame or a
// scroll bar to paint, and never where the window is all client area.
#include <gtest/gtest.h>

#include <map>

#include "ToolkitTestSupport.h"
// After <windows.h>, which the support header brings.
#include <commctrl.h>

#include "toolkit/Edit.h"
#include "toolkit/Label.h"

namespace {

// WM_NCPAINT that reached the class's own procedure, by window: a subclass installed as the
// window is made sits below the toolkit's and sees only what the toolkit hands on.
std::map<HWND, int> NonClientPaints;

LRESULT CALLBACK CountNonClientPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR) {
  if (message == WM_NCPAINT) ++NonClientPaints[window];
  return DefSubclassProc(window, message, wParam, lParam);
}

HWND CreateCounted(const TCreateControlParams& params) {
  HWND window = DefaultCreateControl(params);
  if (window) SetWindowSubclass(window, &CountNonClientPaint, 1, 0);
  return window;
}

class ControlFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application().Initialize();
    SetCreateControlFunc(TControlKind::Edit, &CreateCounted);
    SetCreateControlFunc(TControlKind::Label, &CreateCounted);
    NonClientPaints.clear();
  }
  void TearDown() override {
    SetCreateControlFunc(TControlKind::Edit, nullptr);
    SetCreateControlFunc(TControlKind::Label, nullptr);
  }
};

}  // namespace

TEST_F(ControlFrameTest, OnlyAControlWithAFramePaintsItsNonClientArea) {
  TForm96 form(ClientArgs(300, 120));
  TEditArgs editArgs;
  editArgs.Name = "edFramed";
  editArgs.Left = 20, editArgs.Top = 20, editArgs.Width = 200, editArgs.Height = 40;
  TEdit edit(&form, editArgs);
  TLabelArgs labelArgs;
  labelArgs.Name = "lbPlain";
  labelArgs.Text = "Plain";
  labelArgs.Left = 20, labelArgs.Top = 70;
  TLabel label(&form, labelArgs);
  form.Show();
  for (HWND window : {edit.Handle(), label.Handle()})
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  PumpMessages();
  EXPECT_GT(NonClientPaints[edit.Handle()], 0) << "the edit box's frame would not be painted";
  EXPECT_EQ(NonClientPaints[label.Handle()], 0);
}
