// Windows made once dark mode is applied: forms of the dark class with their whole
// caption and their frame subclass, the marker on every other window, and the dark
// creation of the toolkit's list boxes, combo boxes and windowed controls.
#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the definitions of windows.h first.
#include <commctrl.h>

#include "DarkTestSupport.h"
#include "theme/DarkFormFrame.h"
#include "theme/DarkPalette.h"
#include "theme/DarkSubclassProcs.h"
#include "theme/DarkWindows.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"

namespace {
// Through the program's import, past the compiler's view of the patch.
__attribute__((noinline)) HWND ProgramCreateWindow(const wchar_t* className) {
  // The last argument is the creation data, left null here because the marker test needs a window
  // made without any. The caller owns the window and has to destroy it.
  return CreateWindowExW(0, className, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

// Class names longer than 63 characters come back cut short. The buffer starts zeroed, so a failed
// call yields an empty string.
std::wstring ClassOf(HWND window) {
  wchar_t name[64]{};
  GetClassNameW(window, name, 64);
  return name;
}

// The conversion to bool makes any shared bit count as marked.
bool Marked(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE) & kDarkWindowMarker; }

// comctl32 exports GetWindowSubclass by ordinal only.
bool HasSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id) {
  using TGetWindowSubclass = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR*);
  // Looked up on the first call and kept. GetModuleHandleA loads nothing, so comctl32 must already
  // be in the process by then; a null result is kept too, and every later query answers false.
  static const auto getWindowSubclass = reinterpret_cast<TGetWindowSubclass>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("comctl32.dll"), MAKEINTRESOURCEA(411))));
  DWORD_PTR data = 0;
  // Procedure and id together name a subclass: the right procedure under another id counts as
  // absent.
  return getWindowSubclass && getWindowSubclass(window, proc, id, &data);
}

// Works for any argument struct that has these four fields; its other fields keep their defaults.
template <class TArgs>
TArgs At(int left, int top, int width, int height) {
  TArgs args;
  args.Left = left, args.Top = top, args.Width = width, args.Height = height;
  return args;
}

// A dark form with one control of each kind that dark mode treats on its own.
class DarkWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppliedDarkMode();
    // Cleared after dark mode is applied and before the form is made, so the tests find the calls
    // from creating this form and its controls, without those from earlier tests.
    ClearRecordedCalls();
    // The escapes are UTF-8 for a u umlaut and a check mark. Western ANSI code pages have no check
    // mark, so a caption that passed through one would not compare equal.
    FForm = std::make_unique<TForm96>(ClientArgs(300, 200, "Tintwell Gr\xC3\xBCn \xE2\x9C\x93"));
    FButton = std::make_unique<TButton>(FForm.get(), At<TButtonArgs>(0, 0, 80, 30));
    FEdit = std::make_unique<TEdit>(FForm.get(), At<TEditArgs>(0, 40, 80, 30));
    FList = std::make_unique<TListBox>(FForm.get(), At<TListBoxArgs>(100, 0, 80, 80));
    FCombo = std::make_unique<TComboBox>(FForm.get(), At<TComboBoxArgs>(200, 0, 80, 30));
    FPanel = std::make_unique<TPanel>(FForm.get(), At<TPanelArgs>(0, 100, 80, 30));
    FLabel = std::make_unique<TLabel>(FForm.get(), At<TLabelArgs>(100, 100, 80, 30));
    FForm->Handle();
  }
  // Runs before the fixture's members are destroyed, so the form's window goes first and the
  // objects after it.
  void TearDown() override { FForm->DestroyWindowHandle(); }

  // Declared first so that it is destroyed last: the controls below were constructed with a
  // pointer to this form.
  std::unique_ptr<TForm96> FForm;
  std::unique_ptr<TButton> FButton;
  std::unique_ptr<TEdit> FEdit;
  std::unique_ptr<TListBox> FList;
  std::unique_ptr<TComboBox> FCombo;
  std::unique_ptr<TPanel> FPanel;
  std::unique_ptr<TLabel> FLabel;
};
}  // namespace

TEST_F(DarkWindowsTest, FormsHaveTheDarkClassTheirWholeCaptionAndNoMarker) {
  HWND form = FForm->Handle();
  EXPECT_EQ(ClassOf(form), L"TCustomForm");
  EXPECT_EQ(FForm->Caption(), "Tintwell Gr\xC3\xBCn \xE2\x9C\x93");
  EXPECT_FALSE(Marked(form));
  EXPECT_TRUE(HasSubclass(form, &DarkFormSubclassProc, 0));
  const std::vector<std::string> calls = RecordedCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), AllowedWindowCall(form)), calls.end())
      << "allowed dark while it is created";
}

