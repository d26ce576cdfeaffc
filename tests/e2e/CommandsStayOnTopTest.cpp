// Stay on Top: the main window stays above the windows of other programs, also when one of
// them has the focus, at once and after a restart; switching it off is stored.
#include <string>
#include <vector>

#include "CommandsTestSupport.h"

namespace {

class CommandsStayOnTopTest : public TCommandsTest {
 protected:
  // True when the main window comes before the other one in the desktop's z-order.
  bool MainAbove(THandle other) {
    for (const TWindowInfo& window : FDriver.Windows()) {
      if (window.Hwnd == FMain.Hwnd) return true;
      if (window.Hwnd == other) return false;
    }
    return false;
  }
};

TEST_F(CommandsStayOnTopTest, TheMainWindowStaysAboveAFocusedWindowOfAnotherProgram) {
  StartWith("");
  TBackgroundDriver other({"show-window", "OtherWindow", "Other window"});
  const auto otherX = static_cast<unsigned long long>(other.Ready().Number("xid"));
  const THandle otherWindow = FDriver.FindWindow("OtherWindow", "Other window");
  Desktop::Focus(otherX);
  ASSERT_TRUE(WaitUntil([&] { return !MainAbove(otherWindow); })) << "the focused window is not on top";

  MenuCommand({kBarOptions}, "Stay on Top");
  EXPECT_TRUE(WaitUntil([&] { return MainAbove(otherWindow); }));
  Desktop::Focus(otherX);
  EXPECT_FALSE(WaitUntil([&] { return !MainAbove(otherWindow); }, 1s)) << "the focused window went above";

  Restart();
  EXPECT_NE(SettingsFile().find("EnableOnTop=1\r\n"), std::string::npos);
  Desktop::Focus(otherX);
  EXPECT_FALSE(WaitUntil([&] { return !MainAbove(otherWindow); }, 1s)) << "not on top after a restart";

  MenuCommand({kBarOptions}, "Stay on Top");
  CloseProgram();
  EXPECT_NE(SettingsFile().find("EnableOnTop=0\r\n"), std::string::npos);
}

}  // namespace
