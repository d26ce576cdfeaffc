#include "toolkit/Label.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/GdiObjects.h"
#include "toolkit/WinString.h"

namespace {

// The width that a single line really covers when drawn: the advance widths, or further
// where the glyphs reach beyond them (overhangs; and Wine draws some fonts a few pixels
// wider than its text extents say, which cut the last character of a code).
int DrawnTextWidth(HDC reference, HFONT font, const std::wstring& text, int extentWidth, int lineHeight) {
  const int width = extentWidth + lineHeight + 8;  // room for any overhang
  const int height = std::max(lineHeight, 1);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  TBitmapHandle bitmap(CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  TMemoryDC dc(reference);
  if (!bitmap || !bits || !dc.Get()) return extentWidth;
  TSelectObject selectBitmap(dc.Get(), bitmap.Get());
  TSelectObject selectFont(dc.Get(), font);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  std::fill(pixels, pixels + static_cast<std::size_t>(width) * height, 0xFFFFFFu);
  SetBkMode(dc.Get(), TRANSPARENT);
  SetTextColor(dc.Get(), RGB(0, 0, 0));
  TextOutW(dc.Get(), 0, 0, text.c_str(), static_cast<int>(text.size()));
  GdiFlush();
  for (int x = width - 1; x >= extentWidth; --x)
    for (int y = 0; y < height; ++y)
      if ((pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFFu) != 0xFFFFFFu) return x + 1;
  return extentWidth;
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
  TWindowDC dc(WindowHandle());  // the screen's before the window exists
  TSelectObject font(dc.Get(), FontHandle());
  RECT r{};
  DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &r,
            DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
  return DrawnTextWidth(dc.Get(), FontHandle(), text, r.right - r.left, r.bottom - r.top);
}

void TLabel::AdjustSize() {
  if (!FAutoSize || !HandleAllocated()) return;
  std::wstring text = Widen(Text());
  if (text.empty()) text = L" ";  // an empty label keeps one line's height
  TRect bounds = BoundsRect();
  TWindowDC dc(WindowHandle());
  TSelectObject font(dc.Get(), FontHandle());
  RECT r{0, 0, FWordWrap ? bounds.Width() : 0, 0};
  UINT format = DT_CALCRECT | DT_NOPREFIX | (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &r, format);
  TRect wanted = bounds;
  if (!FWordWrap) {
    int width = DrawnTextWidth(dc.Get(), FontHandle(), text, r.right - r.left, r.bottom - r.top);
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
    RealignParent();
  }
}