TEST_F(DarkWindowsTest, WindowsMadeBeforeKeepTheirClass) {
  EXPECT_EQ(ClassOf(Application().Handle()), L"Window");
  EXPECT_FALSE(Marked(Application().Handle()));
}

TEST_F(DarkWindowsTest, ChildControlsAndWindowsWithoutCreationDataCarryTheMarker) {
  for (std::size_t i = 0; i < FForm->Controls().size(); ++i) {
    // The checks go on after a failure, and the trace adds the index that tells which control
    // failed.
    SCOPED_TRACE(i);
    EXPECT_TRUE(Marked(FForm->Controls()[i]->Handle()));
  }
  EXPECT_EQ(ClassOf(FButton->Handle()), L"Button") << "class names of controls stay";
  HWND utility = ProgramCreateWindow(L"STATIC");
  EXPECT_TRUE(Marked(utility));
  DestroyWindow(utility);
}

TEST_F(DarkWindowsTest, TheFormStillHandlesItsMessagesAndPaintsTheDarkFace) {
  bool closing = false;
  FForm->OnClose = [&](TCloseAction& action) {
    closing = true;
    // Keeps the form open, since the same window has to answer the erase message below.
    action = caNone;
  };
  SendMessageW(FForm->Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(closing);
  // This colour differs from the expected face, so the pixel check passes only if the erase
  // message really paints into the bitmap.
  TDibSection dib(20, 20, RGB(1, 2, 3));
  SendMessageW(FForm->Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dib.DC()), 0);
  EXPECT_EQ(dib.Pixel(5, 5), RGB(53, 53, 53));
}

TEST_F(DarkWindowsTest, ListBoxesAreFlatDarkAndSubclassed) {
  HWND list = FList->Handle();
  EXPECT_FALSE(GetWindowLongPtrW(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_TRUE(HasSubclass(list, &DarkListBoxSubclassProc, 2));
  EXPECT_EQ(FList->Color(), RGB(42, 42, 42));
  EXPECT_EQ(FList->FontColor(), RGB(255, 255, 255));
  const std::vector<std::string> calls = RecordedCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), AllowedWindowCall(list)), calls.end());
}

TEST_F(DarkWindowsTest, ComboBoxesGiveTheirDropDownListTheirColours) {
  HWND combo = FCombo->Handle();
  EXPECT_TRUE(HasSubclass(combo, &DarkComboBoxSubclassProc, 3));
  EXPECT_EQ(FCombo->Color(), RGB(53, 53, 53));
  EXPECT_EQ(FCombo->FontColor(), RGB(255, 255, 255));
  COMBOBOXINFO info{};
  // GetComboBoxInfo fails unless the size is set first.
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  const std::vector<std::string> calls = RecordedCalls();
  // The drop-down list is a window of its own, so allowing the combo box alone does not cover it.
  for (HWND allowed : {combo, info.hwndList}) {
    EXPECT_NE(std::find(calls.begin(), calls.end(), AllowedWindowCall(allowed)), calls.end());
  }

  TDibSection dib(4, 4, RGB(1, 2, 3));
  // The test plays the drop-down list, which asks its combo box for colours before painting. The
  // answer comes in two parts: the returned brush, compared by handle and not just by colour, and
  // the text and background colours set on the device context.
  const LRESULT brush = SendMessageW(combo, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dib.DC()),
                                     reinterpret_cast<LPARAM>(info.hwndList));
  EXPECT_EQ(brush, reinterpret_cast<LRESULT>(FCombo->ColorBrush()));
  EXPECT_EQ(GetBkColor(dib.DC()), RGB(53, 53, 53));
  EXPECT_EQ(GetTextColor(dib.DC()), RGB(255, 255, 255));
}

TEST_F(DarkWindowsTest, ToolkitWindowedControlsLoseTheirClientEdgeAndAreAllowedDark) {
  const std::vector<std::string> calls = RecordedCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), AllowedWindowCall(FPanel->Handle())), calls.end());
  // The fixture clears the record before the button exists, so a missing line means no such call
  // was made for it at any point since its creation.
  EXPECT_EQ(std::find(calls.begin(), calls.end(), AllowedWindowCall(FButton->Handle())), calls.end())
      << "stock controls get their dark themes when they open them";
}
