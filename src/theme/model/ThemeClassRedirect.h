// Which theme class dark mode opens in place of a standard control's class. Class lists
// are compared whole, ASCII letters without regard to case: a list of several classes
// matches no single class.
#pragma once

#include <string>
#include <string_view>

// The dark class list for a class list asked for, or an empty view when it has no row.
std::u16string_view RedirectedThemeClass(std::u16string_view classList);
// The month calendar's class, which marked windows open unchanged.
bool IsMonthCalendarClass(std::u16string_view classList);
bool SameThemeClass(std::u16string_view a, std::u16string_view b);
// The same for the 8-bit texts that the class map keeps.
bool SameThemeClass(std::string_view a, std::string_view b);
// The class list as the 8-bit text that the class map keeps (class names are ASCII).
std::string ThemeClassText(std::u16string_view classList);
