// Themed backgrounds of the common controls: buttons, tabs and the progress-bar track are
// painted dark, everything else is handed on to the system's DrawThemeBackground.
#include "theme/DarkButtons.h"
#include "theme/DarkDrawing.h"
#include "theme/DarkHooks.h"
#include "theme/DarkPalette.h"
#include "theme/ThemeClassMap.h"
#include "theme/model/BackgroundPainter.h"
#include "theme/model/ColorShading.h"
#include "theme/model/TabShape.h"
#include "toolkit/Canvas.h"
#include "toolkit/ExceptionBarrier.h"

namespace {

constexpr int kTransparentBar = 11, kTransparentBarVertical = 12;

// Gives the device context back as the painter found it, on every way out.
class TSavedDC {
 public:
  explicit TSavedDC(HDC dc) : FDC(dc), FSaved(SaveDC(dc)) {}
  ~TSavedDC() { RestoreDC(FDC, FSaved); }
  TSavedDC(const TSavedDC&) = delete;
  TSavedDC& operator=(const TSavedDC&) = delete;

 private:
  HDC FDC;
  int FSaved;
};

HRESULT HandOn(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect, LPCRECT clipRect) {
  // Without the system's function nothing is drawn, and the caller hears so.
  if (!SysDrawThemeBackground) return E_NOTIMPL;
  return SysDrawThemeBackground(theme, dc, partId, stateId, rect, clipRect);
}

void DrawDarkTab(HTHEME, HDC dc, int partId, int stateId, LPCRECT rect, LPCRECT) {
  TCanvas canvas(dc);
  const TColor face = DarkSysColors[COLOR_BTNFACE];
  const TColor line = LightenColor(face, 160);
  if (IsTabItemPart(partId)) {
    const TTabItemShape shape = TabItemShape(partId, stateId, RectOf(*rect));
    const int percent = shape.FillColor == TTabFill::Selected ? 176
                        : shape.FillColor == TTabFill::Hot    ? 200
                                                              : 117;
    canvas.FillRect(shape.Fill, LightenColor(face, percent));
    for (const TLine& l : shape.Lines) canvas.Line(l.From, l.To, line);
  } else if (partId == kTabPane) {
    canvas.Rectangle(RectOf(*rect), line, face);
  }
}

// The pen and brush stay selected: the caller's saved state puts them back.
void DrawDarkProgressBar(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect, LPCRECT clipRect) {
  if (partId != kTransparentBar && partId != kTransparentBarVertical) {
    HandOn(theme, dc, partId, stateId, rect, clipRect);
    return;
  }
  SelectObject(dc, GetStockObject(DC_PEN));
  SetDCPenColor(dc, DarkSysColors[COLOR_BTNSHADOW]);
  SelectObject(dc, GetStockObject(DC_BRUSH));
  SetDCBrushColor(dc, DarkSysColors[COLOR_BTNFACE]);
  Rectangle(dc, rect->left, rect->top, rect->right, rect->bottom);
}

HRESULT DrawBackground(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect, LPCRECT clipRect) {
  std::string classList;
  if (!ThemeClassOf(theme, classList)) return HandOn(theme, dc, partId, stateId, rect, clipRect);
  TSavedDC saved(dc);
  switch (BackgroundPainterOf(classList)) {
    case TBackgroundPainter::Button: DrawDarkButton(theme, dc, partId, stateId, rect, clipRect); break;
    case TBackgroundPainter::Tab: DrawDarkTab(theme, dc, partId, stateId, rect, clipRect); break;
    case TBackgroundPainter::ProgressBar:
      DrawDarkProgressBar(theme, dc, partId, stateId, rect, clipRect);
      break;
    case TBackgroundPainter::System: HandOn(theme, dc, partId, stateId, rect, clipRect); break;
  }
  return S_OK;
}

}  // namespace

// After an exception the system draws, as if nothing had been replaced.
HRESULT WINAPI DarkDrawThemeBackground(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect,
                                       LPCRECT clipRect) {
  return CallGuarded(
      TExceptionReport::None, [&] { return DrawBackground(theme, dc, partId, stateId, rect, clipRect); },
      [&] { return HandOn(theme, dc, partId, stateId, rect, clipRect); });
}
