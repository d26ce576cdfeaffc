#include "theme/DarkThemeData.h"

#include <string_view>

#include "theme/DarkHooks.h"
#include "theme/DarkMode.h"
#include "theme/DarkWindows.h"
#include "theme/ThemeClassMap.h"
#include "theme/model/ThemeClassRedirect.h"
#include "toolkit/ExceptionBarrier.h"

namespace {
std::u16string_view View(LPCWSTR text) {
  return text ? std::u16string_view(reinterpret_cast<const char16_t*>(text)) : std::u16string_view();
}

HTHEME OpenSystemTheme(HWND window, LPCWSTR classList) {
  return SysOpenThemeData ? SysOpenThemeData(window, classList) : nullptr;
}
}  // namespace

void AllowDarkAndDetach(HWND& window) {
  if (!window) return;
  if (UxAllowDarkWindow) UxAllowDarkWindow(window, kTrueAllBits);
  window = nullptr;
}

namespace {
HTHEME OpenTheme(HWND window, LPCWSTR classList) {
  // Windows that the system or comctl32 made for themselves carry no marker and keep
  // their themes; so does a marked month calendar.
  if (window) {
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    if (!(exStyle & kDarkWindowMarker) || IsMonthCalendarClass(View(classList)))
      return OpenSystemTheme(window, classList);
  }
  if (std::u16string_view dark = RedirectedThemeClass(View(classList)); !dark.empty()) {
    AllowDarkAndDetach(window);
    // The table's texts are literals, so they end in a zero.
    classList = reinterpret_cast<LPCWSTR>(dark.data());
  }
  HTHEME theme = OpenSystemTheme(window, classList);
  RecordThemeClass(theme, ThemeClassText(View(classList)));
  return theme;
}
}  // namespace

// After an exception the system's theme opens, as if nothing had been replaced.
HTHEME WINAPI DarkOpenThemeData(HWND window, LPCWSTR classList) {
  return CallGuarded(
      TExceptionReport::None, [&] { return OpenTheme(window, classList); },
      [&] { return OpenSystemTheme(window, classList); });
}
