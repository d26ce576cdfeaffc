// Shared helpers of the platform tests: a top-level window that shows a known pixel
// pattern at a known screen place, message pumping with a deadline, and screen reads.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/GdiObjects.h"

namespace PlatformTest {

inline std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
         (static_cast<std::uint32_t>(b) << 16);
}

// DIB pixels are BGRA; colour values keep red in the low byte. The swap goes either way.
inline std::uint32_t SwapRedBlue(std::uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
}

// Runs the message loop until the condition holds or the time is up.
inline bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = 5000) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (condition()) return true;
    if (GetTickCount64() >= deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

// Pixels of a screen rectangle as colour values ($00BBGGRR), row by row; pixels off the
// screen read black. The screen's own context has screen coordinates on every layout of
// monitors (one made for "DISPLAY" has its origin at the virtual screen's corner under Wine),
// and only the part on the screen is copied: Wine copies all black when any part is off it.
inline std::vector<std::uint32_t> ReadScreen(int left, int top, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  const RECT wanted{left, top, left + width, top + height};
  RECT shown{}, part{};
  PatBlt(memory, 0, 0, width, height, BLACKNESS);
  if (GetClipBox(screen, &shown) > NULLREGION && IntersectRect(&part, &wanted, &shown))
    BitBlt(memory, part.left - left, part.top - top, part.right - part.left, part.bottom - part.top, screen,
           part.left, part.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info = TopDownBitmapInfo(width, height);
  GetDIBits(memory, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  for (auto& p : pixels) p = SwapRedBlue(p);
  return pixels;
}

// Whether the screen shows this point (it is not off the screen).
inline bool OnScreen(int x, int y) {
  HDC screen = GetDC(nullptr);
  const bool shown = PtVisible(screen, x, y) != FALSE;
  ReleaseDC(nullptr, screen);
  return shown;
}

// A borderless topmost window painting a pattern of colour values.
class TPatternWindow {
 public:
  TPatternWindow(int left, int top, int width, int height, std::vector<std::uint32_t> colours)
      : FWidth(width), FHeight(height), FBits(colours.size()), FColours(std::move(colours)) {
    for (size_t i = 0; i < FColours.size(); ++i) FBits[i] = SwapRedBlue(FColours[i]);
    static const bool registered = [] {
      WNDCLASSEXW wc{};
      wc.cbSize = sizeof(wc);
      wc.lpfnWndProc = &TPatternWindow::WindowProc;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
      wc.lpszClassName = L"TintwellTestPattern";
      return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;
    FHandle = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"TintwellTestPattern", L"pattern", WS_POPUP,
                              left, top, width, height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    ShowWindow(FHandle, SW_SHOWNOACTIVATE);
    UpdateWindow(FHandle);
  }
  ~TPatternWindow() {
    if (FHandle) DestroyWindow(FHandle);
  }
  TPatternWindow(const TPatternWindow&) = delete;
  TPatternWindow& operator=(const TPatternWindow&) = delete;

  HWND Handle() const { return FHandle; }
  POINT Origin() const {
    POINT origin{0, 0};
    ClientToScreen(FHandle, &origin);
    return origin;
  }
  std::uint32_t At(int x, int y) const { return FColours[static_cast<size_t>(y) * FWidth + x]; }

  // True once the screen shows the whole pattern, or the part of it that is on the screen.
  bool WaitShown(DWORD timeoutMs = 5000) const {
    return PumpUntil(
        [this] {
          const POINT origin = Origin();
          const std::vector<std::uint32_t> shown = ReadScreen(origin.x, origin.y, FWidth, FHeight);
          for (int y = 0; y < FHeight; ++y)
            for (int x = 0; x < FWidth; ++x)
              if (shown[static_cast<size_t>(y) * FWidth + x] != At(x, y) &&
                  OnScreen(origin.x + x, origin.y + y))
                return false;
          return true;
        },
        timeoutMs);
  }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TPatternWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_PAINT && self) {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      const BITMAPINFO info = TopDownBitmapInfo(self->FWidth, self->FHeight);
      SetDIBitsToDevice(dc, 0, 0, self->FWidth, self->FHeight, 0, 0, 0, self->FHeight, self->FBits.data(),
                        &info, DIB_RGB_COLORS);
      EndPaint(window, &paint);
      return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return DefWindowProcW(window, message, wParam, lParam);
  }

  int FWidth, FHeight;
  std::vector<std::uint32_t> FBits;
  std::vector<std::uint32_t> FColours;
  HWND FHandle = nullptr;
};

// Starts a Unix program through Wine's Z: drive. Wine hands back no process handle for
// it, so callers wait for its effect, not for its end.
inline bool StartUnixProgram(const std::wstring& commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  std::wstring line = commandLine;
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  if (process.hThread) CloseHandle(process.hThread);
  if (process.hProcess) CloseHandle(process.hProcess);
  return true;
}

}  // namespace PlatformTest
