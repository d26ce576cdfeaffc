// Which of the toolkit's themed elements a theme handle is, by the handles dark mode
// cached for them when it was applied.
#pragma once

#include <windows.h>
// uxtheme.h needs the definitions of windows.h first.
#include <uxtheme.h>

#include "toolkit/ThemeBindings.h"

// The first element whose cached handle this is; Window for a handle that is none of them.
TThemedElement ElementOfTheme(HTHEME theme);
