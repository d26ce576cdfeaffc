// The project's Win32 driver running in the session's prefix: it reads and pokes windows of
// other processes as a user or another program would. One long-lived copy per test answers
// the commands; Background() runs a command that stays (a colour window, a held hotkey).
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/Fields.h"
#include "harness/Process.h"

using THandle = unsigned long long;  // an HWND as the driver prints it

struct TWindowInfo {
  THandle Hwnd = 0;
  std::string Class, Text;
  long long Pid = 0;  // the Windows process id
  bool Visible = false, Iconic = false, Enabled = false, Foreground = false;
  int X = 0, Y = 0, W = 0, H = 0;  // frame on the screen
  int ClientX = 0, ClientY = 0, ClientW = 0, ClientH = 0;
  long long Id = 0;
  unsigned long long XWindow = 0;  // the X window, for xdotool
};

struct TMenuItem {
  int Pos = 0;
  long long Id = 0;
  std::string Caption;
  bool Checked = false, Enabled = false, Separator = false, Submenu = false;
};

struct TListState {
  int Count = 0, Selected = -1, Top = 0;
  std::vector<std::string> Texts;  // empty texts for an owner-drawn list without strings
  std::vector<long long> Data;
};

struct TComboState {
  int Count = 0, Selected = -1;
  std::string Text;
  std::vector<std::string> Items;
};

struct TScrollState {
  int Pos = 0, Min = 0, Max = 0, Page = 0;
};

// A monitor's rectangle and work area in screen coordinates (right and bottom exclusive).
struct TMonitor {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int WorkLeft = 0, WorkTop = 0, WorkRight = 0, WorkBottom = 0;
  bool Primary = false;
};

class TDriver {
 public:
  TDriver();
  ~TDriver();

  // Runs one command; throws with the driver's error text when it fails.
  std::vector<TFields> Call(const std::vector<std::string>& words);

  THandle FindWindow(const std::string& windowClass, const std::string& title);
  // All top-level windows matching ("*" for any), topmost first.
  std::vector<TWindowInfo> Windows(const std::string& windowClass = "*", const std::string& title = "*");
  // The first visible top-level window that matches, polled until the deadline; throws then.
  TWindowInfo WaitVisibleWindow(const std::string& windowClass, const std::string& title,
                                std::chrono::milliseconds timeout = std::chrono::seconds(15));
  bool Exists(THandle window);
  TWindowInfo Info(THandle window);
  std::optional<TWindowInfo> Foreground();
  // The window that has the keyboard focus in the thread of this one (0: none).
  THandle Focus(THandle window);
  std::string Text(THandle window);
  std::vector<TWindowInfo> Children(THandle window);
  TWindowInfo Child(THandle window, long long id);
  // The first descendant of this class ("*" any) and, when given, this text; throws if none.
  TWindowInfo FindChild(THandle window, const std::string& childClass, const std::string& text = "*");
  // The items of the menu bar, or of the submenu reached by positions.
  std::vector<TMenuItem> Menu(THandle window, const std::vector<int>& path = {});
  // The item with this command id anywhere in the menu bar's tree.
  std::optional<TMenuItem> MenuItem(THandle window, long long id);
  TListState List(THandle listBox);
  TComboState Combo(THandle comboBox);
  // bar: "h", "v" (a window's own bars) or "ctl" (a scroll bar control).
  TScrollState Scroll(THandle window, const std::string& bar = "ctl");

  // Moves a top-level window to X, Y (its frame's top-left), keeping its size.
  void Move(THandle window, int x, int y);
  std::vector<TMonitor> Monitors();

  void Post(THandle window, const std::string& message, long long wParam = 0, long long lParam = 0);
  long long Send(THandle window, const std::string& message, long long wParam = 0, long long lParam = 0);

  std::optional<std::string> ClipboardText();
  void SetClipboardText(const std::string& text);
  std::string Pixel(int x, int y);  // "RRGGBB"
  void SetCursor(int x, int y);

 private:
  std::optional<TMenuItem> FindMenuItem(THandle window, std::vector<int>& path, long long id);

  std::unique_ptr<TProcess> FProcess;
};

// A driver command that keeps running (show-colours, hold-hotkey) in its own process; its
// first output line tells that it is ready. Killed when the object goes.
class TBackgroundDriver {
 public:
  explicit TBackgroundDriver(const std::vector<std::string>& words,
                             std::chrono::milliseconds timeout = std::chrono::seconds(15));
  const TFields& Ready() const { return FReady; }
  TProcess& Process() { return *FProcess; }

 private:
  std::unique_ptr<TProcess> FProcess;
  TFields FReady{""};
};

std::string FormatHandle(THandle window);
