/*
 * Tests message dialogs at two levels. The fixture's tests point the task dialog binding at a fake
 * that records the request in gRequest and returns gAnswer, so no window appears. The last two
 * tests show real boxes and let a dialog driver answer them from inside the modal loop. The
 * binding is global, so whoever replaces it must put the system one back, or later tests would run
 * against the wrong function.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogDriver.h"
#include "toolkit/MessageDialogs.h"
#include "toolkit/TaskDialogBinding.h"
#include "toolkit/WinString.h"

namespace {

// What a replacement of the binding sees of a request.
struct TRequest {
  // Copies and not pointers, because the config belongs to the caller and need not outlive the
  // call.
  std::wstring Title, Content;
  // One of these two is filled, depending on TDF_USE_HICON_MAIN; the other stays null. The
  // standard icons are resource ids in pointer form, so they are compared as pointers and not as
  // text.
  const wchar_t* MainIcon = nullptr;
  HICON IconHandle = nullptr;
  DWORD Flags = 0;
  std::vector<std::pair<int, std::wstring>> Buttons;
  int DefaultButton = 0;
};

TRequest gRequest;
// The button id the fake reports as pressed; a test sets it before it shows a dialog.
int gAnswer = 0;

// Stands in for TaskDialogIndirect. The record is cleared first so that buttons do not pile up
// from one request to the next.
HRESULT WINAPI FakeTaskDialog(const TASKDIALOGCONFIG* config, int* button, int*, BOOL*) {
  gRequest = {};
  gRequest.Title = config->pszWindowTitle ? config->pszWindowTitle : L"";
  gRequest.Content = config->pszContent ? config->pszContent : L"";
  gRequest.Flags = config->dwFlags;
  // The handle and the resource pointer share a union in the config, so the flag decides which
  // member may be read.
  if (config->dwFlags & TDF_USE_HICON_MAIN)
    gRequest.IconHandle = config->hMainIcon;
  else
    gRequest.MainIcon = config->pszMainIcon;
  for (UINT i = 0; i < config->cButtons; ++i)
    gRequest.Buttons.emplace_back(config->pButtons[i].nButtonID, config->pButtons[i].pszButtonText);
  gRequest.DefaultButton = config->nDefaultButton;
  if (button) *button = gAnswer;
  return S_OK;
}

class MessageDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { TaskDialogIndirectBinding = &FakeTaskDialog; }
  void TearDown() override { TaskDialogIndirectBinding = &SystemTaskDialogIndirect; }
};

// No buttons are named in the arguments, so this also pins the default: a single OK that is the
// default button.
TEST_F(MessageDialogsTest, RequestCarriesKindTextAndButtons) {
  gAnswer = IDOK;
  TMessageDialogArgs args;
  args.Text = "Die Farbe \xC2\xB0";
  args.Caption = "Write Permission Denied";
  args.Kind = TMessageKind::Warning;
  EXPECT_EQ(ShowMessageDialog(args), IDOK);
  EXPECT_EQ(gRequest.Title, L"Write Permission Denied");
  EXPECT_EQ(gRequest.Content, L"Die Farbe \u00B0");
  EXPECT_EQ(gRequest.MainIcon, TD_WARNING_ICON);
  ASSERT_EQ(gRequest.Buttons.size(), 1u);
  EXPECT_EQ(gRequest.Buttons[0].first, IDOK);
  EXPECT_EQ(gRequest.DefaultButton, IDOK);
}

TEST_F(MessageDialogsTest, KindsFromMessageBoxFlags) {
  struct TCase {
    const char* Name;
    UINT Flags;
    const wchar_t* Icon;
    bool Question;
    std::vector<int> Buttons;
    int Default;
  };
  // MB_DEFBUTTON3 picks Cancel out of Yes, No and Cancel. With Yes and No alone there is no third
  // button, and the default falls back to the first, Yes.
  const TCase cases[] = {
      {"error", MB_ICONERROR, TD_ERROR_ICON, false, {IDOK}, IDOK},
      {"information", MB_ICONINFORMATION, TD_INFORMATION_ICON, false, {IDOK}, IDOK},
      {"warning, OK and Cancel",
       MB_ICONWARNING | MB_OKCANCEL | MB_DEFBUTTON2,
       TD_WARNING_ICON,
       false,
       {IDOK, IDCANCEL},
       IDCANCEL},
      {"question",
       MB_ICONQUESTION | MB_YESNOCANCEL | MB_DEFBUTTON3,
       nullptr,
       true,
       {IDYES, IDNO, IDCANCEL},
       IDCANCEL},
      {"default beyond the buttons",
       MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON3,
       nullptr,
       true,
       {IDYES, IDNO},
       IDYES},
  };
  // The answer is the same for all cases, since this test looks at the request and ignores the
  // result.
  gAnswer = IDOK;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ShowMessageBox(nullptr, "text", "", c.Flags);
    EXPECT_EQ(gRequest.Title, Widen(MessageDialogTitle()));  // no caption of its own
    if (c.Question) {
      EXPECT_TRUE(gRequest.Flags & TDF_USE_HICON_MAIN);
      // The task dialog has no standard question icon, so the shared system icon is expected by
      // handle. LoadIconW returns the same handle again for it.
      EXPECT_EQ(gRequest.IconHandle, LoadIconW(nullptr, IDI_QUESTION));
    } else {
      EXPECT_FALSE(gRequest.Flags & TDF_USE_HICON_MAIN);
      EXPECT_EQ(gRequest.MainIcon, c.Icon);
    }
    std::vector<int> ids;
    for (const auto& button : gRequest.Buttons) {
      ids.push_back(button.first);
      EXPECT_FALSE(button.second.empty());
    }
    EXPECT_EQ(ids, c.Buttons);
    EXPECT_EQ(gRequest.DefaultButton, c.Default);
  }
}

TEST_F(MessageDialogsTest, TitleDefaultsToTheExecutableAndCanBeSet) {
  // The default is the name of the test executable without its extension, so renaming the test
  // program breaks this line.
  EXPECT_EQ(MessageDialogTitle(), "tintwell_wintests");
  const std::string old = MessageDialogTitle();
  SetMessageDialogTitle("Tintwell");
  gAnswer = IDOK;
  ShowMessageBox(nullptr, "text", "", MB_ICONINFORMATION);
  EXPECT_EQ(gRequest.Title, L"Tintwell");
  // The title is global and outlives the test, so the old one is put back.
  SetMessageDialogTitle(old);
}

// A box with just OK cannot report Cancel, so closing it counts as IDOK. Yes and No offer no
// neutral answer, so that box must not allow closing at all. The flag checks see the latest
// request, which is why each follows its own call.
TEST_F(MessageDialogsTest, ClosingAnswersCancelOrOk) {
  gAnswer = IDCANCEL;  // closed with Escape or the close box
  EXPECT_EQ(ShowMessageBox(nullptr, "t", "", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(ShowMessageBox(nullptr, "t", "", MB_OK), IDOK);
  EXPECT_TRUE(gRequest.Flags & TDF_ALLOW_DIALOG_CANCELLATION);
  gAnswer = IDNO;
  EXPECT_EQ(ShowMessageBox(nullptr, "t", "", MB_YESNO), IDNO);
  EXPECT_FALSE(gRequest.Flags & TDF_ALLOW_DIALOG_CANCELLATION);
}

// The real boxes, answered from inside their modal loops.
TEST(MessageDialogsShownTest, SystemTaskDialogAnswersThePressedButton) {
  std::wstring text;
  TDialogDriver driver([&](HWND dialog) {
    wchar_t title[64] = {};
    GetWindowTextW(dialog, title, 64);
    text = title;
    // Presses the No button by its id, so the test does not depend on the button's text or the
    // system language.
    SendMessageW(dialog, TDM_CLICK_BUTTON, IDNO, 0);
  });
  EXPECT_EQ(ShowMessageBox(nullptr, "Replace?", "Question box", MB_ICONQUESTION | MB_YESNO), IDNO);
  EXPECT_TRUE(driver.Acted());
  EXPECT_EQ(text, L"Question box");
}

// Fails as if the system had no task dialog, which makes ShowMessageBox use the plain message box.
HRESULT WINAPI MissingTaskDialog(const TASKDIALOGCONFIG*, int*, int*, BOOL*) { return E_NOTIMPL; }

TEST(MessageDialogsShownTest, FallsBackToMessageBoxWithoutTaskDialog) {
  TaskDialogIndirectBinding = &MissingTaskDialog;
  TDialogDriver driver([](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
  int result = ShowMessageBox(nullptr, "Save?", "Fallback box", MB_ICONWARNING | MB_OKCANCEL);
  // This test has no fixture to restore the binding, so it does so itself, before the checks.
  TaskDialogIndirectBinding = &SystemTaskDialogIndirect;
  EXPECT_TRUE(driver.Acted());
  EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
