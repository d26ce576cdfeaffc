// Shared helpers of the dark-mode tests: the recording stand-in for uxtheme's dark-mode
// exports, dark mode applied once per process, and reading back what was drawn.
#pragma once

#include <windows.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "DibSection.h"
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

// Pixels of the rectangle with that colour.
inline int CountIn(const TDibSection& dib, const RECT& r, COLORREF color) {
  int count = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) count += dib.Pixel(x, y) == color;
  return count;
}

// A window's client pixels as the screen shows them, read once it has painted.
inline COLORREF ScreenPixel(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return color;
}
