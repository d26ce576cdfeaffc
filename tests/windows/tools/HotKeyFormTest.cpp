// The hotkey editor records key combinations posted to it, Alt ones included, for the
// selected action, and ends as OK or Cancel.
#include <windows.h>

#include "ToolsTestSupport.h"
#include "tools/HotKeyForm.h"

namespace {

using namespace ToolsTest;

using HotKeyFormTest = ToolWindowTest;

// Every press is posted from its own queued step, because the held modifiers are one shared
// keyboard state that the next PostKeyDown overwrites; the step after it then reads what was
// recorded.
TEST_F(HotKeyFormTest, RecordsCombinationsForTheSelectedAction) {
  TfmHotKey dialog;
  // 0x8058 is the Alt bit 0x8000 plus 0x58, the code of 'X'.
  dialog.FColorCaptureKey = 0x8058;  // Alt+X
  struct TSeen {
    std::string Capture, Freeze, Lock;
  } atShow, afterCtrlShiftK, afterAltX, afterCtrlAlone;
  // Returns copies of the three texts, so each stage keeps its own snapshot to compare once the
  // dialog has closed.
  auto labels = [&] {
    return TSeen{dialog.lbColorCaptureKeys->Text(), dialog.lbScreenFreezeKeys->Text(),
                 dialog.lbTargetLockKeys->Text()};
  };
  TShortCut captureAfterK = 0, freezeAfterAltX = 0;
  HWND target = nullptr;
  // Queued before ShowModal because that call blocks; the steps run inside its modal loop.
  Application().QueueAsyncCall([&] {
    atShow = labels();
    target = dialog.rbColorCapture->Handle();
    PostKeyDown(target, 'K', {VK_CONTROL, VK_SHIFT});
    Application().QueueAsyncCall([&] {
      captureAfterK = dialog.FColorCaptureKey;
      afterCtrlShiftK = labels();
      dialog.rbScreenFreeze->SetChecked(true);
      // The press still goes to the colour capture button's window, so the checked radio button,
      // not the window that gets the key, must decide which action is changed.
      PostKeyDown(target, 'X', {VK_MENU});
      Application().QueueAsyncCall([&] {
        freezeAfterAltX = dialog.FScreenFreezeKey;
        afterAltX = labels();
        PostKeyDown(target, VK_CONTROL, {VK_CONTROL});
        PostKeyDown(target, VK_LWIN, {VK_LWIN});
        Application().QueueAsyncCall([&] {
          afterCtrlAlone = labels();
          SetHeldKeys({});
          dialog.btnOK->Click();
        });
      });
    });
  });
  TModalGuard guard(dialog);
  EXPECT_EQ(dialog.ShowModal(), mrOK);

  EXPECT_EQ(atShow.Capture, "Alt+X");
  EXPECT_EQ(atShow.Freeze, "-");
  EXPECT_EQ(atShow.Lock, "-");

  // 0x604B is 0x6000 for Shift and Ctrl together plus 0x4B, the code of 'K'.
  EXPECT_EQ(captureAfterK, 0x604B);
  EXPECT_EQ(afterCtrlShiftK.Capture, "Shift+Ctrl+K");

  EXPECT_EQ(freezeAfterAltX, 0x8058) << "Alt combinations arrive as WM_SYSKEYDOWN";
  EXPECT_EQ(afterAltX.Freeze, "Alt+X");
  EXPECT_EQ(afterAltX.Capture, "Shift+Ctrl+K");

  EXPECT_EQ(afterCtrlAlone.Freeze, "Alt+X") << "a modifier alone is never recorded";
  EXPECT_EQ(dialog.FColorCaptureKey, 0x604B);
  EXPECT_EQ(dialog.FScreenFreezeKey, 0x8058);
  // The point lock button was never checked, so its key stays 0, which the label shows as "-".
  EXPECT_EQ(dialog.FPointLockKey, 0);
}

TEST_F(HotKeyFormTest, EscapeIsRecordedAndThenCancels) {
  TfmHotKey dialog;
  // Starts from another key, so finding VK_ESCAPE afterwards proves that the press replaced it.
  dialog.FPointLockKey = 0x8058;
  Application().QueueAsyncCall([&] {
    dialog.rbTargetLock->SetChecked(true);
    PostKeyDown(dialog.rbTargetLock->Handle(), VK_ESCAPE);
  });
  TModalGuard guard(dialog);
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  // The owner discards what a cancelled dialog holds.
  EXPECT_EQ(dialog.FPointLockKey, VK_ESCAPE);
}

TEST_F(HotKeyFormTest, CaptionsAreTranslated) {
  Lang->SetLanguage("German");
  TfmHotKey dialog;
  // The dialog is never shown here, so DoCreate is called directly before the captions are read.
  dialog.DoCreate();
  EXPECT_EQ(dialog.Caption(), Lang->Translate("Hotkeys"));
  EXPECT_EQ(dialog.rbColorCapture->Text(), Lang->Translate("Colour capture") + ":");
  EXPECT_EQ(dialog.rbTargetLock->Text(), Lang->Translate("Point lock") + ":");
  EXPECT_EQ(dialog.btnCancel->Text(), Lang->Translate("Cancel"));
  // Without this, a Translate that returned its input unchanged would satisfy the caption
  // comparison above.
  EXPECT_NE(dialog.Caption(), "Hotkeys");
}

}  // namespace
