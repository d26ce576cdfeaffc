#include "MenuReader.h"

#include "DriverCommand.h"
#include "DriverText.h"
#include "toolkit/WinString.h"

std::vector<std::string> DescribeMenu(HWND window, const std::vector<int>& path) {
  HMENU menu = GetMenu(window);
  // A program may bring its menus up to date only when they open (check marks, enabled
  // states): the bar's menu is read after the messages that opening it and each submenu on
  // the path sends, so it reads as the user would see it. An open popup menu is up to date.
  const bool opened = menu != nullptr;
  // A popup menu that is open: its window (class "#32768") gives its menu.
  wchar_t className[16] = {};
  if (!menu && GetClassNameW(window, className, 16) && std::wstring(className) == L"#32768")
    menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
  if (!menu) throw TDriverError("the window has no menu");
  if (opened) SendMessageW(window, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
  for (int position : path) {
    menu = GetSubMenu(menu, position);
    if (!menu) throw TDriverError("no submenu at position " + std::to_string(position));
    if (opened)
      SendMessageW(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(position, FALSE));
  }
  int count = GetMenuItemCount(menu);
  if (count < 0) throw TDriverError("the menu cannot be read here");
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    wchar_t caption[512] = {};
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
    item.dwTypeData = caption;
    item.cch = 511;
    if (!GetMenuItemInfoW(menu, i, TRUE, &item))
      throw TDriverError("menu item " + std::to_string(i) + " unreadable");
    lines.push_back(Join({Field("pos", i), Field("id", item.wID), Field("caption", Narrow(caption)),
                          Field("checked", (item.fState & MFS_CHECKED) ? 1 : 0),
                          Field("enabled", (item.fState & (MFS_DISABLED | MFS_GRAYED)) ? 0 : 1),
                          Field("separator", (item.fType & MFT_SEPARATOR) ? 1 : 0),
                          Field("radio", (item.fType & MFT_RADIOCHECK) ? 1 : 0),
                          Field("submenu", item.hSubMenu ? 1 : 0)}));
  }
  return lines;
}

std::wstring HookBufferName(DWORD driverProcessId) {
  return L"TwDriverHookBuffer-" + std::to_wstring(driverProcessId);
}
