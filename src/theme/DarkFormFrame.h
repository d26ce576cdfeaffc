// The dark frame of a form: its title bar renewed when shown or hidden, the light line
// under the menu bar painted over, and the menu bar with its items drawn by the form
// itself through the two messages the system sends to let a window draw its menu bar.
#pragma once

#include <windows.h>

#include <cstddef>

// The system's menu-bar drawing messages, and the fields of their records that are read.
constexpr UINT kDrawMenuBarMessage = 0x0091;
constexpr UINT kDrawMenuItemMessage = 0x0092;

struct TDarkMenuBarRecord {
  HMENU Menu;
  HDC DC;  // window coordinates
  DWORD Flags;
};

// The menu and device context come in a record of the same layout as the menu bar's.
struct TDarkMenuItemRecord {
  DRAWITEMSTRUCT Item;  // itemState and rcItem are read
  TDarkMenuBarRecord Bar;
  int Position;  // of the item in the menu
};
static_assert(offsetof(TDarkMenuBarRecord, DC) == 8);
static_assert(offsetof(TDarkMenuItemRecord, Item.itemState) == 16);
static_assert(offsetof(TDarkMenuItemRecord, Item.rcItem) == 40);
static_assert(offsetof(TDarkMenuItemRecord, Bar.Menu) == 64);
static_assert(offsetof(TDarkMenuItemRecord, Bar.DC) == 72);
static_assert(offsetof(TDarkMenuItemRecord, Position) == 88);

// Installed on every form (subclass id 0).
LRESULT CALLBACK DarkFormSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR refData);
// The one-pixel row directly above the client area, in window coordinates.
RECT MenuBarLineRect(HWND window);
void DrawDarkMenuBar(HWND window, const TDarkMenuBarRecord* record);
void DrawDarkMenuItem(const TDarkMenuItemRecord* record);
