// Theme class lists compared as the dark theme compares them: whole texts, ASCII letters
// without regard to case.
#pragma once

#include <string_view>

bool SameClassName(std::wstring_view a, std::wstring_view b);
