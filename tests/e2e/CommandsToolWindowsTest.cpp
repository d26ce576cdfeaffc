// The commands that open the tool windows: the colour wheels with their refusal and segment
// count, the text sample and the About window.
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "CommandsTestSupport.h"

namespace {

// Drives the commands that open tool windows and checks what appears by reading window lists,
// control texts, combo boxes and screen pixels. Each test writes settings and perhaps a stored
// list, starts the program, fills the list by captures where it needs more colours, runs a menu
// command and waits for a window or a message box. Wheels are judged by sampling one pixel per
// chosen segment, so the pointer has to be out of the way. Commands are carried out by another
// process, so results are polled for, and a negative check has to wait out its whole time limit.
constexpr const char* kNoHueText =
    "Colour wheel cannot be created for black, white and neutral greys (they do not contain colour), or if "
    "there is no colour picked by the user.";

// Where a segment's colour is read: on its centre line, between the hub and the rim.
struct TSegmentSample {
  double Angle;  // degrees counter-clockwise from the direction of increasing x
  // Six upper-case hex digits without a leading #, because it is compared as a string with what
  // FDriver.Pixel returns; PickColour takes its colours with the #.
  std::string Colour;
};

class CommandsToolWindowsTest : public TCommandsTest {
 protected:
  // Does not wait for an outcome: depending on the colour picked, either a wheel window or the
  // refusal box follows, and the caller waits for the one it expects.
  void RunWheelCommand(const std::string& type) { MenuCommand({kBarTools, kToolsWheels}, type); }

  // The colours at the sample points of a wheel window's client area, drawn when it shows.
  void ExpectSegments(const TWindowInfo& wheel, const std::vector<TSegmentSample>& samples) {
    PointerAside();
    const double cx = wheel.ClientX + wheel.ClientW / 2, cy = wheel.ClientY + wheel.ClientH / 2;
    // The radius follows the client height alone. For a 300 by 240 client area at (100, 100) the
    // centre is (250, 220) and the distance 0.75 * 80 = 60, so 90 degrees is read at (250, 160)
    // and 210 degrees at (198, 250).
    const double distance = 0.75 * (wheel.ClientH / 3);
    for (const TSegmentSample& sample : samples) {
      SCOPED_TRACE("segment at " + std::to_string(sample.Angle));
      const double angle = sample.Angle * std::numbers::pi / 180;
      const int x = static_cast<int>(std::lround(cx + distance * std::cos(angle)));
      // Subtracted because screen y grows downwards while the angles run counter-clockwise.
      const int y = static_cast<int>(std::lround(cy - distance * std::sin(angle)));
      // Declared outside the lambda so that the failure message can show the last colour read.
      std::string colour;
      EXPECT_TRUE(WaitUntil([&] { return (colour = FDriver.Pixel(x, y)) == sample.Colour; }, 5s))
          << "reads " << colour << " instead of " << sample.Colour;
    }
  }

