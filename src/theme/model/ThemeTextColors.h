// Which colour the dark theme gives themed text, by who draws it: the toolkit (by its
// element) or the common controls (by the class list their theme was opened with).
#pragma once

#include <string_view>

enum class TTextColor {
  Ordinary,  // white
  Disabled,  // grey
  ToolTip,   // the tooltip's dark text
  System,    // not ours: the system's DrawThemeText draws it
};

// The toolkit's elements that have a rule of their own; every other one is Other.
enum class TTextElement { Button, Menu, ToolTip, Other };

// Text the toolkit draws; never System.
TTextColor ElementTextColor(TTextElement element, int partId, int stateId);
// Text of a common control whose theme was recorded under classList.
TTextColor ClassTextColor(std::string_view classList, int partId, int stateId);
