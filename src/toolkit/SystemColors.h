// Colours of the toolkit: plain $00BBGGRR values, or a system colour ($80000000 plus the
// GetSysColor index) resolved when drawn, so a replaced GetSysColor (dark mode) applies.
#pragma once

#include <windows.h>

#include "colour/ColorConv.h"

constexpr TColor kSystemColorFlag = 0x80000000;
constexpr TColor clScrollBar = kSystemColorFlag | COLOR_SCROLLBAR;
constexpr TColor clBtnFace = kSystemColorFlag | COLOR_BTNFACE;
constexpr TColor clBtnText = kSystemColorFlag | COLOR_BTNTEXT;
constexpr TColor clBtnShadow = kSystemColorFlag | COLOR_BTNSHADOW;
constexpr TColor clBtnHighlight = kSystemColorFlag | COLOR_BTNHIGHLIGHT;
constexpr TColor clWindow = kSystemColorFlag | COLOR_WINDOW;
constexpr TColor clWindowText = kSystemColorFlag | COLOR_WINDOWTEXT;
constexpr TColor clWindowFrame = kSystemColorFlag | COLOR_WINDOWFRAME;
constexpr TColor clHighlight = kSystemColorFlag | COLOR_HIGHLIGHT;
constexpr TColor clHighlightText = kSystemColorFlag | COLOR_HIGHLIGHTTEXT;
constexpr TColor clGrayText = kSystemColorFlag | COLOR_GRAYTEXT;
constexpr TColor clHotLight = kSystemColorFlag | COLOR_HOTLIGHT;
constexpr TColor clInfoBk = kSystemColorFlag | COLOR_INFOBK;
constexpr TColor clInfoText = kSystemColorFlag | COLOR_INFOTEXT;
// "Whatever the control's kind draws by default".
constexpr TColor clDefault = 0x20000000;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

inline COLORREF ColorToRGB(TColor color) {
  if (color & kSystemColorFlag) return GetSysColor(static_cast<int>(color & 0xFF));
  return color & 0xFFFFFF;
}

// The default colours of buttons, panels and status bars: what a control whose Color or
// font colour is clDefault is drawn with. Dark mode replaces them with plain colours.
struct TDefaultColors {
  TColor Brush = clBtnFace;
  TColor Font = clBtnText;
};

inline TDefaultColors& DefaultControlColors() {
  static TDefaultColors colors;
  return colors;
}
