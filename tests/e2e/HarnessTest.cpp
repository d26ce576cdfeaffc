// The harness itself, against the driver's own windows: what the tests of the program rely
// on (pixels, the clipboard, hotkeys, menus of another process) has to work first.
#include <filesystem>
#include <fstream>

#include "harness/E2ETest.h"

namespace {

// Sets up known pixels, clipboard texts, hotkeys, menus and controls, then reads them back through
// the fixture's driver, a screenshot, xclip or a helper's output. The windows and hotkeys belong
// to separate TBackgroundDriver processes, whose Ready() fields supply the handles and
// registration results that the next steps use. Drawing and clipboard transfers finish late, so
// they are polled with WaitUntil before their values count.
class HarnessTest : public TE2ETest {};

TEST_F(HarnessTest, ColourPatternAppearsInScreenshotsAndToScreenReads) {
  TBackgroundDriver pattern({"show-colours", "100", "120", "200", "100", "FF0000", "100,0,100,100,0000FF"});
  Desktop::SetRootColour("#123456");

  struct TCase {
    const char* Name;
    int X, Y;
    TRgb Expected;
  };
  // The window covers x 100 to 299 and y 120 to 219, and its rectangle starts 100 pixels in, at x
  // 200. So 150 is background, 250 is rectangle, and 99 lies one pixel outside the left edge,
  // which catches an offset of one.
  const TCase cases[] = {
      {"pattern background", 150, 170, {0xFF, 0x00, 0x00}},
      {"pattern rectangle", 250, 170, {0x00, 0x00, 0xFF}},
      {"pattern corner", 100, 120, {0xFF, 0x00, 0x00}},
      {"root beside it", 99, 170, {0x12, 0x34, 0x56}},
  };
  ASSERT_TRUE(WaitUntil([&] {
    return TScreenshot::Take().Pixel(250, 170) == TRgb{0x00, 0x00, 0xFF};
  })) << "the pattern did not appear";
  TScreenshot shot = TScreenshot::Take();
  for (const TCase& testCase : cases) {
    SCOPED_TRACE(testCase.Name);
    EXPECT_EQ(shot.Pixel(testCase.X, testCase.Y).Hex(), testCase.Expected.Hex());
    EXPECT_EQ(FDriver.Pixel(testCase.X, testCase.Y), testCase.Expected.Hex());
  }
}

TEST_F(HarnessTest, ClipboardTextCrossesBetweenWineAndX) {
  // The characters outside ASCII make a wrong text conversion between the two clipboards show up.
  const std::string fromWine = "Gr\u00FCn #12AB34 \u00B0";
  FDriver.SetClipboardText(fromWine);
  // Wine takes the X selection a moment after the Windows clipboard has the text.
  std::string read;
  EXPECT_TRUE(WaitUntil([&] {
    read = RunCommand({"xclip", "-selection", "clipboard", "-o"}, std::chrono::seconds(10)).Output;
    return read == fromWine;
  })) << read;

  const std::string fromX = "hsl(120, 50%, 25%)";
  std::string file = TSession::Get().NewFolder("clip") + "/text";
  std::ofstream(file) << fromX;
  // An X selection is served by its owner on request, so xclip has to keep running while Wine
  // reads; -quiet keeps it in the foreground.
  TProcess owner({"xclip", "-selection", "clipboard", "-quiet", "-loops", "2", "-i", file});
  EXPECT_TRUE(WaitUntil([&] { return FDriver.ClipboardText() == fromX; }))
      << "the X clipboard text did not arrive";
}

TEST_F(HarnessTest, HeldHotkeyConflictsAndReceivesItsKey) {
  TBackgroundDriver holder({"hold-hotkey", "ctrl+alt", "Q", "60"});
  ASSERT_EQ(holder.Ready().Number("registered"), 1);

  // Started after the holder has reported its registration, so it is certain which of the two is
  // refused.
  TBackgroundDriver rival({"hold-hotkey", "ctrl+alt", "Q", "60"});
  EXPECT_EQ(rival.Ready().Number("registered"), 0);
  EXPECT_EQ(rival.Ready().Number("error"), 1409);  // ERROR_HOTKEY_ALREADY_REGISTERED

  // A hotkey reaches Wine only while one of its windows has the X focus.
  TBackgroundDriver window({"show-window", "HarnessWindow", "Harness window"});
  // Focus takes the X window id, not the Windows handle that the menu and control tests use.
  Desktop::Focus(static_cast<unsigned long long>(window.Ready().Number("xid")));
  Desktop::Key("ctrl+alt+q");
  // The key is pressed over a third process's window, yet the holder must print the line.
  auto line = holder.Process().ReadLine(std::chrono::seconds(10));
  ASSERT_TRUE(line.has_value()) << "the hotkey did not arrive";
  EXPECT_EQ(TFields(*line).Number("hotkey"), 1);
}

TEST_F(HarnessTest, MenuOfAnotherProcessIsRead) {
  TBackgroundDriver window({"show-window", "HarnessWindow", "Harness menu", "menu"});
  THandle hwnd = static_cast<THandle>(window.Ready().Number("hwnd"));

  std::vector<TMenuItem> bar = FDriver.Menu(hwnd);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].Caption, "&Options");
  EXPECT_TRUE(bar[0].Submenu);

  // The path {0} descends into the first entry of the bar.
  std::vector<TMenuItem> items = FDriver.Menu(hwnd, {0});
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Caption, "&Checked");
  EXPECT_TRUE(items[0].Checked);
  EXPECT_TRUE(items[0].Enabled);
  EXPECT_TRUE(items[1].Separator);
  EXPECT_EQ(items[2].Id, 102);
  EXPECT_FALSE(items[2].Checked);
  EXPECT_FALSE(items[2].Enabled);

  // The lookup by command id has to find an item inside the submenu, not just on the bar.
  auto byId = FDriver.MenuItem(hwnd, 101);
  ASSERT_TRUE(byId.has_value());
  EXPECT_EQ(byId->Caption, "&Checked");
  EXPECT_FALSE(FDriver.MenuItem(hwnd, 999).has_value());
}

TEST_F(HarnessTest, ControlsOfAnotherProcessAreRead) {
  TBackgroundDriver window({"show-window", "HarnessWindow", "Harness controls", "controls"});
  THandle hwnd = static_cast<THandle>(window.Ready().Number("hwnd"));

  TListState list = FDriver.List(FDriver.Child(hwnd, 1).Hwnd);
  EXPECT_EQ(list.Count, 6);
  // Indexes count from zero: 4 is "five", and the top row 2 is "three", so the list is also
  // scrolled.
  EXPECT_EQ(list.Selected, 4);
  EXPECT_EQ(list.Top, 2);
  EXPECT_EQ(list.Texts, (std::vector<std::string>{"one", "two", "three", "four", "five", "six"}));

  // Lookup by window class and by control id must lead to the same window.
  EXPECT_EQ(FDriver.FindChild(hwnd, "ComboBox").Hwnd, FDriver.Child(hwnd, 2).Hwnd);
  TComboState combo = FDriver.Combo(FDriver.Child(hwnd, 2).Hwnd);
  EXPECT_EQ(combo.Selected, 1);
  EXPECT_EQ(combo.Text, "RGB");
  EXPECT_EQ(combo.Items, (std::vector<std::string>{"HEX", "RGB", "HSL"}));

  TScrollState bar = FDriver.Scroll(FDriver.Child(hwnd, 3).Hwnd);
  EXPECT_EQ(bar.Pos, 77);
  EXPECT_EQ(bar.Min, 0);
  EXPECT_EQ(bar.Max, 255);
}

}  // namespace
