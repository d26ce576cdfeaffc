// The colours of themed text in the dark theme, for the toolkit's elements and for the
// common controls' recorded class lists.
#include <gtest/gtest.h>

#include <string>

#include "theme/model/ThemeTextColors.h"

namespace {

using enum TTextColor;

TEST(ThemeTextColorsTest, ToolkitElements) {
  struct TCase {
    const char* Name;
    TTextElement Element;
    int Part, State;
    TTextColor Expected;
  };
  // Part and state count together: state 3 is disabled for menu part 14 but ordinary for part 8. A
  // check box at 3/4 stays ordinary here, although the same part and state under the recorded
  // button class below give Disabled.
  const TCase cases[] = {
      {"tooltip, any part", TTextElement::ToolTip, 1, 1, ToolTip},
      {"tooltip, odd part", TTextElement::ToolTip, 0, 99, ToolTip},
      {"disabled menu item", TTextElement::Menu, 14, 3, Disabled},
      {"disabled hot menu item", TTextElement::Menu, 14, 4, Disabled},
      {"normal menu item", TTextElement::Menu, 14, 1, Ordinary},
      {"menu bar item, state 3", TTextElement::Menu, 8, 3, Ordinary},
      {"disabled push button", TTextElement::Button, 1, 4, Disabled},
      {"hot push button", TTextElement::Button, 1, 2, Ordinary},
      {"disabled check box", TTextElement::Button, 3, 4, Ordinary},
      {"any other element", TTextElement::Other, 1, 4, Ordinary},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ElementTextColor(c.Element, c.Part, c.State), c.Expected);
  }
}

TEST(ThemeTextColorsTest, CommonControlClasses) {
  struct TCase {
    const char* Class;
    int Part, State;
    TTextColor Expected;
  };
  // The class text is matched whole and in any letter case, then part and state decide within the
  // button class. Push buttons give System even at state 4, where the toolkit's own button gives
  // Disabled. Each other part has its own disabled states: 4, 8 and 12 for check boxes, 4 and 8
  // for radio buttons, 2 for the group box. So state 12 is Disabled for part 3 but Ordinary for
  // part 2, and one shared list of states would not do.
  const TCase cases[] = {
      {"DarkMode_CFD::Combobox", 1, 1, System},
      {"darkmode_cfd::EDIT", 3, 4, System},
      {"TOOLTIP", 1, 1, ToolTip},
      {"tooltip", 4, 2, ToolTip},
      {"DarkMode_Explorer::Button", 1, 1, System},  // push buttons in every state
      {"DarkMode_Explorer::Button", 1, 4, System},
      {"DarkMode_Explorer::Button", 3, 4, Disabled},  // check box, unchecked disabled
      {"DarkMode_Explorer::Button", 3, 8, Disabled},
      {"DarkMode_Explorer::Button", 3, 12, Disabled},  // mixed disabled
      {"DarkMode_Explorer::Button", 3, 16, Ordinary},  // implicit disabled
      {"DarkMode_Explorer::Button", 3, 20, Ordinary},  // excluded disabled
      {"DarkMode_Explorer::Button", 3, 5, Ordinary},
      {"DARKMODE_EXPLORER::BUTTON", 2, 4, Disabled},  // radio button, unchecked disabled
      {"DarkMode_Explorer::Button", 2, 8, Disabled},
      {"DarkMode_Explorer::Button", 2, 12, Ordinary},
      {"DarkMode_Explorer::Button", 4, 2, Disabled},  // group box disabled
      {"DarkMode_Explorer::Button", 4, 1, Ordinary},
      {"DarkMode_Explorer::Button", 5, 4, Ordinary},  // user button
      {"BrowserTab::Tab", 1, 4, Ordinary},
      {"DarkMode_Explorer::ScrollBar", 1, 4, Ordinary},
      {"Header", 1, 1, Ordinary},
      {"DarkMode_Explorer::Button;Button", 3, 4, Ordinary},  // not the whole text
  };
  for (const TCase& c : cases) {
    // The rows carry no name, so the trace is built from the inputs, for example "TOOLTIP 1/1".
    SCOPED_TRACE(std::string(c.Class) + " " + std::to_string(c.Part) + "/" + std::to_string(c.State));
    EXPECT_EQ(ClassTextColor(c.Class, c.Part, c.State), c.Expected);
  }
}

}  // namespace