  // The driver throws for a window that is already destroyed, which counts as not existing, and so
  // does a hidden one. It answers at once, unlike WaitGone, which polls.
  bool Exists(THandle window) {
    try {
      return FDriver.Info(window).Visible;
    } catch (const std::exception&) {
      return false;
    }
  }
};

TEST_F(CommandsToolWindowsTest, WheelsRefuseNothingPickedAndGreysButNotANearGrey) {
  StartWith("");
  RunWheelCommand("RGB");
  TWindowInfo box = WaitMessageBox();
  EXPECT_EQ(MessageBoxText(box.Hwnd), kNoHueText);
  EXPECT_EQ(FDriver.Text(box.Hwnd), "Tintwell") << "a box without its own caption";
  // The box has to be gone before the next command, since WaitMessageBox accepts any title and
  // could return this one again.
  CloseMessageBox(box);

  PickColour("#808080", 1);
  RunWheelCommand("RYB");
  box = WaitMessageBox();
  EXPECT_EQ(MessageBoxText(box.Hwnd), kNoHueText);
  CloseMessageBox(box);
  EXPECT_TRUE(FDriver.Windows(TTintwell::kWindowClass, "RYB Colour Wheel").empty());

  // One step more blue than the grey above is enough to give the colour a hue. The 2 is the list
  // size after this capture; it also moves the pointer to a new place, (20, 22) after (20, 21).
  PickColour("#808081", 2);
  RunWheelCommand("RYB");
  // A wheel that never shows is recorded as a failure here without ending the test, so the check
  // for a message box still runs.
  EXPECT_NO_THROW(WaitToolWindow("RYB Colour Wheel"));
  EXPECT_TRUE(NoMessageBox());
}

TEST_F(CommandsToolWindowsTest, RefusalFollowsTheCurrentLanguage) {
  StartWith("", "", "German");
  MenuCommand({kBarTools, kToolsWheels}, "RYB");
  const TWindowInfo box = WaitMessageBox();
  EXPECT_EQ(MessageBoxText(box.Hwnd),
            "Für Schwarz, Weiß und neutrale Grautöne (sie enthalten keine Farbe) oder wenn noch keine Farbe "
            "aufgenommen wurde, kann kein Farbkreis erstellt werden.");
  CloseMessageBox(box);
}

// Pure red with six segments; segment i is centred at 90 + (i - 1) * 60 degrees.
TEST_F(CommandsToolWindowsTest, SixSegmentWheelsOfRedShowTheirColoursAndStayOpenTogether) {
  StartWith("NumberOfColours=6\r\n");
  PickColour("#FF0000", 1);

  RunWheelCommand("RGB");
  const TWindowInfo rgb = WaitToolWindow("RGB Colour Wheel");
  // The sixth segment is centred at 90 + 5 * 60 = 390 degrees, written as 30.
  ExpectSegments(
      rgb,
      {{90, "FF0000"}, {150, "FFFF00"}, {210, "00FF00"}, {270, "00FFFF"}, {330, "0000FF"}, {30, "FF00FF"}});

  RunWheelCommand("RYB");
  const TWindowInfo ryb = WaitToolWindow("RYB Colour Wheel");
  // The RYB wheel puts yellow at 210 degrees, where the RGB wheel has green, and orange halfway
  // between red and yellow.
  ExpectSegments(
      ryb,
      {{90, "FF0000"}, {150, "FF8000"}, {210, "FFFF00"}, {270, "00FF00"}, {330, "0000FF"}, {30, "FF00FF"}});

  // Both stay above the main window, which owns them.
  FocusMain();
  const std::vector<TWindowInfo> windows = FDriver.Windows();
  auto position = [&](THandle window) {
    for (std::size_t i = 0; i < windows.size(); ++i)
      if (windows[i].Hwnd == window) return static_cast<int>(i);
    return -1;
  };
  // The list is read as running from front to back, so a smaller index is nearer the front. Both
  // comparisons use one snapshot.
  EXPECT_LT(position(rgb.Hwnd), position(FMain.Hwnd));
  EXPECT_LT(position(ryb.Hwnd), position(FMain.Hwnd));

  // Closing one destroys only that one; the other shows its wheel again.
  FDriver.Post(ryb.Hwnd, "WM_CLOSE");
  EXPECT_TRUE(WaitGone(ryb.Hwnd));
  EXPECT_TRUE(Exists(rgb.Hwnd));
  // The position is read afresh, and the wait inside ExpectSegments leaves time for the uncovered
  // part to be painted again.
  ExpectSegments(FDriver.Info(rgb.Hwnd), {{150, "FFFF00"}, {270, "00FFFF"}});
}

TEST_F(CommandsToolWindowsTest, AHandEditedSegmentCountDrawsEighteenSegments) {
  StartWith("NumberOfColours=7\r\n");
  PickColour("#FF0000", 1);
  RunWheelCommand("RGB");
  const TWindowInfo wheel = WaitToolWindow("RGB Colour Wheel");
  // 20 degrees a segment: the second, centred at 110 degrees, has hue 20.
  ExpectSegments(wheel, {{90, "FF0000"}, {110, "FF5500"}});
}

TEST_F(CommandsToolWindowsTest, ChoosingTheCheckedSegmentCountKeepsItForTheNextWheel) {
  StartWith("NumberOfColours=18\r\n");
  PickColour("#FF0000", 1);
  const std::vector<int> counts{kBarTools, kToolsWheels, kWheelsNumberOfColours};
  MenuCommand(counts, "6");
  // The second choice hits the item that is already checked; it must neither clear the count nor
  // bring back the 18 from the settings.
  MenuCommand(counts, "6");
  RunWheelCommand("RGB");
  const TWindowInfo wheel = WaitToolWindow("RGB Colour Wheel");
  // Six segments: 110 degrees still lies in the first.
  ExpectSegments(wheel, {{110, "FF0000"}, {150, "FFFF00"}});
  Close();
  // Read only after closing, because the program writes its settings when it ends.
  EXPECT_NE(FTintwell.ReadFile("Tintwell.ini").value_or("").find("NumberOfColours=6\r\n"), std::string::npos);
}

TEST_F(CommandsToolWindowsTest, TextSampleShowsTwoColoursOfTheListWithTheirCodes) {
  StartWith("", "FFFFFF sky\r\n");
  ASSERT_TRUE(WaitListSize(1));
  MenuCommand({kBarTools}, "Text");
  // Passing takes the full 700 ms, since the test can only wait to see that no window comes.
  EXPECT_FALSE(WaitUntil([&] { return !FDriver.Windows(TTintwell::kWindowClass, "Text").empty(); }, 700ms))
      << "off with one colour";

  PickColour("#FF0000", 2);  // the newest, without a comment
  MenuCommand({kBarTools}, "Text");
  const TWindowInfo sample = WaitToolWindow("Text");
  const TComboState fore = FDriver.Combo(ChildOf(sample.Hwnd, "cmbForeColor"));
  const TComboState back = FDriver.Combo(ChildOf(sample.Hwnd, "cmbBackColor"));
  // The newest colour comes first and each entry starts with a space; the comment follows the code
  // where there is one. The text starts with the first entry and the background with the second.
  const std::vector<std::string> colours{" FF0000", " FFFFFF sky"};
  EXPECT_EQ(fore.Items, colours);
  EXPECT_EQ(back.Items, colours);
  EXPECT_EQ(fore.Selected, 0);
  EXPECT_EQ(back.Selected, 1);

  const TComboState fonts = FDriver.Combo(ChildOf(sample.Hwnd, "cmbFont"));
  EXPECT_FALSE(fonts.Items.empty());
  EXPECT_EQ(fonts.Selected, 0);
  // The installed fonts differ between machines, so only their order is checked, ignoring case.
  // Names that compare equal are accepted.
  EXPECT_TRUE(std::is_sorted(
      fonts.Items.begin(), fonts.Items.end(),
      [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; }));
  EXPECT_EQ(FDriver.Combo(ChildOf(sample.Hwnd, "cmbFontSize")).Text, "12");
  EXPECT_EQ(FDriver.Text(ChildOf(sample.Hwnd, "lbFore")), "Text");
  EXPECT_EQ(FDriver.Text(ChildOf(sample.Hwnd, "lbBack")), "Background");
  EXPECT_EQ(FDriver.Text(ChildOf(sample.Hwnd, "lbHeader")), "Lazy Jumping");
  EXPECT_EQ(FDriver.Text(ChildOf(sample.Hwnd, "lbBody")),
            "Quick brown fox jumps over the lazy dog. Every good cow, fox, squirrel, and zebra likes to jump "
            "over happy dogs. Now is the time for all quick brown dogs to jump over the lazy lynx.");

  // The body's background is the white of the second colour.
  const TWindowInfo body = FDriver.Info(ChildOf(sample.Hwnd, "lbBody"));
  PointerAside();
  std::string corner;
  EXPECT_TRUE(WaitUntil(
      [&] {
        // Three pixels in from the bottom right corner, to read the background rather than a
        // letter.
        return (corner = FDriver.Pixel(body.ClientX + body.ClientW - 3, body.ClientY + body.ClientH - 3)) ==
               "FFFFFF";
      },
      5s))
      << corner;

  // A second use opens a second, independent window.
  MenuCommand({kBarTools}, "Text");
  // Both windows have the same title, so they are told apart by counting them and by the handle
  // kept from the first.
  EXPECT_TRUE(WaitUntil([&] { return FDriver.Windows(TTintwell::kWindowClass, "Text").size() == 2; }));
  FDriver.Post(sample.Hwnd, "WM_CLOSE");
  EXPECT_TRUE(WaitGone(sample.Hwnd));
  EXPECT_TRUE(WaitUntil([&] { return FDriver.Windows(TTintwell::kWindowClass, "Text").size() == 1; }))
      << "the other window went too, or the closed one stays";
}

TEST_F(CommandsToolWindowsTest, TextSampleLabelsFollowTheCurrentLanguage) {
  // Two stored colours, because the command does nothing with only one.
  StartWith("", "FF0000\r\nFFFFFF sky\r\n", "German");
  ASSERT_TRUE(WaitListSize(2));
  MenuCommand({kBarTools}, "Text");
  const TWindowInfo sample = WaitToolWindow("Text");
  EXPECT_EQ(FDriver.Text(ChildOf(sample.Hwnd, "lbFore")), "Text");
  EXPECT_EQ(FDriver.Text(ChildOf(sample.Hwnd, "lbBack")), "Hintergrund");
}

// With the main window partly past the right and bottom edges of the screen, a window centred
// on it would be too: it is moved just enough to lie wholly inside the monitor's work area.
// The window manager may nudge a window whose frame it draws a pixel or two further in.
TEST_F(CommandsToolWindowsTest, WindowsCentredOnAMainWindowPartlyOffTheScreenStayOnIt) {
  StartWith("", "FF0000\r\nFFFFFF sky\r\n");
  ASSERT_TRUE(WaitListSize(2));
  TMonitor monitor;
  for (const TMonitor& m : FDriver.Monitors())
    if (m.Primary) monitor = m;
  // Half the width and two thirds of the height end up outside. With a work area ending at (1000,
  // 700) and a 400 by 300 window, it goes to (800, 600) and reaches (1200, 900).
  FDriver.Move(FMain.Hwnd, monitor.WorkRight - FMain.W / 2, monitor.WorkBottom - FMain.H / 3);
  ASSERT_TRUE(WaitUntil([&] {
    // FMain is refreshed on each poll, so the condition and the failure message use where the
    // window really is.
    FMain = FDriver.Info(FMain.Hwnd);
    return FMain.X + FMain.W > monitor.WorkRight && FMain.Y + FMain.H > monitor.WorkBottom;
  })) << "the main window stays at "
      << FMain.X << ", " << FMain.Y;

  constexpr int kNudge = 4;
  auto expectInCorner = [&](const TWindowInfo& window) {
    EXPECT_GE(window.X, monitor.WorkLeft);
    EXPECT_GE(window.Y, monitor.WorkTop);
    EXPECT_LE(window.X + window.W, monitor.WorkRight);
    EXPECT_LE(window.Y + window.H, monitor.WorkBottom);
    // The checks above prove the window is inside; these two prove it was not moved further than
    // necessary, allowing for the nudge.
    EXPECT_LE(monitor.WorkRight - (window.X + window.W), kNudge) << "moved further than needed";
    EXPECT_LE(monitor.WorkBottom - (window.Y + window.H), kNudge) << "moved further than needed";
  };
  MenuCommand({kBarTools}, "Text");
  {
    SCOPED_TRACE("the text sample");
    expectInCorner(WaitToolWindow("Text"));
  }
  MenuCommand({kBarHelp}, "About");
  const TWindowInfo about = WaitToolWindow("About");
  {
    SCOPED_TRACE("About");
    expectInCorner(about);
  }
  PressButton(about.Hwnd, "ButtonOk");
  EXPECT_TRUE(WaitGone(about.Hwnd));
}

TEST_F(CommandsToolWindowsTest, AboutShowsNameVersionAndHomePageHeading) {
  struct TCase {
    std::string Language, Help, Title, Text;
  };
  const TCase cases[] = {
      {"English", "About", "About", "Tintwell\r\nVersion: " TINTWELL_VERSION "\r\nHome page: "},
      {"Russian", "О программе", "О программе",
       "Tintwell\r\nВерсия: " TINTWELL_VERSION "\r\nДомашняя страница: "},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Language);
    // Each language gets its own copy of the program instead of the fixture's. FMain is pointed at
    // it so that MenuCommand works on this copy.
    TTintwell program;
    program.Place("Tintwell.ini", "[Main]\r\nLanguage=" + c.Language + "\r\n");
    program.Start();
    FMain = program.WaitMainWindow(FDriver);
    MenuCommand({kBarHelp}, c.Help);
    const TWindowInfo about = WaitToolWindow(c.Title);
    EXPECT_EQ(FDriver.Text(ChildOf(about.Hwnd, "LabelAbout")), c.Text);
    // The raw caption, including the ampersand that marks the access key; it is the same in both
    // languages.
    EXPECT_EQ(FDriver.Text(ChildOf(about.Hwnd, "ButtonOk")), "&OK");
    EXPECT_FALSE(FDriver.Info(FMain.Hwnd).Enabled) << "the About window is modal";
    PressButton(about.Hwnd, "ButtonOk");
    EXPECT_TRUE(WaitGone(about.Hwnd));
    // The main window must take input again once the modal window is gone, or it would stay
    // unusable.
    EXPECT_TRUE(WaitUntil([&] { return FDriver.Info(FMain.Hwnd).Enabled; }));
    // Closed by hand, because CloseProgram would wait for the fixture's copy to exit, not this
    // one.
    FDriver.Post(FMain.Hwnd, "WM_CLOSE");
    EXPECT_EQ(program.WaitExit(), 0);
  }
}

}  // namespace
