#include "theme/ThemeClassMap.h"

std::unique_ptr<TThemeClassMap> ThemeClassMap;

bool ThemeClassOf(HTHEME theme, std::string& classList) {
  return ThemeClassMap && ThemeClassMap->TryGet(reinterpret_cast<std::uint64_t>(theme), classList);
}

void RecordThemeClass(HTHEME theme, std::string classList) {
  if (ThemeClassMap) ThemeClassMap->Set(reinterpret_cast<std::uint64_t>(theme), std::move(classList));
}
