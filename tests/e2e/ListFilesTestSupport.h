// Steps of the code box, colour list and list-file tests: menu commands by caption, rows of
// the colour list under the mouse, its popup menu, and the system dialogs the commands open.
#pragma once

#include <string>
#include <vector>

#include "MainWindowTestSupport.h"

// Items of the list's popup menu, top to bottom.
inline constexpr int kPopupCopy = 0;
inline constexpr int kPopupComment = 1;
inline constexpr int kPopupDelete = 2;

// Control ids inside the system dialogs.
inline constexpr int kFileTypeComboId = 0x470;  // cmb1
inline constexpr int kColourDialogRedId = 706;
inline constexpr int kColourDialogGreenId = 707;
inline constexpr int kColourDialogBlueId = 708;
inline constexpr int kInputQueryEdit = 101;

class TListFilesTest : public TMainWindowTest {
 protected:
  // Starts with the settings and, when given, a stored list (newest first).
  void StartWith(const std::string& extraSettings, const std::string& storedList = "") {
    FTintwell.Place("Tintwell.ini", Settings(extraSettings));
    if (!storedList.empty()) FTintwell.Place("Tintwell.txt", storedList);
    Start();
    FocusMain();
  }

  // A disk that is nearly full or cannot flush, under one folder of this copy (diskfaults/).
  struct TDiskFaults {
    std::string Folder;   // a name beside the exe; empty: the exe's own folder
    long long Room = -1;  // bytes a file can hold; -1: as many as it likes
    bool FlushFails = false;
  };
  // Starts the program with the stand-in for that disk preloaded.
  void StartOnDisk(const TDiskFaults& faults) {
    std::vector<std::string> launcher{
        "env", std::string("LD_PRELOAD=") + TINTWELL_DISK_FAULTS,
        "TINTWELL_DISK_FOLDER=" +
            (faults.Folder.empty() ? FTintwell.Folder() : FTintwell.PathOf(faults.Folder))};
    if (faults.Room >= 0) launcher.push_back("TINTWELL_DISK_ROOM=" + std::to_string(faults.Room));
    if (faults.FlushFails) launcher.push_back("TINTWELL_DISK_FLUSH_FAILS=1");
    FTintwell.StartUnder(launcher);
    FMain = FTintwell.WaitMainWindow(FDriver);
  }

  // The screen point in the middle of a row of the colour list.
  struct TScreenPoint {
    int X = 0, Y = 0;
  };
  TScreenPoint RowPoint(int index, int xOffset = -1) {
    const THandle list = Control("lbDraw");
    const TWindowInfo info = FDriver.Info(list);
    const long long height = FDriver.Send(list, "0x1A1");  // LB_GETITEMHEIGHT
    const long long top = FDriver.Send(list, "0x18E");     // LB_GETTOPINDEX
    const int x = xOffset >= 0 ? info.ClientX + xOffset : info.ClientX + info.ClientW / 2;
    return {x, static_cast<int>(info.ClientY + (index - top) * height + height / 2)};
  }
  int RowHeight() { return static_cast<int>(FDriver.Send(Control("lbDraw"), "0x1A1")); }

  // xdotool's synchronous move waits for a motion, which a move to the pointer's own place
  // never makes.
  void MoveTo(int x, int y) {
    const TFields cursor = FDriver.Call({"cursor"}).at(0);
    if (cursor.Number("x") != x || cursor.Number("y") != y) Desktop::MoveMouse(x, y);
  }
  void ClickAt(int x, int y, int button = 1) {
    MoveTo(x, y);
    Desktop::Click(button);
  }

  void ClickRow(int index) {
    const TScreenPoint point = RowPoint(index);
    ClickAt(point.X, point.Y);
    ASSERT_TRUE(WaitUntil([&] { return FDriver.List(Control("lbDraw")).Selected == index; }))
        << "row " << index << " was not selected";
  }

  // Selects the row, opens the popup menu over it and chooses an item by the keyboard.
  void PopupCommand(int row, int item) {
    ClickRow(row);
    const TScreenPoint point = RowPoint(row);
    ClickAt(point.X, point.Y, 3);
    ASSERT_TRUE(WaitUntil([&] { return !FDriver.Windows("#32768", "*").empty(); })) << "no popup menu";
    for (int i = 0; i <= item; ++i) Desktop::Key("Down");
    Desktop::Key("Return");
    ASSERT_TRUE(WaitUntil([&] {
      for (const TWindowInfo& w : FDriver.Windows("#32768", "*"))
        if (w.Visible) return false;
      return true;
    })) << "the popup menu stayed open";
  }

