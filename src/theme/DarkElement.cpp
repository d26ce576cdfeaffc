// The toolkit's themed elements drawn dark through its DrawThemeBackground binding: header
// items, menu parts, tool-bar buttons, and the button class (handed to the button painter).
// Other elements and parts are left unpainted; the system's function is never called here.
#include "theme/DarkDrawing.h"
// vsstyle.h needs the definitions of windows.h first.
#include <vsstyle.h>

#include "theme/DarkButtons.h"
#include "theme/DarkHooks.h"
#include "theme/DarkPalette.h"
#include "theme/DarkThemeElement.h"
#include "theme/FillGradient.h"
#include "theme/model/ColorShading.h"
#include "toolkit/Canvas.h"
#include "toolkit/ExceptionBarrier.h"
#include "toolkit/Font.h"

namespace {

constexpr TColor Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
constexpr TColor kMenuFill = Rgb(45, 45, 45), kCheckBackground = Rgb(81, 81, 81);
constexpr TColor kSeparator = Rgb(112, 112, 112), kCheckMark = Rgb(212, 212, 212);
constexpr TColor kSubmenuArrow = Rgb(111, 111, 111);
constexpr char kGlyphFont[] = "Segoe MDL2 Assets";
constexpr char kCheckMarkGlyph[] = "\xEE\x9C\xBE";     // U+E73E
constexpr char kSubmenuArrowGlyph[] = "\xEE\xA5\xB0";  // U+E970

TColor Face() { return DarkSysColors[COLOR_BTNFACE]; }

TRect Shrunk(TRect r, int by) { return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

void DrawHeaderItem(TCanvas& canvas, int partId, int stateId, const TRect& r) {
  const bool hot = stateId == HIS_HOT || stateId == HIS_SORTEDHOT || stateId == HIS_ICONHOT ||
                   stateId == HIS_ICONSORTEDHOT;
  const TColor face = Face();
  FillGradient(canvas.Handle(), LightenColor(face, hot ? 174 : 124), LightenColor(face, hot ? 166 : 116),
               {r.Left, r.Top, r.Right, r.Bottom}, GRADIENT_FILL_RECT_V);
  if (partId == HP_HEADERITEM) {
    canvas.Line({r.Right - 1, r.Top}, {r.Right - 1, r.Bottom}, LightenColor(face, 104));
    canvas.Line({r.Right - 2, r.Top}, {r.Right - 2, r.Bottom}, LightenColor(face, 158));
  }
  canvas.Line({r.Left, r.Top}, {r.Right, r.Top}, LightenColor(face, 164));
  canvas.Line({r.Left, r.Bottom - 1}, {r.Right, r.Bottom - 1}, DarkenColor(face, 140));
}

// Only the font's name is set; its size is the default one at the context's resolution.
TFontHandle GlyphFont(HDC dc) {
  TFont font;
  font.Name = kGlyphFont;
  return CreateFontHandle(font, GetDeviceCaps(dc, LOGPIXELSY));
}

void DrawMenuPart(TCanvas& canvas, int partId, int stateId, const TRect& r) {
  switch (partId) {
    case MENU_BARBACKGROUND:
    case MENU_POPUPGUTTER:
    case MENU_POPUPITEM:
    case MENU_POPUPSEPARATOR:
      // State 2 is the hot popup item, and the inactive bar background.
      canvas.FillRect(r, stateId == 2 ? DarkSysColors[COLOR_MENUHILIGHT] : kMenuFill);
      if (partId == MENU_POPUPSEPARATOR) {
        const int y = r.Top + (r.Bottom - r.Top) / 2;
        canvas.Line({r.Left, y}, {r.Right, y}, kSeparator);
      }
      break;
    case MENU_POPUPCHECK: {
      TFontHandle font = GlyphFont(canvas.Handle());
      canvas.DrawText(r, kCheckMarkGlyph, DT_CENTER | DT_VCENTER | DT_SINGLELINE, font.Get(), kCheckMark);
      break;
    }
    case MENU_POPUPCHECKBACKGROUND: canvas.RoundRect(Shrunk(r, 1), 6, 6, kMenuFill, kCheckBackground); break;
    case MENU_POPUPSUBMENU: {
      TFontHandle font = GlyphFont(canvas.Handle());
      canvas.TextOut(r.Left, r.Top, kSubmenuArrowGlyph, font.Get(), kSubmenuArrow);
      break;
    }
    default: break;
  }
}

void DrawToolBarButton(TCanvas& canvas, int stateId, const TRect& r) {
  const TColor face = Face();
  TColor brush = stateId == TS_HOT       ? LightenColor(face, 116)
                 : stateId == TS_PRESSED ? DarkenColor(face, 116)
                                         : face;
  canvas.FillRect(r, brush);
  if (stateId == TS_NORMAL) return;
  if (stateId == TS_CHECKED) {
    brush = LightenColor(face, 146);
    canvas.FillRect(Shrunk(r, 2), brush);
  }
  if (stateId == TS_DISABLED) return;
  // The outer frame's fill repaints the inside with the last brush.
  canvas.RoundRect(r, 6, 6, DarkenColor(face, 140), brush);
  canvas.RoundRect(Shrunk(r, 1), 6, 6, LightenColor(face, 140), brush);
}

HRESULT DrawElement(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect, LPCRECT clipRect) {
  TCanvas canvas(dc);
  const TRect r = RectOf(*rect);
  switch (ElementOfTheme(theme)) {
    case TThemedElement::Header:
      if (partId == HP_HEADERITEM || partId == HP_HEADERITEMRIGHT) DrawHeaderItem(canvas, partId, stateId, r);
      break;
    case TThemedElement::Menu: DrawMenuPart(canvas, partId, stateId, r); break;
    case TThemedElement::ToolBar:
      if (partId == TP_BUTTON) DrawToolBarButton(canvas, stateId, r);
      break;
    case TThemedElement::Button: DrawDarkButton(theme, dc, partId, stateId, rect, clipRect); break;
    default: break;
  }
  return S_OK;
}

}  // namespace

// After an exception the system draws the element, as if nothing had been replaced.
HRESULT WINAPI DarkDrawElement(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect,
                               LPCRECT clipRect) {
  return CallGuarded(
      TExceptionReport::None, [&] { return DrawElement(theme, dc, partId, stateId, rect, clipRect); },
      [&] {
        return SysDrawThemeBackground ? SysDrawThemeBackground(theme, dc, partId, stateId, rect, clipRect)
                                      : E_NOTIMPL;
      });
}
