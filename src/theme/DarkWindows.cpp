#include "theme/DarkWindows.h"

// uxtheme.h needs the definitions of windows.h first.
#include <uxtheme.h>

#include "theme/DarkHooks.h"
#include "theme/DarkMode.h"
#include "toolkit/ExceptionBarrier.h"

const wchar_t DarkFormClassName[] = L"TCustomForm";

TDwmSetWindowAttributeFunc DwmSetWindowAttributeBinding = nullptr;

namespace {

bool IsDarkFormClass(LPCWSTR className) {
  // A class may be named by its atom.
  return className && !IS_INTRESOURCE(className) && lstrcmpiW(className, DarkFormClassName) == 0;
}
}  // namespace

bool RegisterDarkFormClass(const wchar_t* className) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &DarkFormWndProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, L"MAINICON");
  if (!wc.hIcon) wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // No class brush: the toolkit paints the form's background itself.
  wc.lpszClassName = className;
  return RegisterClassW(&wc) != 0;
}

HWND WINAPI DarkCreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                                int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                                LPVOID param) {
  // The toolkit names the dark form class for its forms itself; everything else is marked.
  if (!IsDarkFormClass(className)) exStyle |= kDarkWindowMarker;
  if (!SysCreateWindowExW) return nullptr;
  return SysCreateWindowExW(exStyle, className, windowName, style, x, y, width, height, parent, menu,
                            instance, param);
}

LRESULT CALLBACK DarkFormWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    CallGuarded(
        TExceptionReport::Now,
        [&] {
          if (UxAllowDarkWindow) UxAllowDarkWindow(window, kTrueAllBits);
          SetDarkTitleBar(window);
        },
        [] {});
  }
  // The toolkit subclasses the form and hands down only what it leaves to the system, so
  // this procedure is the system's default handling; the W function keeps the caption whole.
  return DefWindowProcW(window, message, wParam, lParam);
}

void LoadDwmBinding() {
  if (DwmSetWindowAttributeBinding) return;
  // From the system folder only: never a DLL of that name beside the executable.
  HMODULE dwm = LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!dwm) return;
  DwmSetWindowAttributeBinding = reinterpret_cast<TDwmSetWindowAttributeFunc>(
      reinterpret_cast<void*>(GetProcAddress(dwm, "DwmSetWindowAttribute")));
}

void SetDarkTitleBar(HWND window) {
  const DWORD attribute = DarkTitleBarAttribute(DarkModeWindowsVersion().Build);
  if (attribute == 0 || !DwmSetWindowAttributeBinding) return;
  // Either caption bit counts: a window with a border only is captioned too.
  if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == 0) return;
  const BOOL dark = kTrueAllBits;
  DwmSetWindowAttributeBinding(window, attribute, &dark, sizeof(dark));
}

void AllowDarkWindow(HWND window) {
  if (UxAllowDarkWindow) UxAllowDarkWindow(window, kTrueAllBits);
  SetWindowTheme(window, L"DarkMode_Explorer", nullptr);
}
