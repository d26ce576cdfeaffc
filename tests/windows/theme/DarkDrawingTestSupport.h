// Shared by the tests of the dark drawing replacements: recording stand-ins for the system's
// theme functions, and a fixture that gives each test its own element handles and class
// records and puts everything back.
#pragma once

#include <windows.h>
// uxtheme.h needs the definitions of windows.h first.
#include <gtest/gtest.h>
#include <uxtheme.h>
#include <vsstyle.h>

#include <memory>
#include <string>
#include <vector>

#include "DibSection.h"
#include "theme/DarkHooks.h"
#include "theme/DarkMode.h"
#include "theme/DarkPalette.h"
#include "theme/ThemeClassMap.h"
#include "toolkit/ThemeBindings.h"

// One call that reached a stand-in of the system's DrawThemeBackground or DrawThemeText.
struct TSystemCall {
  HTHEME Theme;
  HDC DC;
  int Part, State;
  LPCRECT Rect, Clip;
  std::wstring Text;
  int CharCount;
  DWORD Flags, Flags2;
};

inline std::vector<TSystemCall>& SystemCalls() {
  static std::vector<TSystemCall> calls;
  return calls;
}
// What the stand-ins answer.
inline HRESULT& SystemAnswer() {
  static HRESULT answer = S_OK;
  return answer;
}
// The stand-ins change the context's background colour, so a test sees whether the
// replacement restored it.
constexpr COLORREF kStandInBkColor = RGB(9, 8, 7);

inline HRESULT WINAPI RecordDrawThemeBackground(HTHEME theme, HDC dc, int part, int state, LPCRECT rect,
                                                LPCRECT clip) {
  SystemCalls().push_back({theme, dc, part, state, rect, clip, L"", 0, 0, 0});
  SetBkColor(dc, kStandInBkColor);
  return SystemAnswer();
}

inline HRESULT WINAPI RecordDrawThemeText(HTHEME theme, HDC dc, int part, int state, LPCWSTR text, int length,
                                          DWORD flags, DWORD flags2, LPCRECT rect) {
  SystemCalls().push_back({theme, dc, part, state, rect, nullptr, text, length, flags, flags2});
  return SystemAnswer();
}

// Handles that no system made: the tests give them to elements and class lists.
inline HTHEME FakeTheme(int n) { return reinterpret_cast<HTHEME>(static_cast<INT_PTR>(0x7E000 + n)); }

class DarkDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The palette alone: nothing is patched in this process.
    InitDarkColors();
    FOldHandles = ThemeElementHandles;
    for (auto& handle : ThemeElementHandles) handle = nullptr;
    FOldMap = std::move(ThemeClassMap);
    ThemeClassMap = std::make_unique<TThemeClassMap>();
    FOldBackground = SysDrawThemeBackground;
    FOldText = SysDrawThemeText;
    SysDrawThemeBackground = &RecordDrawThemeBackground;
    SysDrawThemeText = &RecordDrawThemeText;
    SystemCalls().clear();
    SystemAnswer() = S_OK;
  }
  void TearDown() override {
    ThemeElementHandles = FOldHandles;
    ThemeClassMap = std::move(FOldMap);
    SysDrawThemeBackground = FOldBackground;
    SysDrawThemeText = FOldText;
  }

  static HTHEME ElementTheme(TThemedElement element) {
    HTHEME theme = FakeTheme(static_cast<int>(element));
    ThemeElementHandles[static_cast<std::size_t>(element)] = theme;
    return theme;
  }
  static HTHEME RecordedTheme(int n, const char* classList) {
    HTHEME theme = FakeTheme(100 + n);
    RecordThemeClass(theme, classList);
    return theme;
  }

 private:
  decltype(ThemeElementHandles) FOldHandles{};
  decltype(ThemeClassMap) FOldMap;
  decltype(SysDrawThemeBackground) FOldBackground = nullptr;
  decltype(SysDrawThemeText) FOldText = nullptr;
};
