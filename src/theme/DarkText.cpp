// Themed text in light colours: the toolkit's through its DrawThemeText binding, the common
// controls' through their DrawThemeText import.
#include "theme/DarkDrawing.h"
#include "theme/DarkHooks.h"
#include "theme/DarkPalette.h"
#include "theme/DarkThemeElement.h"
#include "theme/ThemeClassMap.h"
#include "theme/model/ThemeTextColors.h"
#include "toolkit/ExceptionBarrier.h"

namespace {

TTextElement TextElementOf(TThemedElement element) {
  switch (element) {
    case TThemedElement::Button: return TTextElement::Button;
    case TThemedElement::Menu: return TTextElement::Menu;
    case TThemedElement::ToolTip: return TTextElement::ToolTip;
    default: return TTextElement::Other;
  }
}

TColor ColorOf(TTextColor color) {
  switch (color) {
    case TTextColor::Disabled: return DarkSysColors[COLOR_GRAYTEXT];
    case TTextColor::ToolTip: return DarkSysColors[COLOR_INFOTEXT];
    default: return DarkSysColors[COLOR_BTNTEXT];
  }
}

// The background mode stays transparent afterwards, as the system's own themed text leaves it.
HRESULT DrawTextInColor(HDC dc, LPCWSTR text, int charCount, DWORD textFlags, LPCRECT rect, TColor color) {
  const COLORREF previous = SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  RECT r = *rect;  // DrawTextExW may write the rectangle (DT_CALCRECT); the caller's is const
  DrawTextExW(dc, const_cast<LPWSTR>(text), charCount, &r, textFlags, nullptr);
  SetTextColor(dc, previous);
  return S_OK;
}

HRESULT SystemDrawThemeText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                            DWORD textFlags, DWORD textFlags2, LPCRECT rect) {
  // Without the system's function nothing is drawn, and the caller hears so.
  if (!SysDrawThemeText) return E_NOTIMPL;
  return SysDrawThemeText(theme, dc, partId, stateId, text, charCount, textFlags, textFlags2, rect);
}

HRESULT DrawElementText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                        DWORD textFlags, LPCRECT rect) {
  const TTextColor color = ElementTextColor(TextElementOf(ElementOfTheme(theme)), partId, stateId);
  return DrawTextInColor(dc, text, charCount, textFlags, rect, ColorOf(color));
}

HRESULT DrawControlText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                        DWORD textFlags, DWORD textFlags2, LPCRECT rect) {
  std::string classList;
  const TTextColor color =
      ThemeClassOf(theme, classList) ? ClassTextColor(classList, partId, stateId) : TTextColor::System;
  if (color != TTextColor::System)
    return DrawTextInColor(dc, text, charCount, textFlags, rect, ColorOf(color));
  return SystemDrawThemeText(theme, dc, partId, stateId, text, charCount, textFlags, textFlags2, rect);
}

}  // namespace

// After an exception the system draws, as if nothing had been replaced.
HRESULT WINAPI DarkDrawText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                            DWORD textFlags, DWORD textFlags2, LPCRECT rect) {
  return CallGuarded(
      TExceptionReport::None,
      [&] { return DrawElementText(theme, dc, partId, stateId, text, charCount, textFlags, rect); },
      [&] {
        return SystemDrawThemeText(theme, dc, partId, stateId, text, charCount, textFlags, textFlags2, rect);
      });
}

HRESULT WINAPI DarkDrawThemeText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                                 DWORD textFlags, DWORD textFlags2, LPCRECT rect) {
  return CallGuarded(
      TExceptionReport::None,
      [&] {
        return DrawControlText(theme, dc, partId, stateId, text, charCount, textFlags, textFlags2, rect);
      },
      [&] {
        return SystemDrawThemeText(theme, dc, partId, stateId, text, charCount, textFlags, textFlags2, rect);
      });
}
