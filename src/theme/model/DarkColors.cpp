#include "theme/model/DarkColors.h"

namespace {
// COLOR_* indexes that the table needs by name.
constexpr int kGradientActiveCaption = 27;
constexpr int kGradientInactiveCaption = 28;
}  // namespace

TDarkSysColorTable MakeDarkSysColors(TColor gradientActiveCaption, TColor gradientInactiveCaption) {
  constexpr TColor face = DarkRGB(53, 53, 53);
  constexpr TColor window = DarkRGB(42, 42, 42);
  constexpr TColor selection = DarkRGB(42, 130, 218);
  constexpr TColor text = DarkRGB(255, 255, 255);
  constexpr TColor frame = DarkRGB(20, 20, 20);
  constexpr TColor highlight = DarkRGB(66, 66, 66);
  TDarkSysColorTable colors = {
      face,                    // COLOR_SCROLLBAR
      face,                    // COLOR_BACKGROUND
      selection,               // COLOR_ACTIVECAPTION
      face,                    // COLOR_INACTIVECAPTION
      window,                  // COLOR_MENU
      window,                  // COLOR_WINDOW
      frame,                   // COLOR_WINDOWFRAME
      text,                    // COLOR_MENUTEXT
      text,                    // COLOR_WINDOWTEXT
      text,                    // COLOR_CAPTIONTEXT
      face,                    // COLOR_ACTIVEBORDER
      face,                    // COLOR_INACTIVEBORDER
      face,                    // COLOR_APPWORKSPACE
      selection,               // COLOR_HIGHLIGHT
      text,                    // COLOR_HIGHLIGHTTEXT
      face,                    // COLOR_BTNFACE
      DarkRGB(35, 35, 35),     // COLOR_BTNSHADOW
      DarkRGB(160, 160, 160),  // COLOR_GRAYTEXT
      text,                    // COLOR_BTNTEXT
      text,                    // COLOR_INACTIVECAPTIONTEXT
      highlight,               // COLOR_BTNHIGHLIGHT
      frame,                   // COLOR_3DDKSHADOW
      DarkRGB(40, 40, 40),     // COLOR_3DLIGHT
      face,                    // COLOR_INFOTEXT: dark tooltip text on white
      text,                    // COLOR_INFOBK
      0,                       // no system colour has index 25
      highlight,               // COLOR_HOTLIGHT
      0,                       // COLOR_GRADIENTACTIVECAPTION, below
      0,                       // COLOR_GRADIENTINACTIVECAPTION, below
      selection,               // COLOR_MENUHILIGHT
      window,                  // COLOR_MENUBAR
      face,                    // one past COLOR_MENUBAR
  };
  colors[kGradientActiveCaption] = gradientActiveCaption;
  colors[kGradientInactiveCaption] = gradientInactiveCaption;
  return colors;
}
