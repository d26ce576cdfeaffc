// The hotkey editor opened from the Options menu: keys pressed in it become the hotkeys,
// which work at once; while it is open the hotkeys are released; Cancel keeps the old ones;
// a combination another program holds is reported when the editor closes.
#include <string>
#include <vector>

#include "CommandsTestSupport.h"

namespace {

class CommandsHotkeysTest : public TCommandsTest {
 protected:
  TWindowInfo OpenHotkeys() {
    MenuCommand({kBarOptions}, "Hotkeys");
    TWindowInfo dialog = WaitToolWindow("Hotkeys");
    Desktop::Focus(dialog.XWindow);
    return dialog;
  }

  bool WaitLabel(const TWindowInfo& dialog, const char* name, const std::string& expected) {
    return WaitUntil([&] { return FDriver.Text(ChildOf(dialog.Hwnd, name)) == expected; });
  }

  void Choose(const TWindowInfo& dialog, const char* radio) {
    PressButton(dialog.Hwnd, radio);
    ASSERT_TRUE(WaitUntil([&] {
      return FDriver.Call({"button", FormatHandle(ChildOf(dialog.Hwnd, radio))}).at(0).Flag("checked");
    }));
  }

  // The option has the keyboard focus and is the one checked.
  bool WaitFocusedAndChecked(const TWindowInfo& dialog, const char* radio) {
    return WaitUntil([&] {
      if (FDriver.Focus(dialog.Hwnd) != ChildOf(dialog.Hwnd, radio)) return false;
      for (const char* option : {"rbColorCapture", "rbScreenFreeze", "rbTargetLock"}) {
        const bool checked =
            FDriver.Call({"button", FormatHandle(ChildOf(dialog.Hwnd, option))}).at(0).Flag("checked");
        if (checked != (std::string(option) == radio)) return false;
      }
      return true;
    });
  }

  // With the option focused and checked, a combination pressed is shown under it.
  void RecordOn(const TWindowInfo& dialog, const char* radio, const std::string& keys, const char* label,
                const std::string& shown) {
    ASSERT_TRUE(WaitFocusedAndChecked(dialog, radio));
    Desktop::Key(keys);
    EXPECT_TRUE(WaitLabel(dialog, label, shown));
  }

  // Alt pressed and released without a key that the window sees (the hotkey took it) opens
  // the menu bar for the keyboard; Escape leaves it.
  void LeaveMenuMode() { Desktop::Key("Escape"); }

