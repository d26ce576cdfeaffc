// Capturing colours by hotkey, message, mouse click and typed code; the point lock, Auto
// Copy, the capture distance and the one-pixel cursor keys.
#include <string>

#include "MainWindowTestSupport.h"

namespace {

// Ctrl+Alt+L as a shortcut word: the key and $4000 Ctrl and $8000 Alt.
constexpr int kCtrlAltL = 0xC000 | 'L';

// The defaulted comparison covers both coordinates, so a cursor position can be checked in one
// expectation.
struct TPoint {
  int X, Y;
  bool operator==(const TPoint&) const = default;
};

// The tests place the settings file before Start(), so that the program finds it when it launches.
// Most then colour the root window and move the mouse until the position label agrees, so that a
// capture meets a known point and colour. List colours are in Windows order, with red in the
// lowest byte: #FF8000 is 0x0080FF.
class MainWindowCaptureTest : public TMainWindowTest {
 protected:
  // Asks the driver, so this is the position as Windows programs see it; at(0) throws if the reply
  // is empty.
  TPoint Cursor() {
    const TFields fields = FDriver.Call({"cursor"}).at(0);
    return {static_cast<int>(fields.Number("x")), static_cast<int>(fields.Number("y"))};
  }
};

TEST_F(MainWindowCaptureTest, AltXCapturesIntoTheTopOfTheListAndShowsTheDistance) {
  FTintwell.Place("Tintwell.ini", Settings());
  Start();
  Desktop::SetRootColour("#123456");
  FocusMain();
  MoveMouseAndWaitPosition(10, 20);
  Desktop::Key("alt+x");
  ASSERT_TRUE(WaitListSize(1));
  EXPECT_EQ(ListColours().front(), kColour123456);
  EXPECT_EQ(ControlText("edCurrentColor"), "123456");
  // The distance comes after the list entry.
  EXPECT_TRUE(WaitText("lbDist", "|0, 0|")) << ControlText("lbDist");

  Desktop::SetRootColour("#FF8000");
  MoveMouseAndWaitPosition(13, 15);
  Desktop::Key("alt+x");
  ASSERT_TRUE(WaitListSize(2));
  EXPECT_EQ(ListColours(), (std::vector<long long>{0x0080FF, kColour123456}));
  EXPECT_TRUE(WaitText("lbDist", "|4, 6|"));
  EXPECT_EQ(ControlText("edCurrentColor"), "FF8000");
}

TEST_F(MainWindowCaptureTest, ACaptureHotkeyHeldByAnotherProgramIsSilentAtStartUp) {
  // The holder has to own Alt+X before the program starts, so that the program's own registration
  // meets the conflict.
  TBackgroundDriver holder({"hold-hotkey", "alt", "X", "60"});
  ASSERT_TRUE(holder.Ready().Flag("registered"));
  FTintwell.Place("Tintwell.ini", Settings());
  Start();
  // Success here means that the wait runs out: no dialog of class #32770 may appear within the
  // full second.
  EXPECT_FALSE(WaitUntil([&] { return !FDriver.Windows("#32770", "*").empty(); }, std::chrono::seconds(1)))
      << "a message box came up";
  // The window works without that hotkey.
  Desktop::SetRootColour("#123456");
  MoveMouseAndWaitPosition(50, 60);
  // The posted message triggers a capture without any hotkey, so it works while Alt+X belongs to
  // the other process.
  FDriver.Post(FMain.Hwnd, "WM_USER+101");
  EXPECT_TRUE(WaitListSize(1));
}

TEST_F(MainWindowCaptureTest, CaptureMessageWithAutoCopyPutsTheCodeOnTheClipboard) {
  // ColorChart=1 selects the RGB notation. The code box and the clipboard then get the CSS form,
  // while the live label keeps the plain numbers.
  FTintwell.Place("Tintwell.ini", Settings("AutoCopy=1\r\nShowCssCode=1\r\nColorChart=1\r\n"));
  Start();
  FDriver.SetClipboardText("before");
  Desktop::SetRootColour("#123456");
  MoveMouseAndWaitPosition(40, 40);
  EXPECT_TRUE(WaitText("lbColor", "18, 52, 86")) << "the live label never shows the CSS form";

  FDriver.Post(FMain.Hwnd, "WM_USER+101");
  ASSERT_TRUE(WaitListSize(1));
  EXPECT_EQ(ControlText("edCurrentColor"), "rgb(18, 52, 86)");
  EXPECT_TRUE(
      WaitUntil([&] { return FDriver.ClipboardText() == std::optional<std::string>("rgb(18, 52, 86)"); }));
}

TEST_F(MainWindowCaptureTest, LockHotkeyHoldsThePointWhileTheColourFollowsTheScreen) {
  FTintwell.Place("Tintwell.ini", Settings("HotkeyLock=" + std::to_string(kCtrlAltL) + "\r\n"));
  Start();
  Desktop::SetRootColour("#123456");
  FocusMain();
  MoveMouseAndWaitPosition(100, 100);
  Desktop::Key("ctrl+alt+l");
  WaitKeysHandled();  // the lock took the point before the mouse moves on
  Desktop::MoveMouse(200, 150);
  Desktop::SetRootColour("#654321");
  EXPECT_TRUE(WaitText("lbColor", "654321"));
  EXPECT_EQ(ControlText("lbPosition"), "[100, 100]");

  // The capture takes the locked point's colour; the distance uses where the cursor was.
  Desktop::Key("alt+x");
  ASSERT_TRUE(WaitListSize(1));
  EXPECT_EQ(ListColours().front(), 0x214365);

  Desktop::Key("ctrl+alt+l");
  EXPECT_TRUE(WaitText("lbPosition", "[200, 150]"));
}

TEST_F(MainWindowCaptureTest, CtrlArrowsMoveTheCursorByOnePixel) {
  FTintwell.Place("Tintwell.ini", Settings());
  Start();
  FocusMain();
  FDriver.SetCursor(300, 300);
  Desktop::Key("ctrl+Right");
  EXPECT_TRUE(WaitUntil([&] { return Cursor() == TPoint{301, 300}; }));
  Desktop::Key("ctrl+shift+Up");
  EXPECT_TRUE(WaitUntil([&] { return Cursor() == TPoint{301, 299}; }));
  Desktop::Key("Left");
  WaitKeysHandled();  // one pixel right, after the Left before it
  EXPECT_EQ(Cursor(), (TPoint{302, 299})) << "an arrow without Ctrl does not move the cursor";
}

TEST_F(MainWindowCaptureTest, TypedCodeConfirmedWithEnterIsCaptured) {
  FTintwell.Place("Tintwell.ini", Settings());
  Start();
  FocusMain();
  // Both prefixes together are accepted, and the capture rewrites the box as the bare code.
  // Setting the text does not confirm it: the click gives the box the focus, and Enter then
  // captures.
  FDriver.Call({"set-text", FormatHandle(Control("edCurrentColor")), "#0x102030"});
  const TWindowInfo box = FDriver.Info(Control("edCurrentColor"));
  Desktop::ClickAt(box.X + box.W / 2, box.Y + box.H / 2);
  Desktop::Key("Return");
  ASSERT_TRUE(WaitListSize(1));
  EXPECT_EQ(ListColours().front(), 0x302010);
  EXPECT_EQ(ControlText("edCurrentColor"), "102030");
}

TEST_F(MainWindowCaptureTest, MouseClickCaptureTakesOtherWindowsAndPaintBoxesOnly) {
  FTintwell.Place("Tintwell.ini", Settings("MouseColorCapture=1\r\n"));
  TBackgroundDriver pattern({"show-colours", "100", "700", "100", "50", "2080C0"});
  Start();
  // The pattern belongs to another process and must be on the screen before its colour can be
  // captured.
  WaitScreenColour(150, 720, "2080C0");
  FocusMain();
  MoveMouseAndWaitPosition(150, 720);
  Desktop::Click();
  ASSERT_TRUE(WaitListSize(1)) << "a click on another program's window captures";
  EXPECT_EQ(ListColours().front(), 0xC08020);

  // The program's own list box: no capture.
  const TWindowInfo list = FDriver.Info(Control("lbDraw"));
  Desktop::ClickAt(list.X + list.W / 2, list.Y + list.H - 5);
  // Its paint boxes capture (what lies under the sampling point, the last tick's).
  const TWindowInfo lens = FDriver.Info(Control("pbZoom"));
  Desktop::ClickAt(lens.X + lens.W / 2, lens.Y + lens.H / 2);
  ASSERT_TRUE(WaitListSize(2));
  // The lens click must bring the list to exactly two entries. Had the list box click captured as
  // well, a third would turn up, so this wait has to run out.
  EXPECT_FALSE(WaitUntil([&] { return ListColours().size() > 2; }, std::chrono::milliseconds(500)))
      << "the list box click captured";

  // The menu bar, and an item of the notation's drop-down list: no capture either.
  Desktop::ClickAt(FMain.ClientX + 20, FMain.ClientY - 8);
  // The first Escape closes the opened menu and the second leaves the menu bar, so that the next
  // click reaches the combo box.
  Desktop::Key("Escape");
  Desktop::Key("Escape");
  const TWindowInfo notation = FDriver.Info(Control("cmbDisplayType"));
  Desktop::ClickAt(notation.X + notation.W / 2, notation.Y + notation.H / 2);
  // The drop-down list opens under the box, and 20 pixels below its edge lies the item with index
  // 1.
  Desktop::ClickAt(notation.X + notation.W / 2, notation.Y + notation.H + 20);
  // The changed selection proves that the click landed in the drop-down list; without it, the
  // missing capture would prove nothing.
  EXPECT_TRUE(WaitUntil([&] { return FDriver.Combo(Control("cmbDisplayType")).Selected == 1; }))
      << "the drop-down list was not used";
  EXPECT_FALSE(WaitUntil([&] { return ListColours().size() > 2; }, std::chrono::milliseconds(500)))
      << "a click on the program's own menu or drop-down list captured";
}

}  // namespace
