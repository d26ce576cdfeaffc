// The toolkit's question dialog, shown for real and answered from inside its modal loop.
#include <gtest/gtest.h>

#include "DialogDriver.h"
#include "QuestionDialogView.h"
#include "toolkit/Form.h"
#include "toolkit/QuestionDialog.h"

namespace {

// Each entry holds a caption, the result its button answers and whether it is the default. Here
// the default is the second, so a dialog that simply took the first would be noticed.
const TDialogButtons kYesNoCancel = {
    {"&Yes", 6001, false},
    {"&No", 6002, true},
    {"Cancel", 6003, false},
};

TEST(QuestionDialogTest, ShowsItsTextsAndAnswersTheButtonPressed) {
  // Has to exist before QuestionDlg, which does not return until the dialog is closed; the timer
  // started here presses the button meanwhile.
  TQuestionDialogPress press(L"Cancel");
  const TModalResult result =
      QuestionDlg("Replace colour", "Replace the colour \xC2\xB0?", TDialogKind::Confirmation, kYesNoCancel);
  // Seen stays empty until the driver has acted, so the test must stop here before dereferencing
  // it.
  ASSERT_TRUE(press.Acted());
  EXPECT_EQ(result, 6003);
  EXPECT_EQ(press.Seen->Caption, L"Replace colour");
  EXPECT_EQ(press.Seen->Message, L"Replace the colour \u00B0?");
  ASSERT_EQ(press.Seen->Buttons.size(), 3u);
  EXPECT_EQ(press.Seen->Buttons[0].Caption, L"&Yes");
  EXPECT_EQ(press.Seen->Buttons[1].Caption, L"&No");
  EXPECT_EQ(press.Seen->Buttons[2].Caption, L"Cancel");
  EXPECT_FALSE(press.Seen->Buttons[0].Default);
  EXPECT_TRUE(press.Seen->Buttons[1].Default);
  EXPECT_FALSE(press.Seen->Buttons[2].Default);
}

TEST(QuestionDialogTest, KeysAndTheCloseBox) {
  struct TCase {
    const char* Name;
    UINT Message;
    WPARAM Key;
    TModalResult Expected;
  };
  const TCase cases[] = {
      {"Escape answers the toolkit's cancel", WM_KEYDOWN, VK_ESCAPE, mrCancel},
      {"the close box answers the toolkit's cancel", WM_CLOSE, 0, mrCancel},
      {"Enter presses the default button", WM_KEYDOWN, VK_RETURN, 6002},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Made anew for each case, since a driver acts once only; its destructor clears the shared
    // pointer before the next one is set.
    TDialogDriver driver(
        [&](HWND dialog) {
          // Keys go to a control, as typed, so that the dialog keys see them.
          HWND target = c.Message == WM_KEYDOWN ? TQuestionDialogView(dialog).Button(L"&No") : dialog;
          // Posted, because a sent key would go straight to the window procedure and bypass the
          // message loop, where dialog keys are recognised.
          PostMessageW(target, c.Message, c.Key, 0);
        },
        FormClassHooks().ClassName);
    EXPECT_EQ(QuestionDlg("Keys", "Which?", TDialogKind::Warning, kYesNoCancel), c.Expected);
    EXPECT_TRUE(driver.Acted());
  }
}

}  // namespace
