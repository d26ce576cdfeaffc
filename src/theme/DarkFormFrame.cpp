#include "theme/DarkFormFrame.h"

#include <commctrl.h>

#include "theme/DarkMode.h"
#include "theme/DarkPalette.h"
#include "theme/DarkWindows.h"
#include "toolkit/ExceptionBarrier.h"

namespace {
constexpr UINT kGreyedStates = ODS_GRAYED | ODS_DISABLED | ODS_INACTIVE;
constexpr int kMenuTextLength = 256;

// Fills with the stock DC brush and puts the DC's brush colour back.
void FillWithColor(HDC dc, const RECT& rect, TColor color) {
  const COLORREF previous = SetDCBrushColor(dc, color);
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  SetDCBrushColor(dc, previous);
}

void PaintMenuBarLine(HWND window) {
  HDC dc = GetWindowDC(window);
  if (!dc) return;
  const RECT line = MenuBarLineRect(window);
  // Through the program's import: the cached dark window brush.
  FillRect(dc, &line, GetSysColorBrush(COLOR_WINDOW));
  ReleaseDC(window, dc);
}
}  // namespace

RECT MenuBarLineRect(HWND window) {
  RECT client{}, frame{};
  GetClientRect(window, &client);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  GetWindowRect(window, &frame);
  OffsetRect(&client, -frame.left, -frame.top);
  return {client.left, client.top - 1, client.right, client.top};
}

void DrawDarkMenuBar(HWND window, const TDarkMenuBarRecord* record) {
  MENUBARINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMenuBarInfo(window, OBJID_MENU, 0, &info)) return;
  RECT frame{};
  GetWindowRect(window, &frame);
  OffsetRect(&info.rcBar, -frame.left, -frame.top);
  SetDCBrushColor(record->DC, DarkSysColors[COLOR_MENUBAR]);
  FillRect(record->DC, &info.rcBar, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void DrawDarkMenuItem(const TDarkMenuItemRecord* record) {
  wchar_t text[kMenuTextLength];
  text[0] = L'\0';
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STRING;
  info.dwTypeData = text;
  info.cch = kMenuTextLength - 1;
  // A failure leaves the text empty: the item gets its background only.
  GetMenuItemInfoW(record->Bar.Menu, static_cast<UINT>(record->Position), TRUE, &info);

  const UINT state = record->Item.itemState;
  RECT rect = record->Item.rcItem;
  HDC dc = record->Bar.DC;
  FillWithColor(dc, rect,
                state & (ODS_SELECTED | ODS_HOTLIGHT) ? DarkMenuHotColor : DarkSysColors[COLOR_MENUBAR]);
  UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  if (state & ODS_NOACCEL) format |= DT_HIDEPREFIX;
  const COLORREF previousText =
      SetTextColor(dc, state & kGreyedStates ? DarkSysColors[COLOR_GRAYTEXT] : DarkSysColors[COLOR_MENUTEXT]);
  const int previousMode = SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text, -1, &rect, format);
  SetBkMode(dc, previousMode);
  SetTextColor(dc, previousText);
}

namespace {
LRESULT FormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SHOWWINDOW:
      if (UxAllowDarkWindow) UxAllowDarkWindow(window, kTrueAllBits);
      SetDarkTitleBar(window);
      break;
    case WM_NCPAINT:
    case WM_NCACTIVATE: {
      // The system paints the frame and the menu bar first, then its light line is covered.
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      PaintMenuBarLine(window);
      return result;
    }
    case kDrawMenuBarMessage:
      DrawDarkMenuBar(window, reinterpret_cast<const TDarkMenuBarRecord*>(lParam));
      return 0;
    case kDrawMenuItemMessage:
      DrawDarkMenuItem(reinterpret_cast<const TDarkMenuItemRecord*>(lParam));
      return 0;
    default: break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}
}  // namespace

// After an exception, which is reported, the message goes on to the procedure below.
LRESULT CALLBACK DarkFormSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR) {
  return CallGuarded(
      TExceptionReport::Now, [&] { return FormMessage(window, message, wParam, lParam); },
      [&] { return DefSubclassProc(window, message, wParam, lParam); });
}
