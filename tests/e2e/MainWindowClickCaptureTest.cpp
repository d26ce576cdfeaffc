// Mouse-click capture while a tool window is the active one: a click captures outside that
// window, the main window included, and on its paint boxes, the same way on every try,
// although the click itself makes the main window active. Once the main window is active by
// other means, its list does not capture. The "other program" is a pattern window of the
// driver, a Wine window, since the mouse hook sees clicks on Wine windows only.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CommandsTestSupport.h"

namespace {

// The other program's window and its colour, also as a list entry's value ($00BBGGRR).
constexpr int kPatternX = 100, kPatternY = 700, kPatternW = 100, kPatternH = 50;
constexpr const char* kPatternColour = "2080C0";
constexpr long long kPatternEntry = 0xC08020;

struct TPlacePoint {
  int X = 0, Y = 0;
};

class MainWindowClickCaptureTest : public TCommandsTest {
 protected:
  // A red pick, so that the wheel opens, then the wheel moved where it covers neither the
  // main window nor the pattern.
  void StartWithWheel() {
    StartWith("MouseColorCapture=1\r\n", "FF8000\r\n123456\r\n");
    WaitScreenColour(kPatternX + kPatternW / 2, kPatternY + kPatternH / 2, kPatternColour);
    PickColour("#FF0000", 3);
    OpenWheel();
  }

  void OpenWheel() {
    MenuCommand({kBarTools, kToolsWheels}, "RGB");
    FWheel = WaitToolWindow("RGB Colour Wheel");
    const int x = 1280 - FWheel.W - 20, y = 20;
    ASSERT_EQ(RunCommand({"xdotool", "windowmove", std::to_string(FWheel.XWindow), std::to_string(x),
                          std::to_string(y)})
                  .ExitCode,
              0);
    ASSERT_TRUE(WaitUntil([&] {
      FWheel = FDriver.Info(FWheel.Hwnd);
      return FWheel.X >= FMain.X + FMain.W && FWheel.Y + FWheel.H < kPatternY;
    })) << "the wheel window still covers the main window at "
        << FWheel.X << ", " << FWheel.Y;
  }

  // As a user does: a click on its title bar, which belongs to the window manager and so is
  // no click for the hook.
  void ActivateWheel() {
    Desktop::ClickTitleBar(FWheel.XWindow);
    ASSERT_TRUE(WaitUntil([&] {
      const auto front = FDriver.Foreground();
      return front && front->Hwnd == FWheel.Hwnd;
    })) << "the wheel window did not become active";
  }

  // Clicks the place with the wheel active.
  bool ClickOnPlaceCaptures(const TPlacePoint& place, bool opensMenu) {
    ActivateWheel();
    const std::size_t before = ListColours().size();
    MoveMouseAndWaitPosition(place.X, place.Y);
    Desktop::Click();
    if (opensMenu) CloseMenu();
    return ClickCapturedBeforeTheOtherProgram(before);
  }

  // With the mouse resting on the place while the wheel is active, the main window is made
  // active without a move of the mouse; then the place is clicked.
  bool ClickAfterActivationCaptures(const TPlacePoint& place, const std::function<void()>& activateMain) {
    ActivateWheel();
    const std::size_t before = ListColours().size();
    MoveMouseAndWaitPosition(place.X, place.Y);
    activateMain();
    EXPECT_TRUE(WaitUntil([&] {
      const auto front = FDriver.Foreground();
      return front && front->Hwnd == FMain.Hwnd;
    })) << "the main window did not become active";
    Desktop::Click();
    return ClickCapturedBeforeTheOtherProgram(before);
  }

  // Clicks the other program's window, which always captures: once its colour tops the list,
  // the click before it has been handled too. Whether that click captured as well.
  bool ClickCapturedBeforeTheOtherProgram(std::size_t before) {
    MoveMouseAndWaitPosition(kPatternX + kPatternW / 2, kPatternY + kPatternH / 2);
    Desktop::Click();
    std::vector<long long> colours;
    EXPECT_TRUE(WaitUntil([&] {
      colours = ListColours();
      return colours.size() > before && colours.front() == kPatternEntry;
    })) << "the click on the other program's window did not capture";
    EXPECT_LE(colours.size(), before + 2);
    return colours.size() == before + 2;
  }

