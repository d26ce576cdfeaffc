// The theme functions through which the toolkit draws themed parts and shows its task
// dialogs: one table of replaceable pointers, so dark mode can put its own in place. The
// task-dialog binding lives with the message dialogs and is re-exported here.
#pragma once

#include <windows.h>
// uxtheme.h needs the definitions of windows.h first.
#include <uxtheme.h>

#include <array>

#include "toolkit/TaskDialogBinding.h"

using TOpenThemeDataFunc = HTHEME(WINAPI*)(HWND window, LPCWSTR classList);
using TDrawThemeTextFunc = HRESULT(WINAPI*)(HTHEME theme, HDC dc, int part, int state, LPCWSTR text,
                                            int length, DWORD flags, DWORD flags2, LPCRECT rect);
using TDrawThemeBackgroundFunc = HRESULT(WINAPI*)(HTHEME theme, HDC dc, int part, int state, LPCRECT rect,
                                                  LPCRECT clip);

struct TThemeBindings {
  TOpenThemeDataFunc OpenThemeData = nullptr;
  TDrawThemeTextFunc DrawThemeText = nullptr;
  TDrawThemeBackgroundFunc DrawThemeBackground = nullptr;
};

// The table, bound to uxtheme's own functions on first use, which loads uxtheme from the
// system folder.
TThemeBindings& ThemeBindings();

// The toolkit's themed elements, in its own order; each is opened once by theme class name.
enum class TThemedElement {
  Button,
  Clock,
  ComboBox,
  Edit,
  ExplorerBar,
  Header,
  ListView,
  Menu,
  Page,
  Progress,
  Rebar,
  ScrollBar,
  Spin,
  StartPanel,
  Status,
  Tab,
  TaskBand,
  TaskBar,
  ToolBar,
  ToolTip,
  TrackBar,
  TrayNotify,
  TreeView,
  Window,
};
constexpr int kThemedElementCount = 24;

// The theme class names of the elements, in the order above.
const std::array<const wchar_t*, kThemedElementCount>& ThemedElementClasses();
// The element's theme, opened through ThemeBindings().OpenThemeData on first use; 0 when
// visual styles are off or the class does not open.
HTHEME ThemeOfElement(TThemedElement element);
// Closes every opened theme (at shut-down, or when the system theme changes).
void CloseElementThemes();
