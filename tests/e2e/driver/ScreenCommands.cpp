// The screen as the user sees it: pixels, the cursor, and a window painting known colours
// at known screen places.
#include <windows.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "DriverCommand.h"
#include "DriverText.h"
#include "toolkit/WinString.h"

namespace {

// COLORREF keeps red in its lowest byte, so the channels are taken one by one to print red first:
// RGB(255, 128, 0) gives "FF8000". Six digits and the terminating zero fit the buffer.
std::string HexColour(COLORREF colour) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", GetRValue(colour), GetGValue(colour),
                GetBValue(colour));
  return buffer;
}

// The inverse of HexColour, with an optional leading '#'. For "#FF8000" the value is 0xFF8000,
// from which the shifts take 255, 128 and 0. An empty word has no '#' and fails the length check.
COLORREF ParseColour(const std::string& word) {
  std::string digits = word[0] == '#' ? word.substr(1) : word;
  if (digits.size() != 6) throw TDriverError("colour is RRGGBB: " + word);
  unsigned long value = std::stoul(digits, nullptr, 16);
  return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// The screen's own device context has screen coordinates; one made for "DISPLAY" has its
// origin at the virtual screen's corner under Wine, left of the primary monitor's.
void PixelCommand(const TArgs& args, const TLineSink& out) {
  HDC screen = GetDC(nullptr);
  COLORREF colour =
      GetPixel(screen, static_cast<int>(ParseNumber(args[0])), static_cast<int>(ParseNumber(args[1])));
  ReleaseDC(nullptr, screen);
  if (colour == CLR_INVALID) throw TDriverError("no pixel there");
  out(Field("colour", HexColour(colour)));
}

void CursorCommand(const TArgs&, const TLineSink& out) {
  POINT point{};
  GetCursorPos(&point);
  out(Join({Field("x", point.x), Field("y", point.y)}));
}

void SetCursorCommand(const TArgs& args, const TLineSink&) {
  if (!SetCursorPos(static_cast<int>(ParseNumber(args[0])), static_cast<int>(ParseNumber(args[1]))))
    throw TDriverError("SetCursorPos failed");
}

BOOL CALLBACK ReportMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  const RECT& m = info.rcMonitor;
  const RECT& w = info.rcWork;
  (*reinterpret_cast<const TLineSink*>(data))(Join(
      {Field("x", m.left), Field("y", m.top), Field("w", m.right - m.left), Field("h", m.bottom - m.top),
       Field("workx", w.left), Field("worky", w.top), Field("workw", w.right - w.left),
       Field("workh", w.bottom - w.top), Field("primary", info.dwFlags & MONITORINFOF_PRIMARY ? 1 : 0)}));
  return TRUE;
}

// One line per monitor: its rectangle and work area in screen coordinates.
void MonitorsCommand(const TArgs&, const TLineSink& out) {
  EnumDisplayMonitors(nullptr, nullptr, ReportMonitor, reinterpret_cast<LPARAM>(&out));
}

struct TColourRect {
  RECT Rect;
  COLORREF Colour;
};

// Lives on the stack of ShowColoursCommand. The window holds only a pointer to it, which stays
// valid because the command does not return before its message loop ends.
struct TPattern {
  COLORREF Background;
  std::vector<TColourRect> Rects;
};

// Reports the window and its X window, then runs its messages until it is closed.
void ServeShownWindow(HWND window, const TLineSink& out) {
  // Wine's X11 driver keeps the X window's id in this property. Without the property the handle is
  // null and xid is printed as 0.
  auto xid = reinterpret_cast<uintptr_t>(GetPropW(window, L"__wine_x11_whole_window"));
  out(Join({Field("hwnd", FormatWindow(window)), Field("xid", static_cast<long long>(xid))}));
  MSG message;
  // GetMessageW returns 0 for WM_QUIT and -1 on an error; comparing with > 0 ends the loop on
  // both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The procedure of the borderless pattern windows: paint draws the client area on WM_PAINT.
LRESULT PatternWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                          void (*paint)(HWND window, HDC dc, const RECT& client)) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paintStruct;
      HDC dc = BeginPaint(window, &paintStruct);
      RECT client;
      GetClientRect(window, &client);
      paint(window, dc, client);
      EndPaint(window, &paintStruct);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A borderless topmost window of this class at screen X, Y, W, H (the first four words),
