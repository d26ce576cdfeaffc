#include "theme/DarkButtons.h"

#include "theme/DarkHooks.h"
#include "theme/DarkPalette.h"
#include "theme/model/ButtonGlyphs.h"
#include "toolkit/Canvas.h"
#include "toolkit/PngImage.h"
#include "toolkit/WinString.h"

namespace {

void MakeGrey(TPngImage& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint32_t* row = picture.ScanLine(y);
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t grey = GlyphGrey((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
      row[x] = (p & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
    }
  }
}

// Decoded anew on every call: no glyph is kept between calls.
void DrawGlyph(HDC dc, const RECT& rect, TGlyphChoice glyph) {
  if (glyph.Prefix.empty()) return;
  TCanvas canvas(dc);
  const int size = GlyphSizeFor(rect.right - rect.left, rect.bottom - rect.top);
  TPngImage picture;
  if (!picture.LoadFromResource(Widen(GlyphResourceName(glyph.Prefix, size)).c_str())) return;
  if (glyph.Grey) MakeGrey(picture);
  const TPoint at = GlyphOrigin(RectOf(rect), picture.Width(), picture.Height());
  canvas.Draw(at.X, at.Y, picture);
}

}  // namespace

void DrawDarkButton(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect, LPCRECT clipRect) {
  switch (ButtonPainterOf(partId)) {
    case TButtonPainter::System:
      // Without the system's function a push button is left unpainted.
      if (SysDrawThemeBackground) SysDrawThemeBackground(theme, dc, partId, stateId, rect, clipRect);
      break;
    case TButtonPainter::RadioButton: DrawDarkRadioButton(theme, dc, partId, stateId, rect, clipRect); break;
    case TButtonPainter::CheckBox: DrawDarkCheckBox(theme, dc, partId, stateId, rect, clipRect); break;
    case TButtonPainter::GroupBox: DrawDarkGroupBox(theme, dc, partId, stateId, rect, clipRect); break;
    case TButtonPainter::Nothing: break;
  }
}

void DrawDarkCheckBox(HTHEME, HDC dc, int, int stateId, LPCRECT rect, LPCRECT) {
  DrawGlyph(dc, *rect, CheckBoxGlyph(stateId));
}

void DrawDarkRadioButton(HTHEME, HDC dc, int, int stateId, LPCRECT rect, LPCRECT) {
  DrawGlyph(dc, *rect, RadioButtonGlyph(stateId));
}

void DrawDarkGroupBox(HTHEME, HDC dc, int, int, LPCRECT rect, LPCRECT) {
  TCanvas canvas(dc);
  canvas.RoundRect(RectOf(*rect), 10, 10, DarkSysColors[COLOR_BTNHIGHLIGHT], clNone);
}
