// Shared helpers of the dark-mode tests: the recording stand-in for uxtheme's dark-mode
// exports, dark mode applied once per process, and a 32-bit DIB section to draw into.
#pragma once

#include <windows.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "theme/DarkMode.h"

// The recorder DLL beside the test program; loaded once.
inline HMODULE Recorder() {
  static const HMODULE recorder = [] {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    path.erase(path.find_last_of(L'\\') + 1);
    return LoadLibraryW((path + L"tintwell_uxrecorder.dll").c_str());
  }();
  return recorder;
}

// The calls recorded since the last clear, one text per call ("135 2", "133 <window> -1").
inline std::vector<std::string> RecordedCalls() {
  using TRecorded = const char*(WINAPI*)();
  auto recorded =
      reinterpret_cast<TRecorded>(reinterpret_cast<void*>(GetProcAddress(Recorder(), "RecordedCalls")));
  std::vector<std::string> calls;
  std::istringstream lines(recorded ? recorded() : "");
  for (std::string line; std::getline(lines, line);) calls.push_back(line);
  return calls;
}

inline void ClearRecordedCalls() {
  using TClear = void(WINAPI*)();
  if (auto clear =
          reinterpret_cast<TClear>(reinterpret_cast<void*>(GetProcAddress(Recorder(), "ClearRecordedCalls"))))
    clear();
}

// How the recorder writes an allowed window.
inline std::string AllowedWindowCall(HWND window) {
  char text[64];
  std::snprintf(text, sizeof(text), "133 %p -1", static_cast<void*>(window));
  return text;
}

// Binds the exports to the recorder as on that build (no Apply).
inline void BindRecorder(std::uint32_t build) {
  SetDarkModeSource({Recorder(), TWindowsVersion{10, 0, build}});
  TDarkMode bind;
}

// What the system answered before dark mode, and what the one Apply of this process
// called; Apply runs on the first call, with the hidden application window made before.
struct TAppliedDarkMode {
  COLORREF SystemButtonFace = 0;
  COLORREF SystemGradientActive = 0;
  COLORREF SystemGradientInactive = 0;
  std::vector<std::string> ApplyCalls;
  std::vector<std::string> SecondApplyCalls;
};

inline const TAppliedDarkMode& AppliedDarkMode(std::uint32_t build = 18362) {
  static const TAppliedDarkMode applied = [build] {
    Application().Initialize();
    TAppliedDarkMode result;
    result.SystemButtonFace = GetSysColor(COLOR_BTNFACE);
    result.SystemGradientActive = GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    result.SystemGradientInactive = GetSysColor(COLOR_GRADIENTINACTIVECAPTION);
    SetDarkModeSource({Recorder(), TWindowsVersion{10, 0, build}});
    static TDarkMode darkMode;
    ClearRecordedCalls();
    darkMode.Apply();
    result.ApplyCalls = RecordedCalls();
    ClearRecordedCalls();
    darkMode.Apply();
    result.SecondApplyCalls = RecordedCalls();
    return result;
  }();
  return applied;
}

// A top-down 32-bit DIB section selected into its own memory DC, filled with one colour.
class TDibSection {
 public:
  TDibSection(int width, int height, COLORREF fill)
      : FWidth(width), FHeight(height), FDC(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    FBitmap = CreateDIBSection(FDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    FBits = static_cast<DWORD*>(bits);
    FOld = SelectObject(FDC, FBitmap);
    for (int i = 0; i < width * height; ++i) FBits[i] = Pack(fill);
  }
  ~TDibSection() {
    SelectObject(FDC, FOld);
    DeleteObject(FBitmap);
    DeleteDC(FDC);
  }
  TDibSection(const TDibSection&) = delete;
  TDibSection& operator=(const TDibSection&) = delete;

  HDC DC() const { return FDC; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // As a COLORREF ($00BBGGRR).
  COLORREF Pixel(int x, int y) const {
    GdiFlush();
    const DWORD bgra = FBits[y * FWidth + x];
    return RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
  }
  // Pixels of the rectangle with that colour.
  int Count(const RECT& r, COLORREF color) const {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) count += Pixel(x, y) == color;
    return count;
  }
  bool SameAs(const TDibSection& other) const {
    GdiFlush();
    for (int i = 0; i < FWidth * FHeight; ++i)
      if (FBits[i] != other.FBits[i]) return false;
    return true;
  }

 private:
  static DWORD Pack(COLORREF c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); }

  int FWidth, FHeight;
  HDC FDC;
  HBITMAP FBitmap = nullptr;
  HGDIOBJ FOld = nullptr;
  DWORD* FBits = nullptr;
};

// A window's client pixels as the screen shows them, read once it has painted.
inline COLORREF ScreenPixel(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return color;
}