// its procedure's data in GWLP_USERDATA; serves it until it is closed.
void ShowPatternWindow(const TArgs& args, WNDPROC procedure, const wchar_t* className, const wchar_t* title,
                       void* data, const TLineSink& out) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = className;
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(
      WS_EX_TOPMOST | WS_EX_TOOLWINDOW, className, title, WS_POPUP, static_cast<int>(ParseNumber(args[0])),
      static_cast<int>(ParseNumber(args[1])), static_cast<int>(ParseNumber(args[2])),
      static_cast<int>(ParseNumber(args[3])), nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) throw TDriverError("CreateWindowEx failed");
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  GdiFlush();
  ServeShownWindow(window, out);
}

void PaintColourRects(HWND window, HDC dc, const RECT& client) {
  const auto* pattern = reinterpret_cast<const TPattern*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  HBRUSH background = CreateSolidBrush(pattern->Background);
  FillRect(dc, &client, background);
  DeleteObject(background);
  for (const TColourRect& part : pattern->Rects) {
    HBRUSH brush = CreateSolidBrush(part.Colour);
    FillRect(dc, &part.Rect, brush);
    DeleteObject(brush);
  }
}

LRESULT CALLBACK PatternProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PatternWindowProc(window, message, wParam, lParam, PaintColourRects);
}

// X Y W H RRGGBB [RX,RY,RW,RH,RRGGBB...]: a borderless topmost window at screen X, Y filled
// with the first colour, the rectangles (window coordinates) painted over it; it prints its
// handle once it is on the screen and stays until it is closed or killed.
void ShowColoursCommand(const TArgs& args, const TLineSink& out) {
  TPattern pattern{ParseColour(args[4]), {}};
  for (size_t i = 5; i < args.size(); ++i) {
    int x, y, w, h;
    char colour[16] = {};
    if (std::sscanf(args[i].c_str(), "%d,%d,%d,%d,%15s", &x, &y, &w, &h, colour) != 5)
      throw TDriverError("rectangle is X,Y,W,H,RRGGBB: " + args[i]);
    pattern.Rects.push_back({{x, y, x + w, y + h}, ParseColour(colour)});
  }
  ShowPatternWindow(args, PatternProc, L"TwColourPattern", L"Colour pattern", &pattern, out);
}

// The colour that the positions window paints at a screen point: red the low byte of x,
// green that of y, blue the next four bits of x (high half) and of y (low half).
COLORREF PositionColour(int x, int y) {
  return RGB(x & 0xFF, y & 0xFF, ((x >> 4) & 0xF0) | ((y >> 8) & 0x0F));
}

void PaintPositions(HWND window, HDC dc, const RECT& client) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const int width = client.right, height = client.bottom;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = PositionColour(origin.x + x, origin.y + y);
      pixels[static_cast<size_t>(y) * width + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
  }
  SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
}

LRESULT CALLBACK PositionsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PatternWindowProc(window, message, wParam, lParam, PaintPositions);
}

// X Y W H: a borderless topmost window at screen X, Y whose every pixel shows where on the
// screen it is (see PositionColour), so a reading tells which pixel was read.
void ShowPositionsCommand(const TArgs& args, const TLineSink& out) {
  ShowPatternWindow(args, PositionsProc, L"TwPositions", L"Positions", nullptr, out);
}

// Posting WM_QUIT when the window is destroyed lets ServeShownWindow return and the command
// finish. WM_DESTROY still goes on to the default handling, like the other messages.
LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

// A small menu bar with a checked and a greyed item, for reading menus across processes.
HMENU SampleMenu() {
  HMENU bar = CreateMenu(), options = CreatePopupMenu();
  AppendMenuW(options, MF_STRING | MF_CHECKED, 101, L"&Checked");
  AppendMenuW(options, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(options, MF_STRING | MF_GRAYED, 102, L"&Greyed");
  // From here the popup belongs to the bar. The bar in turn belongs to the window it is given to
  // and is destroyed with it, so nothing frees either one separately.
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(options), L"&Options");
  return bar;
}

