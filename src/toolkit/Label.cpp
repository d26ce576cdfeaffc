#include "toolkit/Label.h"

#include <algorithm>

#include "toolkit/DrawnText.h"
#include "toolkit/GdiObjects.h"
#include "toolkit/WinString.h"
#include "toolkit/WordWrap.h"

namespace {

// How the system's static control lays out a label's text (besides wrapping).
constexpr UINT kLabelFormat = DT_NOPREFIX | DT_EXPANDTABS;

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
      // A wrapped text breaks anew, and gets taller or shorter, with the width its
      // alignment gives it.
      if (FWordWrap && LOWORD(lParam) != FSizedWidth) AdjustSize();
      break;
    case WM_SETTEXT: FBrokenText.clear(); break;
    case WM_PAINT:
      if (FBrokenText.empty()) break;
      PaintBrokenLines(TPaintDC(WindowHandle()).Get());
      return 0;
    case WM_PRINTCLIENT:
      if (FBrokenText.empty()) break;
      PaintBrokenLines(reinterpret_cast<HDC>(wParam));
      return 0;
    default: break;
  }
  return TControl::WndProc(message, wParam, lParam);
}

int TLabel::TextWidth() { return DrawnTextWidth(FontHandle(), Widen(Text()), kLabelFormat); }

// The system's static control breaks the lines by their extents, from its own copy of the
// text; where a line would be drawn beyond the label's width, the label breaks the lines
// itself, by how wide they are drawn, and paints them.
void TLabel::BreakLines(const std::wstring& text, int width) {
  HFONT font = FontHandle();
  std::wstring broken;
  if (width > 0 && DrawnTextWidth(font, text, kLabelFormat, width) > width)
    broken = WrapAtSpaces(text, [font, width](std::wstring_view line) {
      return DrawnTextWidth(font, line, kLabelFormat) <= width;
    });
  if (broken == text) broken.clear();
  if (broken == FBrokenText) return;
  FBrokenText = std::move(broken);
  InvalidateRect(WindowHandle(), nullptr, TRUE);
}

// As the static control paints: the background and text colours its parent answers.
void TLabel::PaintBrokenLines(HDC dc) {
  HWND window = WindowHandle();
  RECT client{};
  GetClientRect(window, &client);
  HWND parent = GetParent(window);
  auto brush = reinterpret_cast<HBRUSH>(SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(window)));
  if (!brush)
    brush = reinterpret_cast<HBRUSH>(DefWindowProcW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                    reinterpret_cast<LPARAM>(window)));
  FillRect(dc, &client, brush);
  if (!IsWindowEnabled(window)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  const UINT align = FAlignment == taCenter ? DT_CENTER : FAlignment == taRightJustify ? DT_RIGHT : DT_LEFT;
  TSelectObject font(dc, FontHandle());
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, FBrokenText.c_str(), static_cast<int>(FBrokenText.size()), &client,
            kLabelFormat | DT_WORDBREAK | align);
  SetBkMode(dc, oldMode);
}

void TLabel::AdjustSize() {
  if (!HandleAllocated()) return;
  std::wstring text = Widen(Text());
  TRect bounds = BoundsRect();
  if (FWordWrap) {
    BreakLines(text, ClientWidth());
    FSizedWidth = bounds.Width();
  }
  if (!FAutoSize) return;
  if (!FBrokenText.empty()) text = FBrokenText;
  if (text.empty()) text = L" ";  // an empty label keeps one line's height
  // A memory context measures as the screen does, without asking for the window's region.
  TMemoryDC dc;
  TSelectObject font(dc.Get(), FontHandle());
  RECT r{0, 0, FWordWrap ? bounds.Width() : 0, 0};
  UINT format = DT_CALCRECT | kLabelFormat | (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &r, format);
  TRect wanted = bounds;
  if (!FWordWrap) {
    int width = DrawnTextWidth(FontHandle(), text, kLabelFormat);
    // The system centres a line by its extent, so what the drawing adds must fit on the
    // right of a centred one.
    if (FAlignment == taCenter) width += width - (r.right - r.left);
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
