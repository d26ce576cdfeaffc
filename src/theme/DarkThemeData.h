// Theme-class redirection: the OpenThemeData of comctl32 and of the toolkit in dark mode.
// Standard control classes open their dark variants, and every theme opened on the dark
// path is recorded in the theme-class map under the class list it was opened with.
#pragma once

#include <windows.h>
// uxtheme.h needs the definitions of windows.h first.
#include <uxtheme.h>

HTHEME WINAPI DarkOpenThemeData(HWND window, LPCWSTR classList);
// Lets a window draw dark and clears the caller's handle, so that the theme is then opened
// for no window; does nothing for 0.
void AllowDarkAndDetach(HWND& window);
