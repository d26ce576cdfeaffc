#include "toolkit/PaintBox.h"

#include <windowsx.h>

#include "toolkit/GdiObjects.h"

namespace {
constexpr wchar_t kPaintBoxClass[] = L"TintwellPaintBox";

TShiftState MouseShift(WPARAM wParam) {
  TShiftState shift = 0;
  if (wParam & MK_SHIFT) shift |= ssShift;
  if (wParam & MK_CONTROL) shift |= ssCtrl;
  // The message's wParam has no bit for Alt, so the key is asked for directly; a negative state
  // means it is down.
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if (wParam & MK_LBUTTON) shift |= ssLeft;
  if (wParam & MK_RBUTTON) shift |= ssRight;
  if (wParam & MK_MBUTTON) shift |= ssMiddle;
  return shift;
}
}  // namespace

TPaintBox::TPaintBox(TWinControl* parent, const TControlArgs& args)
    : TControl(parent, TControlKind::PaintBox, args) {}

// The window goes here, while this class's overrides can still be reached; in the base destructor
// virtual calls would no longer arrive at them.
TPaintBox::~TPaintBox() { DestroyHandle(); }

void TPaintBox::AdjustCreateParams(TCreateControlParams& params) {
  // Without CS_DBLCLKS no WM_LBUTTONDBLCLK would come. The two redraw styles invalidate the whole
  // box on a size change, as the drawing may depend on its size.
  RegisterControlClass(kPaintBoxClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  params.ClassName = kPaintBoxClass;
  params.ExStyle |= WS_EX_NOPARENTNOTIFY;
}

void TPaintBox::Repaint() {
  if (!HandleAllocated()) return;
  InvalidateRect(WindowHandle(), nullptr, FALSE);
  // Sends WM_PAINT straight to the window procedure when an area is invalid, so painting is done
  // before Repaint returns.
  UpdateWindow(WindowHandle());
}

void TPaintBox::Paint() {
  TPaintDC dc(WindowHandle());
  RECT client{};
  GetClientRect(WindowHandle(), &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  if (FBuffer)
    FBuffer->SetSize(client.right, client.bottom);
  else
    FBuffer = std::make_unique<TBitmapCanvas>(client.right, client.bottom);
  FBuffer->FillRect({0, 0, client.right, client.bottom}, BackgroundColor());
  if (OnPaint) OnPaint(*FBuffer);
  BitBlt(dc.Get(), 0, 0, client.right, client.bottom, FBuffer->Handle(), 0, 0, SRCCOPY);
}

void TPaintBox::MouseButton(UINT message, WPARAM wParam, LPARAM lParam) {
  // These macros keep the sign: with the mouse captured, a point 5 pixels left of the box arrives
  // as 0xFFFB and must read as -5.
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  TShiftState shift = MouseShift(wParam);
  // The starting values describe WM_LBUTTONUP, which therefore needs no case below.
  TMouseButton button = mbLeft;
  bool down = false;
  switch (message) {
    case WM_LBUTTONDOWN: down = true; break;
    case WM_LBUTTONDBLCLK:
      down = true;
      shift |= ssDouble;
      break;
    case WM_RBUTTONDOWN:
      down = true;
      button = mbRight;
      break;
    case WM_MBUTTONDOWN:
      down = true;
      button = mbMiddle;
      break;
    case WM_RBUTTONUP: button = mbRight; break;
    case WM_MBUTTONUP: button = mbMiddle; break;
    default: break;
  }
  if (down) {
    if (button == mbLeft) {
      SetCapture(WindowHandle());
      FClickPending = true;
    }
    if (OnMouseDown) OnMouseDown(button, shift, x, y);
    if (message == WM_LBUTTONDBLCLK && OnDblClick) OnDblClick();
    return;
  }
  if (button == mbLeft && GetCapture() == WindowHandle()) ReleaseCapture();
  if (OnMouseUp) OnMouseUp(button, shift, x, y);
  RECT client{};
  GetClientRect(WindowHandle(), &client);
  POINT p{x, y};
  if (button == mbLeft && FClickPending && PtInRect(&client, p) && OnClick) OnClick();
  if (button == mbLeft) FClickPending = false;
}

LRESULT TPaintBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;  // Paint covers everything
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: MouseButton(message, wParam, lParam); return 0;
    case WM_MOUSEMOVE:
      if (OnMouseMove) OnMouseMove(MouseShift(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_CAPTURECHANGED: FClickPending = false; break;
    default: break;
  }
  return TControl::WndProc(message, wParam, lParam);
}