  // Presses the keys with the main window focused and the colour under the pointer.
  void PressOnMain(const std::string& keys) {
    FocusMain();
    Desktop::Key(keys);
  }
};

TEST_F(CommandsHotkeysTest, KeysPressedInTheEditorBecomeTheHotkeysAtOnce) {
  StartWith("");
  Desktop::SetRootColour("#123456");
  MoveMouseAndWaitPosition(30, 30);

  const TWindowInfo dialog = OpenHotkeys();
  EXPECT_EQ(FDriver.Text(ChildOf(dialog.Hwnd, "lbColorCaptureKeys")), "Alt+X");
  EXPECT_EQ(FDriver.Text(ChildOf(dialog.Hwnd, "lbScreenFreezeKeys")), "-");
  EXPECT_EQ(FDriver.Text(ChildOf(dialog.Hwnd, "lbTargetLockKeys")), "-");

  // An Alt combination arrives as a system key and is recorded all the same.
  Desktop::Key("alt+q");
  EXPECT_TRUE(WaitLabel(dialog, "lbColorCaptureKeys", "Alt+Q"));
  Choose(dialog, "rbTargetLock");
  Desktop::Key("ctrl+shift+F5");
  EXPECT_TRUE(WaitLabel(dialog, "lbTargetLockKeys", "Shift+Ctrl+F5"));
  Desktop::Key("ctrl");  // a modifier alone is not recorded: the settings below show it
  // OK by the keyboard, so that it comes after the Ctrl (a posted click could overtake it).
  Desktop::Key("Tab");
  Desktop::Key("Return");
  ASSERT_TRUE(WaitGone(dialog.Hwnd));

  PressOnMain("alt+q");
  ASSERT_TRUE(WaitListSize(1)) << "the new capture hotkey does not work";
  EXPECT_EQ(ListColours().front(), kColour123456);
  PressOnMain("alt+x");
  EXPECT_FALSE(WaitUntil([&] { return ListColours().size() > 1; }, 1s)) << "the old hotkey still captures";
  LeaveMenuMode();

  Close();
  const std::string settings = FTintwell.ReadFile("Tintwell.ini").value_or("");
  EXPECT_NE(settings.find("Hotkey=32849\r\n"), std::string::npos) << settings;      // $8051
  EXPECT_NE(settings.find("HotkeyLock=24692\r\n"), std::string::npos) << settings;  // $6074
}

TEST_F(CommandsHotkeysTest, WhileTheEditorIsOpenTheHotkeysAreFreeAndCancelKeepsThem) {
  StartWith("");
  Desktop::SetRootColour("#123456");
  MoveMouseAndWaitPosition(30, 30);

  const TWindowInfo dialog = OpenHotkeys();
  Choose(dialog, "rbScreenFreeze");
  Desktop::Key("alt+x");  // reaches the editor as a key, not as the capture hotkey
  EXPECT_TRUE(WaitLabel(dialog, "lbScreenFreezeKeys", "Alt+X"));
  EXPECT_TRUE(ListColours().empty());
  Desktop::Key("Escape");  // not recorded: it presses Cancel
  ASSERT_TRUE(WaitGone(dialog.Hwnd));

  PressOnMain("alt+x");
  EXPECT_TRUE(WaitListSize(1)) << "the old hotkey was not registered again";
  LeaveMenuMode();
  Close();
  EXPECT_NE(FTintwell.ReadFile("Tintwell.ini").value_or("").find("HotkeyFreeze=0\r\n"), std::string::npos);
}

// Tab and Shift+Tab go through the three options in order and check the one they reach, so
// the next key becomes its hotkey; an arrow key is recorded and leaves the focus where it is.
TEST_F(CommandsHotkeysTest, AllThreeHotkeysAreSetByTheKeyboardAlone) {
  StartWith("");
  const TWindowInfo dialog = OpenHotkeys();
  RecordOn(dialog, "rbColorCapture", "alt+q", "lbColorCaptureKeys", "Alt+Q");
  Desktop::Key("Tab");
  RecordOn(dialog, "rbScreenFreeze", "ctrl+shift+F5", "lbScreenFreezeKeys", "Shift+Ctrl+F5");
  Desktop::Key("Tab");
  RecordOn(dialog, "rbTargetLock", "Down", "lbTargetLockKeys", "Down");
  EXPECT_TRUE(WaitFocusedAndChecked(dialog, "rbTargetLock")) << "the arrow moved the focus";
  Desktop::Key("ctrl+F6");
  EXPECT_TRUE(WaitLabel(dialog, "lbTargetLockKeys", "Ctrl+F6"));
  Desktop::Key("shift+Tab");
  RecordOn(dialog, "rbScreenFreeze", "F7", "lbScreenFreezeKeys", "F7");
  EXPECT_EQ(FDriver.Text(ChildOf(dialog.Hwnd, "lbTargetLockKeys")), "Ctrl+F6");
  EXPECT_EQ(FDriver.Text(ChildOf(dialog.Hwnd, "lbColorCaptureKeys")), "Alt+Q");

  // On past the last option to OK, which Enter presses.
  Desktop::Key("Tab");
  Desktop::Key("Tab");
  ASSERT_TRUE(WaitUntil([&] { return FDriver.Focus(dialog.Hwnd) == ChildOf(dialog.Hwnd, "btnOK"); }));
  Desktop::Key("Return");
  ASSERT_TRUE(WaitGone(dialog.Hwnd));

  CloseProgram();
  const std::string settings = SettingsFile();
  EXPECT_NE(settings.find("Hotkey=32849\r\n"), std::string::npos) << settings;      // $8051 Alt+Q
  EXPECT_NE(settings.find("HotkeyFreeze=118\r\n"), std::string::npos) << settings;  // $0076 F7
  EXPECT_NE(settings.find("HotkeyLock=16501\r\n"), std::string::npos) << settings;  // $4075 Ctrl+F6
}

struct TKeyboardCase {
  const char* Name;
  std::vector<std::string> Keys;
};

void PrintTo(const TKeyboardCase& testCase, std::ostream* out) { *out << testCase.Name; }

class HotkeysKeyboardTest : public CommandsHotkeysTest,
                            public ::testing::WithParamInterface<TKeyboardCase> {};

// From the last action, Tab moves the focus on to OK, which Space or Enter presses. None of the
// three is recorded: the hotkeys are the ones recorded before, and they are kept (OK).
TEST_P(HotkeysKeyboardTest, TheKeysThatWorkTheEditorAreNotRecorded) {
  StartWith("");
  const TWindowInfo dialog = OpenHotkeys();
  Choose(dialog, "rbTargetLock");
  Desktop::Key("ctrl+shift+F5");
  ASSERT_TRUE(WaitLabel(dialog, "lbTargetLockKeys", "Shift+Ctrl+F5"));
  for (const std::string& key : GetParam().Keys) Desktop::Key(key);
  ASSERT_TRUE(WaitGone(dialog.Hwnd)) << "the keys did not close the editor";

  CloseProgram();
  const std::string settings = SettingsFile();
  EXPECT_NE(settings.find("Hotkey=32856\r\n"), std::string::npos) << settings;      // Alt+X
  EXPECT_NE(settings.find("HotkeyLock=24692\r\n"), std::string::npos) << settings;  // $6074: OK
  EXPECT_NE(settings.find("HotkeyFreeze=0\r\n"), std::string::npos) << settings;
}

INSTANTIATE_TEST_SUITE_P(Keys, HotkeysKeyboardTest,
                         ::testing::Values(TKeyboardCase{"TabThenEnter", {"Tab", "Return"}},
                                           TKeyboardCase{"TabThenSpace", {"Tab", "space"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A combination that another program holds never reaches the editor as a key, so the other
// program takes it while the editor is open.
TEST_F(CommandsHotkeysTest, AHotkeyHeldByAnotherProgramIsReportedWhenTheEditorCloses) {
  StartWith("");
  const TWindowInfo dialog = OpenHotkeys();
  Desktop::Key("alt+w");
  EXPECT_TRUE(WaitLabel(dialog, "lbColorCaptureKeys", "Alt+W"));
  TBackgroundDriver holder({"hold-hotkey", "alt", "W", "60"});
  ASSERT_TRUE(holder.Ready().Flag("registered"));
  PressButton(dialog.Hwnd, "btnOK");

  const TWindowInfo box = WaitMessageBox();
  EXPECT_EQ(MessageBoxText(box.Hwnd),
            "The hotkey Alt+W is already assigned to another application. Please specify a different hotkey "
            "using the Options menu.");
  CloseMessageBox(box);
  EXPECT_TRUE(NoMessageBox()) << "one warning for one conflict";
}

}  // namespace
