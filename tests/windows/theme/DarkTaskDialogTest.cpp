// The task-dialog replacement: a request shown as the toolkit's question dialog and
// answered as the system's task dialog answers.
#include <gtest/gtest.h>

#include "../toolkit_services/QuestionDialogView.h"
#include "theme/DarkTaskDialog.h"
#include "toolkit/MessageDialogs.h"
#include "toolkit/TaskDialogBinding.h"

namespace {

const TASKDIALOG_BUTTON kOkCancel[] = {{IDOK, L"OK"}, {IDCANCEL, L"Cancel"}};

TASKDIALOGCONFIG WarningOkCancel() {
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof(config);
  config.pszWindowTitle = L"Write Permission Denied";
  config.pszMainInstruction = L"Not shown";
  config.pszContent = L"The folder is read-only.";
  config.pszMainIcon = TD_WARNING_ICON;
  config.cButtons = 2;
  config.pButtons = kOkCancel;
  config.nDefaultButton = IDCANCEL;
  return config;
}

TEST(DarkTaskDialogTest, WarningWithOkAndCancelDefault) {
  TQuestionDialogPress press(L"OK");
  const TASKDIALOGCONFIG config = WarningOkCancel();
  int pressed = -1;
  EXPECT_EQ(DarkTaskDialogIndirect(&config, &pressed, nullptr, nullptr), S_OK);
  ASSERT_TRUE(press.Acted());
  EXPECT_EQ(pressed, IDOK);
  EXPECT_EQ(press.Seen->Caption, L"Write Permission Denied");
  EXPECT_EQ(press.Seen->Message, L"The folder is read-only.") << "content only, no main instruction";
  ASSERT_EQ(press.Seen->Buttons.size(), 2u);
  EXPECT_EQ(press.Seen->Buttons[0].Caption, L"OK");
  EXPECT_FALSE(press.Seen->Buttons[0].Default);
  EXPECT_EQ(press.Seen->Buttons[1].Caption, L"Cancel");
  EXPECT_TRUE(press.Seen->Buttons[1].Default);
}

TEST(DarkTaskDialogTest, ClosedWithoutAButtonAnswersCancelAndNoPointerIsNeeded) {
  const TASKDIALOGCONFIG config = WarningOkCancel();
  {
    TDialogDriver driver([](HWND dialog) { PostMessageW(dialog, WM_CLOSE, 0, 0); },
                         FormClassHooks().ClassName);
    int pressed = -1;
    EXPECT_EQ(DarkTaskDialogIndirect(&config, &pressed, nullptr, nullptr), S_OK);
    EXPECT_TRUE(driver.Acted());
    EXPECT_EQ(pressed, IDCANCEL);
  }
  {
    TQuestionDialogPress press(L"OK");
    EXPECT_EQ(DarkTaskDialogIndirect(&config, nullptr, nullptr, nullptr), S_OK);
    EXPECT_TRUE(press.Acted());
  }
}

TEST(DarkTaskDialogTest, MessageBoxesTakeThisRoadThroughTheBinding) {
  TaskDialogIndirectBinding = &DarkTaskDialogIndirect;
  TQuestionDialogPress press(L"&No");
  const int result = ShowMessageBox(nullptr, "Replace?", "Question box", MB_ICONQUESTION | MB_YESNO);
  TaskDialogIndirectBinding = &SystemTaskDialogIndirect;
  ASSERT_TRUE(press.Acted());
  EXPECT_EQ(result, IDNO);
  EXPECT_EQ(press.Seen->Caption, L"Question box");
  ASSERT_EQ(press.Seen->Buttons.size(), 2u);
  EXPECT_TRUE(press.Seen->Buttons[0].Default);
}

TEST(DarkTaskDialogTest, KindFromTheMainIcon) {
  const HICON question = LoadIconA(nullptr, MAKEINTRESOURCEA(32514));
  struct TCase {
    const char* Name;
    DWORD Flags;
    const wchar_t* Icon;
    HICON Handle;
    TDialogKind Expected;
  };
  const TCase cases[] = {
      {"warning", 0, TD_WARNING_ICON, nullptr, TDialogKind::Warning},
      {"error", 0, TD_ERROR_ICON, nullptr, TDialogKind::Error},
      {"information", 0, TD_INFORMATION_ICON, nullptr, TDialogKind::Information},
      {"shield", 0, TD_SHIELD_ICON, nullptr, TDialogKind::Shield},
      {"question icon by handle", TDF_USE_HICON_MAIN, nullptr, question, TDialogKind::Confirmation},
      {"question icon without the flag", 0, nullptr, question, TDialogKind::Information},
      {"another handle", TDF_USE_HICON_MAIN, nullptr, LoadIconA(nullptr, MAKEINTRESOURCEA(32516)),
       TDialogKind::Information},
      {"no icon", 0, nullptr, nullptr, TDialogKind::Information},
      {"a predefined value wins over the flag", TDF_USE_HICON_MAIN, TD_ERROR_ICON, nullptr,
       TDialogKind::Error},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TASKDIALOGCONFIG config{};
    config.dwFlags = c.Flags;
    if (c.Icon)
      config.pszMainIcon = c.Icon;
    else
      config.hMainIcon = c.Handle;
    EXPECT_EQ(TaskDialogKind(config), c.Expected);
  }
}

}  // namespace
