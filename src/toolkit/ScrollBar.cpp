#include "toolkit/ScrollBar.h"

#include <algorithm>

TScrollBar::TScrollBar(TWinControl* parent, const TScrollBarArgs& args)
    : TControl(parent, TControlKind::ScrollBar, args),
      FKind(args.Kind),
      FMin(args.Min),
      FMax(std::max(args.Min, args.Max)),
      FPosition(args.Position),
      FPageSize(std::max(0, args.PageSize)),
      FSmallChange(args.SmallChange),
      FLargeChange(args.LargeChange) {
  // Done in the body because MaxPosition needs the range and page members to be set.
  FPosition = std::clamp(FPosition, FMin, MaxPosition());
}

TScrollBar::~TScrollBar() { DestroyHandle(); }

void TScrollBar::AdjustCreateParams(TCreateControlParams& params) {
  params.ClassName = L"SCROLLBAR";
  params.Style |= WS_TABSTOP | WS_GROUP | (FKind == sbHorizontal ? SBS_HORZ : SBS_VERT);
  params.ExStyle |= WS_EX_NOPARENTNOTIFY;
}

void TScrollBar::HandleCreated() { UpdateScrollInfo(); }

// The last position shows the final page in full: range 0 to 99 with page 10 ends at 99 - 9 = 90,
// while page 0 or 1 reaches 99. A page larger than the range gives FMin, so the clamp bounds stay
// in order.
int TScrollBar::MaxPosition() const { return std::max(FMin, FMax - std::max(FPageSize - 1, 0)); }

void TScrollBar::UpdateScrollInfo() {
  if (!HandleAllocated()) return;
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = FMin;
  info.nMax = FMax;
  info.nPage = static_cast<UINT>(FPageSize);
  info.nPos = FPosition;
  // Drawn at once only where it can be seen: a hidden bar is drawn when it shows.
  SetScrollInfo(WindowHandle(), SB_CTL, &info, IsWindowVisible(WindowHandle()));
}

void TScrollBar::SetMin(int min) {
  FMin = min;
  // Raising the minimum above the maximum takes the maximum along.
  FMax = std::max(FMax, FMin);
  // Needed even though SetPosition follows, because that returns early when the position stays the
  // same and the new range would not reach the window.
  UpdateScrollInfo();
  SetPosition(FPosition);
}

void TScrollBar::SetMax(int max) {
  FMax = std::max(max, FMin);
  UpdateScrollInfo();
  SetPosition(FPosition);  // a position beyond the new maximum is clamped, with its event
}

void TScrollBar::SetPageSize(int pageSize) {
  FPageSize = std::max(0, pageSize);
  // A larger page lowers MaxPosition, so the call after this may move the position and raise
  // OnChange.
  UpdateScrollInfo();
  SetPosition(FPosition);
}

void TScrollBar::SetPosition(int position) {
  position = std::clamp(position, FMin, MaxPosition());
  if (position == FPosition) return;
  FPosition = position;
  UpdateScrollInfo();
  if (OnChange) OnChange();
}

bool TScrollBar::HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message != WM_HSCROLL && message != WM_VSCROLL)
    return TControl::HandleParentNotify(message, wParam, lParam, result);
  int position = FPosition;
  switch (LOWORD(wParam)) {
    // The LEFT and RIGHT codes have the same values as the UP and DOWN ones, so these cases serve
    // vertical bars too.
    case SB_LINELEFT: position -= FSmallChange; break;
    case SB_LINERIGHT: position += FSmallChange; break;
    case SB_PAGELEFT: position -= FLargeChange; break;
    case SB_PAGERIGHT: position += FLargeChange; break;
    case SB_LEFT: position = FMin; break;
    // May lie beyond the last position; SetPosition clamps it to MaxPosition.
    case SB_RIGHT: position = FMax; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      // The message itself carries just 16 bits of the thumb position, so 70000 would arrive as
      // 4464; the query returns all 32.
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(WindowHandle(), SB_CTL, &info);
      position = info.nTrackPos;
      break;
    }
    default: return true;  // SB_ENDSCROLL
  }
  SetPosition(position);
  result = 0;
  return true;
}
