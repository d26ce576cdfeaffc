// Shared steps of the main window's end-to-end tests: start Tintwell in its own folder
// (optionally with settings and a stored list), read its controls by name, close it.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "../../src/toolkit/ControlId.h"
#include "../support/ShippedData.h"
#include "harness/E2ETest.h"

// Positions of the menu bar's entries.
inline constexpr int kBarOptions = 0;
inline constexpr int kBarTools = 1;
inline constexpr int kBarColourList = 2;
inline constexpr int kBarHelp = 3;

// A section of the user's own with 300,000 keys, about 10 MB: the program takes a while to
// write it back on its way out.
inline std::string LargeUserSection() {
  constexpr int kKeys = 300000;
  std::string text = "[Mine]\r\n";
  text.reserve(kKeys * 36);
  char line[48];
  for (int i = 0; i < kKeys; ++i) {
    std::snprintf(line, sizeof line, "Key%06d=kept value number %06d\r\n", i, i);
    text += line;
  }
  return text;
}

class TMainWindowTest : public TE2ETest {
 protected:
  // Settings that start in English without the language choice, plus extra "Key=Value" lines.
  static std::string Settings(const std::string& extraLines = "") {
    return "[Main]\r\nLanguage=English\r\n" + extraLines;
  }

  void Start() {
    FTintwell.Start();
    FMain = FTintwell.WaitMainWindow(FDriver);
  }

  THandle Control(const char* name) { return FDriver.Child(FMain.Hwnd, ControlIdFromName(name)).Hwnd; }
  std::string ControlText(const char* name) { return FDriver.Text(Control(name)); }

  bool WaitText(const char* name, const std::string& expected) {
    return WaitUntil([&] { return ControlText(name) == expected; });
  }

  // Colour values of the list entries, the newest first.
  std::vector<long long> ListColours() { return FDriver.List(Control("lbDraw")).Data; }

  bool WaitListSize(std::size_t size) {
    return WaitUntil([&] { return ListColours().size() == size; });
  }

  void FocusMain() { Desktop::Focus(FMain.XWindow); }

  // Waits until the keys typed so far have been handled: input is handled in order, and
  // Ctrl+Right visibly moves the cursor by one pixel.
  void WaitKeysHandled() {
    const long long x = FDriver.Call({"cursor"}).at(0).Number("x");
    Desktop::Key("ctrl+Right");
    ASSERT_TRUE(WaitUntil([&] { return FDriver.Call({"cursor"}).at(0).Number("x") == x + 1; }))
        << "the keys were not handled";
  }

  // Runs the command of a menu entry found by the start of its caption (shortcut texts follow
  // a tab), as a click on it does.
  void MenuCommand(const std::vector<int>& path, const std::string& caption) {
    for (const TMenuItem& item : FDriver.Menu(FMain.Hwnd, path)) {
      if (item.Caption.rfind(caption, 0) == 0 && !item.Submenu) {
        FDriver.Post(FMain.Hwnd, "WM_COMMAND", item.Id, 0);
        return;
      }
    }
    FAIL() << "no menu entry " << caption;
  }
  void MenuCommand(int barPosition, const std::string& caption) {
    MenuCommand(std::vector<int>{barPosition}, caption);
  }

  // A pattern window of another program is on the screen only once X has mapped and
  // painted it; sampling before that reads what was behind it.
  void WaitScreenColour(int x, int y, const std::string& rrggbb) {
    ASSERT_TRUE(WaitUntil([&] { return FDriver.Pixel(x, y) == rrggbb; }))
        << "the screen at " << x << ", " << y << " never showed " << rrggbb;
  }

  void MoveMouseAndWaitPosition(int x, int y) {
    // A move to where the pointer already is would wait for a motion that never comes.
    Desktop::MoveMouse(x + 5, y + 5);
    Desktop::MoveMouse(x, y);
    std::string position = "[";
    position.append(std::to_string(x)).append(", ").append(std::to_string(y)).append("]");
    ASSERT_TRUE(WaitText("lbPosition", position)) << "the position label did not follow the mouse";
    // A busy Wine may hand a stale pointer position to the next input event; wait until the
    // server itself has the new one.
    ASSERT_TRUE(WaitUntil([&] {
      const TFields cursor = FDriver.Call({"cursor"}).at(0);
      return cursor.Number("x") == x && cursor.Number("y") == y;
    })) << "the pointer position did not reach the Wine server";
  }

  // Ends the program as the user does, so it writes its settings and stored list.
  void Close() {
    FDriver.Post(FMain.Hwnd, "WM_CLOSE");
    ASSERT_EQ(FTintwell.WaitExit(), 0);
  }

  TTintwell FTintwell;
  TWindowInfo FMain;
};

// TColor values ($00BBGGRR) of a few known colours.
inline constexpr long long kColour123456 = 0x563412;
