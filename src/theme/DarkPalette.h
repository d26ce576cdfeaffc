// The dark palette as the process sees it once dark mode is on: the table that stands in
// for the system colours, and the replacements of GetSysColor, GetSysColorBrush and
// DeleteObject that answer from it.
#pragma once

#include <windows.h>

#include "theme/model/DarkColors.h"

// Indexed by COLOR_*; filled once by InitDarkColors, read-only afterwards.
extern TDarkSysColorTable DarkSysColors;

// Fills DarkSysColors; the caption gradients are read from the system's GetSysColor, so
// this runs before GetSysColor is replaced.
void InitDarkColors();

// GetSysColor of the program: 0 for an index above 31.
DWORD WINAPI DarkGetSysColor(int index);
// GetSysColorBrush of the program: one cached brush per index, made on first use and kept
// until the process ends; one cached black brush for every index above 31.
HBRUSH WINAPI DarkGetSysColorBrush(int index);
// DeleteObject of the program and of comctl32: a cached brush is never deleted (TRUE is
// answered); anything else, a null handle included, goes to the system.
BOOL WINAPI DarkDeleteObject(HGDIOBJ object);
