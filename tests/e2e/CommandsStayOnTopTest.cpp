// Stay on Top: the main window stays in front of another program's window that the user
// activates afterwards, at once and after a restart, and its own wheel windows stay in front
// of it; switching it off lets the other window cover it again and is stored.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CommandsTestSupport.h"

namespace {

// A colour that no part of the main window shows.
constexpr const char* kOtherColour = "FF00FF";

class CommandsStayOnTopTest : public TCommandsTest {
 protected:
  // Another program's window, painted in one colour, over the right side of the main window
  // and reaching beyond it, where the user can click it.
  void ShowOtherWindow() {
    const std::string at =
        "at=" + std::to_string(FMain.X + FMain.W - 150) + "," + std::to_string(FMain.Y + 120);
    FOther = std::make_unique<TBackgroundDriver>(std::vector<std::string>{
        "show-window", "OtherWindow", "Other window", at, std::string("colour=") + kOtherColour});
    FOtherWindow = FDriver.FindWindow("OtherWindow", "Other window");
  }

  // The user comes from the main window, whose title bar they click, and clicks the part of
  // the other program's window beside it. (Wine activates a window when the window manager
  // gives it the focus, not when X focus is set directly.)
  void ActivateOther(const char* when) {
    const Desktop::TGeometry main = Desktop::GeometryOf(FMain.XWindow);
    PointerAside();  // a move to where the pointer already is would wait for ever
    Desktop::ClickAt(main.X + main.W / 2, main.Y - Desktop::FrameOf(FMain.XWindow).Top / 2);
    ASSERT_TRUE(WaitForeground(FMain.Hwnd)) << "the main window was not activated " << when;
    const TWindowInfo other = FDriver.Info(FOtherWindow);
    Desktop::ClickAt(other.ClientX + other.ClientW - 20, other.ClientY + other.ClientH / 2);
    ASSERT_TRUE(WaitForeground(FOtherWindow)) << "the other program's window was not activated " << when;
  }
  bool WaitForeground(THandle window) {
    return WaitUntil([&] {
      auto foreground = FDriver.Foreground();
      return foreground && foreground->Hwnd == window;
    });
  }

  // What the screen shows in the middle of the part where the two windows overlap.
  bool OtherCoversMain() {
    const TWindowInfo main = FDriver.Info(FMain.Hwnd), other = FDriver.Info(FOtherWindow);
    const int left = std::max(main.X, other.ClientX),
              right = std::min(main.X + main.W, other.ClientX + other.ClientW);
    const int top = std::max(main.Y, other.ClientY),
              bottom = std::min(main.Y + main.H, other.ClientY + other.ClientH);
    if (left >= right || top >= bottom) throw std::runtime_error("the two windows do not overlap");
    return FDriver.Pixel((left + right) / 2, (top + bottom) / 2) == kOtherColour;
  }
  // Stays true for a while when nothing changes the order any more.
  bool MainStaysInFront() {
    return !WaitUntil([&] { return OtherCoversMain(); }, 1s);
  }

  std::unique_ptr<TBackgroundDriver> FOther;
  THandle FOtherWindow = 0;
};

TEST_F(CommandsStayOnTopTest, AnotherProgramsWindowActivatedAfterwardsStaysBehind) {
  StartWith("");
  ShowOtherWindow();
  ActivateOther("at first");
  ASSERT_TRUE(WaitUntil([&] { return OtherCoversMain(); }))
      << "the activated window does not cover the main window";

  MenuCommand({kBarOptions}, "Stay on Top");
  EXPECT_TRUE(WaitUntil([&] { return !OtherCoversMain(); })) << "the main window did not come to the front";
  ActivateOther("with Stay on Top");
  EXPECT_TRUE(MainStaysInFront()) << "the activated window covers the main window";

  Restart();
  EXPECT_NE(SettingsFile().find("EnableOnTop=1\r\n"), std::string::npos);
  ActivateOther("after a restart");
  EXPECT_TRUE(MainStaysInFront()) << "not in front after a restart";

  MenuCommand({kBarOptions}, "Stay on Top");
  ActivateOther("with Stay on Top off");
  EXPECT_TRUE(WaitUntil([&] { return OtherCoversMain(); })) << "still in front after switching it off";
  CloseProgram();
  EXPECT_NE(SettingsFile().find("EnableOnTop=0\r\n"), std::string::npos);
}

TEST_F(CommandsStayOnTopTest, AnOpenWheelWindowStaysInFrontOfTheMainWindow) {
  StartWith("NumberOfColours=6\r\n");
  PickColour("#FF0000", 1);
  MenuCommand({kBarTools, kToolsWheels}, "RGB");
  const TWindowInfo wheel = WaitToolWindow("RGB Colour Wheel");
  // Two segments of the six-segment wheel of red, which lies over the main window's middle.
  auto segmentsShow = [&] {
    const double cx = wheel.ClientX + wheel.ClientW / 2, cy = wheel.ClientY + wheel.ClientH / 2;
    const double distance = 0.75 * (wheel.ClientH / 3);
    for (auto [degrees, colour] : {std::pair{90, "FF0000"}, std::pair{210, "00FF00"}}) {
      const double angle = degrees * std::numbers::pi / 180;
      if (FDriver.Pixel(static_cast<int>(std::lround(cx + distance * std::cos(angle))),
                        static_cast<int>(std::lround(cy - distance * std::sin(angle)))) != colour)
        return false;
    }
    return true;
  };
  PointerAside();
  ASSERT_TRUE(WaitUntil(segmentsShow)) << "the wheel is not drawn";

  ShowOtherWindow();
  MenuCommand({kBarOptions}, "Stay on Top");
  ActivateOther("with the wheel open");
  ASSERT_TRUE(WaitUntil([&] { return !OtherCoversMain(); })) << "the main window is not in front";
  EXPECT_TRUE(segmentsShow()) << "the main window covers its wheel window";
}

}  // namespace