  // The system dialog the program opened (file, colour, input or message box).
  TWindowInfo WaitDialog() { return FDriver.WaitVisibleWindow("#32770", "*"); }
  bool NoDialog(std::chrono::milliseconds wait = std::chrono::milliseconds(700)) {
    return !WaitUntil(
        [&] {
          for (const TWindowInfo& w : FDriver.Windows("#32770", "*"))
            if (w.Visible && w.Pid == FMain.Pid) return true;
          return false;
        },
        wait);
  }
  bool WaitDialogGone(THandle dialog) {
    return WaitUntil([&] {
      try {
        return !FDriver.Info(dialog).Visible;
      } catch (const std::exception&) {
        return true;  // already destroyed
      }
    });
  }
  void PressOk(THandle dialog) { FDriver.Post(dialog, "WM_COMMAND", 1 /*IDOK*/, 0); }
  // The text of the first child of a dialog that holds the words, empty when none does.
  std::string DialogText(THandle dialog, const std::string& words) {
    for (const TWindowInfo& child : FDriver.Children(dialog)) {
      const std::string text = FDriver.Text(child.Hwnd);
      if (text.find(words) != std::string::npos) return text;
    }
    return {};
  }

  // The path of a file in the program's folder as Windows sees it.
  std::string WindowsPath(const std::string& name) {
    std::string path = "Z:" + FTintwell.PathOf(name);
    for (char& c : path)
      if (c == '/') c = '\\';
    return path;
  }

  // Types a name into an open or save dialog, chooses a file type (1-based, save only) and
  // confirms.
  void ConfirmFileDialog(const std::string& name, int fileType = 0) {
    const TWindowInfo dialog = WaitDialog();
    // The name box is an edit inside a combo box.
    const THandle edit = FDriver.FindChild(dialog.Hwnd, "Edit").Hwnd;
    if (fileType > 0) {
      const THandle combo = FDriver.Child(dialog.Hwnd, kFileTypeComboId).Hwnd;
      FDriver.Send(combo, "0x14E", fileType - 1);  // CB_SETCURSEL
      // What a choice with the mouse would tell the dialog.
      FDriver.Send(dialog.Hwnd, "WM_COMMAND", (9LL << 16) | kFileTypeComboId,
                   static_cast<long long>(combo));  // CBN_SELENDOK
    }
    FDriver.Call({"set-text", FormatHandle(edit), WindowsPath(name)});
    PressOk(dialog.Hwnd);
    ASSERT_TRUE(WaitDialogGone(dialog.Hwnd)) << "the file dialog stayed open";
  }

  void OpenList(const std::string& name) {
    MenuCommand(kBarColourList, "Open");
    ConfirmFileDialog(name);
  }
  void SaveListAs(const std::string& name, int fileType) {
    MenuCommand(kBarColourList, "Save As...");
    ConfirmFileDialog(name, fileType);
  }

  // A visible box of the program other than except, 0 when there is none.
  THandle OtherBox(THandle except) {
    for (const TWindowInfo& w : FDriver.Windows("#32770", "*"))
      if (w.Visible && w.Pid == FMain.Pid && w.Hwnd != except) return w.Hwnd;
    return 0;
  }
  // Saves the list as text over a file that exists, answering yes to the question whether
  // to replace it; the box that follows the save, 0 when none came.
  THandle SaveOverAndWaitBox(const std::string& name) {
    MenuCommand(kBarColourList, "Save As...");
    const TWindowInfo dialog = WaitDialog();
    FDriver.Call({"set-text", FormatHandle(FDriver.FindChild(dialog.Hwnd, "Edit").Hwnd), WindowsPath(name)});
    PressOk(dialog.Hwnd);
    THandle question = 0;
    EXPECT_TRUE(WaitUntil([&] { return (question = OtherBox(dialog.Hwnd)) != 0; }))
        << "no overwrite question";
    if (!question) return 0;
    FDriver.Post(question, "WM_COMMAND", 6 /*IDYES*/, 0);
    EXPECT_TRUE(WaitDialogGone(dialog.Hwnd)) << "the file dialog stayed open";
    THandle box = 0;
    WaitUntil([&] { return (box = OtherBox(question)) != 0 && box != dialog.Hwnd; });
    return box;
  }

  // The file that the exit wrote beside the stored list ("Tintwell <date> <time>.txt"),
  // empty when there is none.
  std::string DatedFile() {
    for (const std::string& name : FTintwell.Files())
      if (name.rfind("Tintwell 20", 0) == 0 && name.ends_with(".txt")) return name;
    return {};
  }

  // The clipboard once it no longer holds the marker text the test put there.
  std::string ClipboardAfter(const std::string& marker) {
    std::string text = marker;
    WaitUntil([&] {
      text = FDriver.ClipboardText().value_or(marker);
      return text != marker;
    });
    return text;
  }

  // Chooses a notation in the notation box, telling the window as a choice with the mouse does.
  void ChooseNotation(int index) {
    const THandle combo = Control("cmbDisplayType");
    FDriver.Send(combo, "0x14E", index);  // CB_SETCURSEL
    FDriver.Send(FMain.Hwnd, "WM_COMMAND", (1LL << 16) | FDriver.Info(combo).Id,
                 static_cast<long long>(combo));  // CBN_SELCHANGE
  }
};
