#include "theme/DarkThemeElement.h"

#include "theme/DarkMode.h"

TThemedElement ElementOfTheme(HTHEME theme) {
  for (int i = 0; i < kThemedElementCount; ++i)
    if (ThemeElementHandles[static_cast<std::size_t>(i)] == theme) return static_cast<TThemedElement>(i);
  return TThemedElement::Window;
}