  // The focused wheel closes, and the system activates the main window in its place.
  void CloseWheelWithAltF4() {
    Desktop::Key("alt+F4");
    ASSERT_TRUE(WaitGone(FWheel.Hwnd)) << "the wheel stayed open";
  }

  void CloseMenu() {
    auto menuOpen = [&] {
      const std::vector<TWindowInfo> menus = FDriver.Windows("#32768", "*");
      return std::any_of(menus.begin(), menus.end(), [](const TWindowInfo& w) { return w.Visible; });
    };
    ASSERT_TRUE(WaitUntil(menuOpen)) << "the click did not open the menu";
    Desktop::Key("Escape");
    Desktop::Key("Escape");
    ASSERT_TRUE(WaitUntil([&] { return !menuOpen(); })) << "the menu stayed open";
  }

  TPlacePoint Middle(const char* control) {
    const TWindowInfo info = FDriver.Info(Control(control));
    return {info.ClientX + info.ClientW / 2, info.ClientY + info.ClientH / 2};
  }
  // Below the last row of the list: no entry is there.
  TPlacePoint EmptyListArea() {
    const TWindowInfo list = FDriver.Info(Control("lbDraw"));
    return {list.ClientX + list.ClientW / 2, list.ClientY + list.ClientH - 10};
  }
  TPlacePoint FirstRow() {
    const TWindowInfo list = FDriver.Info(Control("lbDraw"));
    const long long height = FDriver.Send(list.Hwnd, "0x1A1");  // LB_GETITEMHEIGHT
    return {list.ClientX + list.ClientW / 2, list.ClientY + static_cast<int>(height / 2)};
  }

  TBackgroundDriver FPattern{{"show-colours", std::to_string(kPatternX), std::to_string(kPatternY),
                              std::to_string(kPatternW), std::to_string(kPatternH), kPatternColour}};
  TWindowInfo FWheel;
};

TEST_F(MainWindowClickCaptureTest, WithTheWheelActiveEveryPlaceOutsideItCaptures) {
  StartWithWheel();
  struct TPlace {
    const char* Name;
    TPlacePoint Point;
    bool OpensMenu;
    bool Captures;
  };
  const TPlace places[] = {
      {"an item of the main window's list", FirstRow(), false, true},
      {"the main window's Copy Value button", Middle("bbCopy"), false, true},
      {"the main window's menu bar", {FMain.ClientX + 20, FMain.ClientY - 8}, true, true},
      {"the main window's lens", Middle("pbZoom"), false, true},
      {"the main window's mixed-colour swatch", Middle("pbPickedColor"), false, true},
      {"the wheel", {FWheel.ClientX + FWheel.ClientW / 2, FWheel.ClientY + FWheel.ClientH / 2}, false, true},
      {"another program's window", {kPatternX + 10, kPatternY + 10}, false, true},
  };
  for (const TPlace& place : places) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      SCOPED_TRACE(std::string(place.Name) + ", try " + std::to_string(attempt + 1));
      // Further apart than a double click may be: a busy program can still have the first
      // click queued when the second comes, and two clicks on the list open its editor.
      const TPlacePoint point{place.Point.X + 8 * attempt, place.Point.Y};
      EXPECT_EQ(ClickOnPlaceCaptures(point, place.OpensMenu), place.Captures);
    }
  }
}

TEST_F(MainWindowClickCaptureTest, TheListOfAMainWindowActivatedWithoutAClickDoesNotCapture) {
  StartWithWheel();
  const TPlacePoint empty = EmptyListArea();
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE("try " + std::to_string(attempt + 1));
    const TPlacePoint point{empty.X + 8 * attempt, empty.Y};
    {
      SCOPED_TRACE("the window manager activates the main window");
      EXPECT_FALSE(ClickAfterActivationCaptures(point, [&] { Desktop::Activate(FMain.XWindow); }));
    }
    {
      SCOPED_TRACE("the wheel closes with Alt+F4");
      EXPECT_FALSE(ClickAfterActivationCaptures(point, [&] { CloseWheelWithAltF4(); }));
      OpenWheel();
    }
  }
}

}  // namespace
