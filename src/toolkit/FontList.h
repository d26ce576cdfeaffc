// The face names of the installed screen fonts.
#pragma once

#include <string>
#include <vector>

// Sorted without regard to letter case, each name once; the vertical variants ("@" names)
// are left out.
std::vector<std::string> ScreenFontNames();
