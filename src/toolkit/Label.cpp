#include "toolkit/Label.h"

#include <algorithm>

#include "toolkit/GdiObjects.h"
#include "toolkit/WinString.h"

namespace {

// How far a single line reaches when drawn: its advance widths, or further where the glyphs
// reach beyond them. Wine draws small sizes of some fonts (Tahoma) from their embedded
// bitmaps, whose advances differ from the text extents by up to a few pixels per line (that
// cut the last character of a code); the bitmaps' glyph metrics say where the ink goes.
int DrawnTextWidth(HDC dc, const std::wstring& text, int extentWidth) {
  static const MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  int pen = 0, right = extentWidth;
  for (wchar_t c : text) {
    GLYPHMETRICS metrics{};
    if (GetGlyphOutlineW(dc, c, GGO_BITMAP, &metrics, 0, nullptr, &kIdentity) == GDI_ERROR)
      return extentWidth;
    right = std::max(
        right, pen + static_cast<int>(metrics.gmptGlyphOrigin.x) + static_cast<int>(metrics.gmBlackBoxX));
    pen += metrics.gmCellIncX;
  }
  return right;
}

}  // namespace

TLabel::TLabel(TWinControl* parent, const TLabelArgs& args)
    : TControl(parent, TControlKind::Label, args),
      FAlignment(args.Alignment),
      FAutoSize(args.AutoSize),
      FWordWrap(args.WordWrap),
      FHandCursor(args.HandCursor) {}

TLabel::~TLabel() { DestroyHandle(); }

void TLabel::AdjustCreateParams(TCreateControlParams& params) {
  params.ClassName = L"STATIC";
  params.Style |= SS_NOPREFIX | SS_NOTIFY;
  switch (FAlignment) {
    case taCenter: params.Style |= SS_CENTER; break;
    case taRightJustify: params.Style |= SS_RIGHT; break;
    case taLeftJustify: params.Style |= FWordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP; break;
  }
  params.ExStyle |= WS_EX_NOPARENTNOTIFY;
}

bool TLabel::HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED) {
    if (OnClick) OnClick();
    return true;
  }
  return TControl::HandleParentNotify(message, wParam, lParam, result);
}

LRESULT TLabel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      if (FHandCursor) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_SIZE:
      // A wrapped text gets taller or shorter with the width its alignment gives it.
      if (FWordWrap && FAutoSize && LOWORD(lParam) != FSizedWidth) AdjustSize();
      break;
    default: break;
  }
  return TControl::WndProc(message, wParam, lParam);
}

int TLabel::TextWidth() {
  std::wstring text = Widen(Text());
  TMemoryDC dc;  // measures as the screen does, also before the window exists
  TSelectObject font(dc.Get(), FontHandle());
  RECT r{};
  DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &r,
            DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
  return DrawnTextWidth(dc.Get(), text, r.right - r.left);
}

void TLabel::AdjustSize() {
  if (!FAutoSize || !HandleAllocated()) return;
  std::wstring text = Widen(Text());
  if (text.empty()) text = L" ";  // an empty label keeps one line's height
  TRect bounds = BoundsRect();
  // A memory context measures as the screen does, without asking for the window's region.
  TMemoryDC dc;
  TSelectObject font(dc.Get(), FontHandle());
  RECT r{0, 0, FWordWrap ? bounds.Width() : 0, 0};
  UINT format = DT_CALCRECT | DT_NOPREFIX | (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &r, format);
  TRect wanted = bounds;
  if (!FWordWrap) {
    int width = DrawnTextWidth(dc.Get(), text, r.right - r.left);
    // Centred and right-aligned labels keep their centre or right edge.
    if (FAlignment == taCenter)
      wanted.Left += (bounds.Width() - width) / 2;
    else if (FAlignment == taRightJustify)
      wanted.Left = bounds.Right - width;
    if (Align() == alNone || Align() == alLeft || Align() == alRight)
      wanted.Right = wanted.Left + width;
    else
      wanted.Left = bounds.Left, wanted.Right = bounds.Right;
  }
  if (Align() != alClient && Align() != alLeft && Align() != alRight)
    wanted.Bottom = wanted.Top + (r.bottom - r.top);
  FSizedWidth = wanted.Width();
  if (wanted != bounds) {
    SetBoundsRect(wanted);
    if (Align() != alNone) RealignParent();
  }
}
