// The process-wide theme-class map: made when dark mode is applied, freed at module
// shut-down. Readers check that it exists.
#pragma once

#include <windows.h>
// uxtheme.h needs the definitions of windows.h first.
#include <uxtheme.h>

#include <memory>
#include <string>

#include "theme/model/ThemeClassMap.h"

extern std::unique_ptr<TThemeClassMap> ThemeClassMap;

// The class list a theme was opened under; false without the map or an entry for it.
bool ThemeClassOf(HTHEME theme, std::string& classList);
// Records the class list of a theme when the map exists.
void RecordThemeClass(HTHEME theme, std::string classList);
