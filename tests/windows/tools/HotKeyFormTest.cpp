// The hotkey editor records key combinations posted to it, Alt ones included, for the
// selected action, but not the keys that work the dialog, and ends as OK or Cancel.
#include <windows.h>

#include "ToolsTestSupport.h"
#include "tools/HotKeyForm.h"

namespace {

using namespace ToolsTest;

using HotKeyFormTest = ToolWindowTest;

// Each stage runs as a queued call inside the modal loop, reads what the keys before it did, posts
// the next ones and queues its successor. The results go into locals of the test, which outlive
// the nested calls that capture them by reference, and are compared after the dialog has ended.
TEST_F(HotKeyFormTest, RecordsCombinationsForTheSelectedAction) {
  TfmHotKey dialog;
  // 0x58 is the key code of X and 0x8000 the Alt flag.
  dialog.FColorCaptureKey = 0x8058;  // Alt+X
  struct TSeen {
    std::string Capture, Freeze, Lock;
  } atShow, afterCtrlShiftK, afterAltX, afterCtrlAlone;
  auto labels = [&] {
    return TSeen{dialog.lbColorCaptureKeys->Text(), dialog.lbScreenFreezeKeys->Text(),
                 dialog.lbTargetLockKeys->Text()};
  };
  TShortCut captureAfterK = 0, freezeAfterAltX = 0;
  HWND target = nullptr;
  // Queued before ShowModal, which does not return until the dialog ends, so the first stage runs
  // once the loop is going.
  Application().QueueAsyncCall([&] {
    atShow = labels();
    target = dialog.rbColorCapture->Handle();
    PostKeyDown(target, 'K', {VK_CONTROL, VK_SHIFT});
    // PostKeyDown changes the held keys at once while its message still waits, so the next
    // combination must be posted from a later call, or K would be handled with X's modifiers.
    Application().QueueAsyncCall([&] {
      captureAfterK = dialog.FColorCaptureKey;
      afterCtrlShiftK = labels();
      dialog.rbScreenFreeze->SetChecked(true);
      // The key still goes to the colour capture button; the checked action decides where it is
      // recorded, not the window that receives it.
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
  // If a stage never closes the dialog, the guard ends it with mrAbort, and the mrOK check fails
  // instead of the test hanging.
  TModalGuard guard(dialog);
  EXPECT_EQ(dialog.ShowModal(), mrOK);

  EXPECT_EQ(atShow.Capture, "Alt+X");
  // A key of 0 is shown as a dash.
  EXPECT_EQ(atShow.Freeze, "-");
  EXPECT_EQ(atShow.Lock, "-");

  // 0x4B is K and 0x6000 is Shift and Ctrl together. No action was chosen before this key, so
  // colour capture is also shown to be the one selected at the start.
  EXPECT_EQ(captureAfterK, 0x604B);
  EXPECT_EQ(afterCtrlShiftK.Capture, "Shift+Ctrl+K");

  EXPECT_EQ(freezeAfterAltX, 0x8058) << "Alt combinations arrive as WM_SYSKEYDOWN";
  EXPECT_EQ(afterAltX.Freeze, "Alt+X");
  EXPECT_EQ(afterAltX.Capture, "Shift+Ctrl+K");

  EXPECT_EQ(afterCtrlAlone.Freeze, "Alt+X") << "a modifier alone is never recorded";
  EXPECT_EQ(dialog.FColorCaptureKey, 0x604B);
  EXPECT_EQ(dialog.FScreenFreezeKey, 0x8058);
  EXPECT_EQ(dialog.FPointLockKey, 0);
}

// Escape keeps its dialog job and is not recorded for the selected action. (Enter presses
// OK only where the dialog manager moved the focus onto it: the keyboard test under Wine.)
TEST_F(HotKeyFormTest, EscapeCancelsWithoutBeingRecorded) {
  for (const bool shift : {false, true}) {
    SCOPED_TRACE(shift ? "Shift+Escape" : "Escape");
    TfmHotKey dialog;
    // A preset key makes a wrongly recorded Escape visible, as it would replace Alt+X.
    dialog.FPointLockKey = 0x8058;
    Application().QueueAsyncCall([&] {
      dialog.rbTargetLock->SetChecked(true);
      if (shift)
        PostKeyDown(dialog.rbTargetLock->Handle(), VK_ESCAPE, {VK_SHIFT});
      else
        PostKeyDown(dialog.rbTargetLock->Handle(), VK_ESCAPE);
    });
    TModalGuard guard(dialog);
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    SetHeldKeys({});
    EXPECT_EQ(dialog.FPointLockKey, 0x8058);
    EXPECT_EQ(dialog.lbTargetLockKeys->Text(), "Alt+X");
  }
}

TEST_F(HotKeyFormTest, TabAndSpaceAreNotRecorded) {
  TfmHotKey dialog;
  // Preset for the same reason: Tab or Space, if recorded, would overwrite it.
  dialog.FColorCaptureKey = 0x8058;
  std::string captureLabel;
  Application().QueueAsyncCall([&] {
    const HWND focused = dialog.rbColorCapture->Handle();
    PostKeyDown(focused, VK_TAB);
    PostKeyDown(focused, VK_SPACE);
    Application().QueueAsyncCall([&] {
      captureLabel = dialog.lbColorCaptureKeys->Text();
      dialog.btnOK->Click();
    });
  });
  TModalGuard guard(dialog);
  EXPECT_EQ(dialog.ShowModal(), mrOK);
  EXPECT_EQ(captureLabel, "Alt+X");
  EXPECT_EQ(dialog.FColorCaptureKey, 0x8058);
  EXPECT_EQ(dialog.FScreenFreezeKey, 0);
  EXPECT_EQ(dialog.FPointLockKey, 0);
}

TEST_F(HotKeyFormTest, CaptionsAreTranslated) {
  Lang->SetLanguage("German");
  TfmHotKey dialog;
  // Builds the controls without showing the dialog; the language must already be set by then.
  dialog.DoCreate();
  EXPECT_EQ(dialog.Caption(), Lang->Translate("Hotkeys"));
  EXPECT_EQ(dialog.rbColorCapture->Text(), Lang->Translate("Colour capture") + ":");
  EXPECT_EQ(dialog.rbTargetLock->Text(), Lang->Translate("Point lock") + ":");
  EXPECT_EQ(dialog.btnCancel->Text(), Lang->Translate("Cancel"));
  // If Translate merely returned its argument, the comparisons above would still hold; this one
  // would not.
  EXPECT_NE(dialog.Caption(), "Hotkeys");
}

}  // namespace
