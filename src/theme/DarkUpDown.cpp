#include "theme/DarkUpDown.h"

#include <commctrl.h>

#include "theme/DarkDrawing.h"
#include "theme/DarkPalette.h"
#include "theme/model/UpDownGeometry.h"
#include "toolkit/ExceptionBarrier.h"
#include "toolkit/GdiObjects.h"
#include "toolkit/SystemColors.h"

WNDPROC OldUpDownWndProc = nullptr;

namespace {

// Destroys the temporary window on every path.
class TTemporaryWindow {
 public:
  explicit TTemporaryWindow(HWND window) : FWindow(window) {}
  ~TTemporaryWindow() {
    if (FWindow) DestroyWindow(FWindow);
  }
  TTemporaryWindow(const TTemporaryWindow&) = delete;
  TTemporaryWindow& operator=(const TTemporaryWindow&) = delete;
  HWND Get() const { return FWindow; }

 private:
  HWND FWindow;
};

// Pressed, hot and idle buttons look alike.
void PaintUpDown(HWND window) {
  TPaintDC paint(window);
  TCanvas canvas(paint.Get());
  RECT client{};
  GetClientRect(window, &client);
  const TColor face = DarkSysColors[COLOR_BTNFACE];
  canvas.FillRect(RectOf(paint.PaintRect()), face);
  const bool horizontal = GetWindowLongPtrA(window, GWL_STYLE) & UDS_HORZ;
  for (const TUpDownButton& button : UpDownButtons(RectOf(client), horizontal)) {
    const RECT r{button.Rect.Left, button.Rect.Top, button.Rect.Right, button.Rect.Bottom};
    RECT overlap{};
    if (!IntersectRect(&overlap, &r, &paint.PaintRect())) continue;
    canvas.RoundRect(button.Rect, 4, 4, DarkArrowFrameColor, face);
    const TRect inner{button.Rect.Left + 1, button.Rect.Top + 1, button.Rect.Right - 1,
                      button.Rect.Bottom - 1};
    canvas.RoundRect(inner, 4, 4, DarkArrowInnerColor, face);
    DrawUpDownArrow(window, canvas, inner, button.Direction);
  }
}

}  // namespace

void HookUpDownClass() {
  // An ANSI window of the class, made only to reach the class's procedure.
  TTemporaryWindow temporary(CreateWindowExA(0, UPDOWN_CLASSA, "", 0, 0, 0, 200, 20, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr));
  OldUpDownWndProc = reinterpret_cast<WNDPROC>(GetClassLongPtrA(temporary.Get(), GCLP_WNDPROC));
  SetClassLongPtrA(temporary.Get(), GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DarkUpDownWndProc));
}

// After an exception, which is reported, the class's own procedure paints the control.
LRESULT CALLBACK DarkUpDownWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto handOn = [&] { return CallWindowProcA(OldUpDownWndProc, window, message, wParam, lParam); };
  switch (message) {
    case WM_PAINT:
      return CallGuarded(
          TExceptionReport::Now,
          [&] {
            PaintUpDown(window);
            return LRESULT{0};
          },
          handOn);
    case WM_ERASEBKGND: return 1;
    default: return handOn();
  }
}

void DrawUpDownArrow(HWND window, TCanvas& canvas, const TRect& button, int direction) {
  const TColor pen = IsWindowEnabled(window) ? clBtnText : clGrayText;
  for (const TLine& line : ArrowLines(button, direction)) canvas.Line(line.From, line.To, pen);
}
