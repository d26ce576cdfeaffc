// The freeze hotkey. The freeze turns off the redrawing of the desktop window with
// WM_SETREDRAW; under Wine the desktop window then loses its WS_VISIBLE style (as on Windows)
// but the X screen goes on drawing, so the picture itself never freezes here. What the tests
// can watch is that style: frozen while it is off, drawing again when it is back.
#include <string>

#include "MainWindowTestSupport.h"

namespace {

// Ctrl+Alt+F as a shortcut word: the key and $4000 Ctrl and $8000 Alt.
constexpr int kCtrlAltF = 0xC000 | 'F';

class MainWindowFreezeTest : public TMainWindowTest {
 protected:
  void StartWithFreezeHotkey() {
    FTintwell.Place("Tintwell.ini", Settings("HotkeyFreeze=" + std::to_string(kCtrlAltF) + "\r\n"));
    Start();
    FDesktop = FDriver.Call({"info", FormatHandle(FMain.Hwnd)}).at(0).Text("parent");
    ASSERT_TRUE(DesktopDraws()) << "the desktop " << FDesktop << " did not draw before the test";
    FocusMain();
    // The window follows the mouse: it runs and has the focus when the keys come.
    MoveMouseAndWaitPosition(100, 100);
  }

  // Asked by a new driver process each time: a running one keeps the desktop window's style
  // from its first look.
  bool DesktopDraws() {
    const TSession& session = TSession::Get();
    const TRunResult result = RunCommand(session.WineCommand(session.DriverExe(), {"info", FDesktop}));
    return result.Output.find(" visible=1 ") != std::string::npos;
  }
  bool WaitDesktopDraws(bool draws) {
    return WaitUntil([&] { return DesktopDraws() == draws; }, std::chrono::seconds(10),
                     std::chrono::milliseconds(100));
  }

  // A failed test must not leave the desktop frozen for the tests after it.
  void TearDown() override {
    TMainWindowTest::TearDown();
    if (!FDesktop.empty()) FDriver.Call({"send", FDesktop, std::to_string(kSetRedrawMessage), "1", "0"});
  }

  static constexpr int kSetRedrawMessage = 0x000B;  // WM_SETREDRAW
  std::string FDesktop;
};

TEST_F(MainWindowFreezeTest, TheHotkeyTogglesTheFreezeAndACaptureEndsIt) {
  StartWithFreezeHotkey();
  Desktop::Key("ctrl+alt+f");
  ASSERT_TRUE(WaitDesktopDraws(false)) << "the first press did not freeze";
  Desktop::Key("ctrl+alt+f");
  ASSERT_TRUE(WaitDesktopDraws(true)) << "the second press did not end the freeze";

  Desktop::Key("ctrl+alt+f");
  ASSERT_TRUE(WaitDesktopDraws(false));
  FDriver.Post(FMain.Hwnd, "WM_USER+101");
  ASSERT_TRUE(WaitListSize(1));
  EXPECT_TRUE(WaitDesktopDraws(true)) << "the capture did not end the freeze";
  Close();
}

TEST_F(MainWindowFreezeTest, ClosingWhileFrozenLeavesTheDesktopDrawing) {
  StartWithFreezeHotkey();
  Desktop::Key("ctrl+alt+f");
  ASSERT_TRUE(WaitDesktopDraws(false));
  Close();
  EXPECT_TRUE(DesktopDraws()) << "the desktop stayed frozen after the exit";
}

}  // namespace
