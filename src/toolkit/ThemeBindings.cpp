#include "toolkit/ThemeBindings.h"

namespace {
std::array<HTHEME, kThemedElementCount>& ElementThemes() {
  static std::array<HTHEME, kThemedElementCount> themes{};
  return themes;
}

template <class TFunc>
TFunc ThemeFunction(HMODULE uxtheme, const char* name) {
  return reinterpret_cast<TFunc>(reinterpret_cast<void*>(GetProcAddress(uxtheme, name)));
}

// uxtheme's own functions, not the addresses its delay-import slots hold before their first
// call: those lead to the loading stub, which would look the function up on every call.
TThemeBindings SystemThemeBindings() {
  HMODULE uxtheme = LoadLibraryExW(L"uxtheme.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return {ThemeFunction<TOpenThemeDataFunc>(uxtheme, "OpenThemeData"),
          ThemeFunction<TDrawThemeTextFunc>(uxtheme, "DrawThemeText"),
          ThemeFunction<TDrawThemeBackgroundFunc>(uxtheme, "DrawThemeBackground")};
}
}  // namespace

TThemeBindings& ThemeBindings() {
  static TThemeBindings bindings = SystemThemeBindings();
  return bindings;
}

const std::array<const wchar_t*, kThemedElementCount>& ThemedElementClasses() {
  // The position is the enum value: ListView is 6 and picks L"explorer::listview".
  static const std::array<const wchar_t*, kThemedElementCount> names = {
      L"button",
      L"clock",
      L"combobox",
      L"edit",
      L"explorerbar",
      L"header",
      L"explorer::listview",
      L"menu",
      L"page",
      L"progress",
      L"rebar",
      L"scrollbar",
      L"spin",
      L"startpanel",
      L"status",
      L"tab",
      L"taskband",
      L"taskbar",
      L"toolbar",
      L"tooltip",
      L"trackbar",
      L"traynotify",
      L"explorer::treeview",
      L"window",
  };
  return names;
}

HTHEME ThemeOfElement(TThemedElement element) {
  auto index = static_cast<std::size_t>(element);
  HTHEME& theme = ElementThemes()[index];
  // A failed open leaves the slot null, so the next call tries again.
  if (!theme && IsThemeActive())
    theme = ThemeBindings().OpenThemeData(nullptr, ThemedElementClasses()[index]);
  return theme;
}

void CloseElementThemes() {
  for (HTHEME& theme : ElementThemes()) {
    if (theme) CloseThemeData(theme);
    // The emptied slot makes ThemeOfElement open a new handle.
    theme = nullptr;
  }
}