// A list box, a combo box and a scroll bar with known contents (child ids 1, 2, 3).
void AddSampleControls(HWND parent) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HWND list = CreateWindowW(L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 0, 0, 120, 60,
                            parent, reinterpret_cast<HMENU>(1), instance, nullptr);
  for (const wchar_t* text : {L"one", L"two", L"three", L"four", L"five", L"six"})
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  // Indexes count from zero, so this selects "five". Selecting can scroll the list, which is why
  // the top index, 2 for "three", is set afterwards.
  SendMessageW(list, LB_SETCURSEL, 4, 0);
  SendMessageW(list, LB_SETTOPINDEX, 2, 0);
  // The height of 100 includes the list that drops down, not just the closed box.
  HWND combo = CreateWindowW(L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 130, 0, 120, 100,
                             parent, reinterpret_cast<HMENU>(2), instance, nullptr);
  for (const wchar_t* text : {L"HEX", L"RGB", L"HSL"})
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  // Index 1 is "RGB"; the box has no sort style, so the entries keep the order in which they were
  // added.
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  HWND bar = CreateWindowW(L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | SBS_HORZ, 0, 70, 250, 16, parent,
                           reinterpret_cast<HMENU>(3), instance, nullptr);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  // SIF_ALL also applies nMin, left at zero by the initialisation. With a page of 1 the position
  // can reach the full 255; a larger page would lower the highest position.
  info.fMask = SIF_ALL;
  info.nMax = 255;
  info.nPage = 1;
  info.nPos = 77;
  SetScrollInfo(bar, SB_CTL, &info, TRUE);
}

// CLASS TITLE [menu] [controls]: an ordinary captioned window of any class and title, e.g.
// one that looks like another program's; stays until it is closed or killed.
void ShowWindowCommand(const TArgs& args, const TLineSink& out) {
  std::wstring className = Widen(args[0]), title = Widen(args[1]);
  bool withMenu = false, withControls = false;
  int x = 40, y = 40;
  HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "menu")
      withMenu = true;
    else if (args[i] == "controls")
      withControls = true;
    else if (args[i].rfind("at=", 0) == 0) {
      if (std::sscanf(args[i].c_str() + 3, "%d,%d", &x, &y) != 2) throw TDriverError("at=X,Y: " + args[i]);
    } else if (args[i].rfind("colour=", 0) == 0)
      background = CreateSolidBrush(ParseColour(args[i].substr(7)));  // the class keeps it to the end
    else
      throw TDriverError("unknown option: " + args[i]);
  }
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = PlainProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = className.c_str();
  RegisterClassW(&windowClass);
  HMENU menu = withMenu ? SampleMenu() : nullptr;
  HWND window = CreateWindowExW(0, className.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW, x, y, 300, 200,
                                nullptr, menu, windowClass.hInstance, nullptr);
  if (!window) throw TDriverError("CreateWindowEx failed");
  if (withControls) AddSampleControls(window);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  ServeShownWindow(window, out);
}

constexpr TCommand kCommands[] = {
    {"pixel", 2, 2, "X Y               screen colour as RRGGBB", PixelCommand},
    {"monitors", 0, 0, "                 rectangle and work area of each monitor", MonitorsCommand},
    {"cursor", 0, 0, "", CursorCommand},
    {"set-cursor", 2, 2, "X Y", SetCursorCommand},
    {"show-window", 2, 6,
     "CLASS TITLE [menu] [controls] [at=X,Y] [colour=RRGGBB]   a 300x200 window, stays until closed",
     ShowWindowCommand},
    {"show-colours", 5, 64, "X Y W H RRGGBB [RX,RY,RW,RH,RRGGBB...]   stays until killed",
     ShowColoursCommand},
    {"show-positions", 4, 4, "X Y W H          each pixel's colour tells where it is; stays until killed",
     ShowPositionsCommand},
};

}  // namespace

std::span<const TCommand> ScreenCommands() { return kCommands; }
