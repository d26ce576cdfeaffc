#include "theme/DarkSubclassProcs.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "theme/DarkPalette.h"
#include "toolkit/ComboBox.h"
#include "toolkit/ExceptionBarrier.h"
#include "toolkit/GdiObjects.h"

namespace {
constexpr int kStatusTextIndent = 4;
constexpr int kGripSquare = 4;
constexpr int kGripStep = 6;
constexpr int kChannelCorner = 6;

// The toolkit control's colours on a device context: what it is drawn with by default
// when its own colour is the default one.
void SetControlDCColors(TControl& control, HDC dc) {
  SetBkColor(dc, ColorToRGB(control.DrawnColor()));
  if (TColor text = control.DrawnFontColor(); text != clDefault) SetTextColor(dc, ColorToRGB(text));
}

// A panel as the status bar itself holds it.
struct TStatusPanel {
  int Width;
  std::wstring Text;
};

std::vector<TStatusPanel> StatusPanels(HWND window, int clientWidth) {
  const auto count = static_cast<int>(SendMessageW(window, SB_GETPARTS, 0, 0));
  std::vector<int> rights(static_cast<std::size_t>(count > 0 ? count : 0));
  if (!rights.empty())
    SendMessageW(window, SB_GETPARTS, rights.size(), reinterpret_cast<LPARAM>(rights.data()));
  std::vector<TStatusPanel> panels;
  int left = 0;
  for (int i = 0; i < count; ++i) {
    // -1: the last panel runs to the right edge.
    const int right =
        rights[static_cast<std::size_t>(i)] < 0 ? clientWidth : rights[static_cast<std::size_t>(i)];
    const auto length = LOWORD(SendMessageW(window, SB_GETTEXTLENGTHW, static_cast<WPARAM>(i), 0));
    std::wstring text(length + 1u, L'\0');
    SendMessageW(window, SB_GETTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    panels.push_back({right - left, std::move(text)});
    left = right;
  }
  return panels;
}

void PaintStatusBar(HWND window) {
  TPaintDC paint(window);
  HDC dc = paint.Get();
  RECT client{};
  GetClientRect(window, &client);
  FillRect(dc, &paint.PaintRect(), DarkGetSysColorBrush(COLOR_BTNFACE));
  TSelectObject font(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
  SetTextColor(dc, 0xFFFFFF);
  SetBkMode(dc, TRANSPARENT);
  int x = 1;
  for (TStatusPanel& panel : StatusPanels(window, client.right)) {
    RECT box{x + kStatusTextIndent, 0, x + kStatusTextIndent + panel.Width, client.bottom};
    DrawTextW(dc, panel.Text.data(), static_cast<int>(panel.Text.size()), &box,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    x += panel.Width;
  }
  // A staircase of six squares in the lower right corner, whether the bar shows a grip or not.
  const int right = client.right, bottom = paint.PaintRect().bottom;
  HBRUSH grip = DarkGetSysColorBrush(COLOR_GRAYTEXT);
  for (int a = 1; a <= 3; ++a) {
    for (int b = 1; b <= a; ++b) {
      const int left = right - 24 + kGripStep * a, top = bottom - kGripStep * b;
      RECT square{left, top, left + kGripSquare, top + kGripSquare};
      FillRect(dc, &square, grip);
    }
  }
}

void PaintScrollBoxFrame(HWND window) {
  RECT client{}, frame{};
  GetClientRect(window, &client);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  GetWindowRect(window, &frame);
  const int border = std::abs(frame.top - client.top);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  HDC dc = GetWindowDC(window);
  if (!dc) return;
  ExcludeClipRect(dc, border, border, width - border, height - border);
  {
    TSelectObject pen(dc, GetStockObject(DC_PEN));
    TSelectObject brush(dc, GetStockObject(DC_BRUSH));
    SetDCPenColor(dc, DarkSysColors[COLOR_BTNSHADOW]);
    SetDCBrushColor(dc, DarkSysColors[COLOR_BTNHIGHLIGHT]);
    Rectangle(dc, 0, 0, width, height);
  }
  ReleaseDC(window, dc);
}

void DrawTrackBarChannel(const NMCUSTOMDRAW& draw) {
  TSelectObject pen(draw.hdc, GetStockObject(DC_PEN));
  TSelectObject brush(draw.hdc, GetStockObject(DC_BRUSH));
  SetDCPenColor(draw.hdc, DarkSysColors[COLOR_BTNSHADOW]);
  SetDCBrushColor(draw.hdc, DarkSysColors[COLOR_BTNFACE]);
  RoundRect(draw.hdc, draw.rc.left, draw.rc.top, draw.rc.right, draw.rc.bottom, kChannelCorner,
            kChannelCorner);
}

// Behind the barrier: after an exception, which is reported, the message goes on to the
// procedure below, so that the control still gets the system's handling.
template <class THandler>
LRESULT Guarded(HWND window, UINT message, WPARAM wParam, LPARAM lParam, THandler handler) {
  return CallGuarded(TExceptionReport::Now, handler,
                     [&] { return DefSubclassProc(window, message, wParam, lParam); });
}
}  // namespace

LRESULT CALLBACK DarkListBoxSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR) {
  return Guarded(window, message, wParam, lParam, [&]() -> LRESULT {
    if (message == WM_PAINT && SendMessageW(window, LB_GETCOUNT, 0, 0) == 0) {
      // Validated with nothing drawn: the list box itself then finds nothing to paint.
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
    }
    return DefSubclassProc(window, message, wParam, lParam);
  });
}

LRESULT CALLBACK DarkComboBoxSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR) {
  return Guarded(window, message, wParam, lParam, [&]() -> LRESULT {
    if (message == WM_CTLCOLORLISTBOX) {
      if (auto* combo = dynamic_cast<TComboBox*>(TWindow::FromHandle(window))) {
        SetControlDCColors(*combo, reinterpret_cast<HDC>(wParam));
        return reinterpret_cast<LRESULT>(combo->ColorBrush());
      }
    }
    return DefSubclassProc(window, message, wParam, lParam);
  });
}

LRESULT CALLBACK DarkScrollBoxSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR) {
  return Guarded(window, message, wParam, lParam, [&]() -> LRESULT {
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_NCPAINT) PaintScrollBoxFrame(window);
    return result;
  });
}

LRESULT CALLBACK DarkStatusBarSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR) {
  return Guarded(window, message, wParam, lParam, [&]() -> LRESULT {
    if (message != WM_PAINT) return DefSubclassProc(window, message, wParam, lParam);
    PaintStatusBar(window);
    return 0;
  });
}

LRESULT CALLBACK DarkTrackBarSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR) {
  return Guarded(window, message, wParam, lParam, [&]() -> LRESULT {
    if (message == WM_ERASEBKGND) return 1;
    return DefSubclassProc(window, message, wParam, lParam);
  });
}

void DarkTrackBarNotify(const NMHDR* header, LRESULT& result) {
  if (header->code != NM_CUSTOMDRAW) return;
  const auto& draw = *reinterpret_cast<const NMCUSTOMDRAW*>(header);
  switch (draw.dwDrawStage) {
    case CDDS_PREPAINT: result = CDRF_NOTIFYITEMDRAW; break;
    case CDDS_ITEMPREPAINT:
      if (draw.dwItemSpec == TBCD_CHANNEL) {
        DrawTrackBarChannel(draw);
        result = CDRF_SKIPDEFAULT;
      } else {
        result = CDRF_DODEFAULT;
      }
      break;
    default: break;
  }
}
