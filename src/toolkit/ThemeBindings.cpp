/*
 * Opens theme handles on demand and keeps them in one array indexed by TThemedElement until
 * CloseElementThemes empties it. A replaced OpenThemeData therefore affects only elements whose
 * slot is still empty.
 */
#include "toolkit/ThemeBindings.h"

namespace {
std::array<HTHEME, kThemedElementCount>& ElementThemes() {
  static std::array<HTHEME, kThemedElementCount> themes{};
  return themes;
}
}  // namespace

TThemeBindings& ThemeBindings() {
  static TThemeBindings bindings;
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
