// The dark-mode switch: binds the undocumented uxtheme exports of Windows 10 build 17763
// and later, and on Apply makes the whole process draw dark, once and for good.
#pragma once

#include <windows.h>
// uxtheme.h needs the definitions of windows.h first.
#include <uxtheme.h>

#include <array>
#include <optional>

#include "theme/model/DarkModeRules.h"
#include "toolkit/ThemeBindings.h"

// TRUE as the dark-mode exports and the replacements pass it: all 32 bits set.
constexpr BOOL kTrueAllBits = -1;

using TUxAllowDarkWindowFunc = BOOL(WINAPI*)(HWND window, BOOL allow);  // ordinal 133
using TUxRefreshColorPolicyFunc = void(WINAPI*)();                      // ordinal 104
using TUxAllowDarkAppFunc = BOOL(WINAPI*)(BOOL allow);                  // ordinal 135 below 18362
using TUxSetAppModeFunc = int(WINAPI*)(int mode);                       // ordinal 135 from 18362 on
using TUxFlushMenuThemesFunc = void(WINAPI*)();                         // ordinal 136

// nullptr until TDarkMode binds them; at most one of UxAllowDarkApp and UxSetAppMode is set.
extern TUxAllowDarkWindowFunc UxAllowDarkWindow;
extern TUxRefreshColorPolicyFunc UxRefreshColorPolicy;
extern TUxAllowDarkAppFunc UxAllowDarkApp;
extern TUxSetAppModeFunc UxSetAppMode;
extern TUxFlushMenuThemesFunc UxFlushMenuThemes;

// Where TDarkMode takes the four exports from and the Windows version it decides by: by
// default uxtheme.dll as loaded in the process and the running system. Tests set another
// module (one exporting the same ordinals) and version before the main window is made.
struct TDarkModeSource {
  std::optional<HMODULE> Module;
  std::optional<TWindowsVersion> Version;
};
void SetDarkModeSource(const TDarkModeSource& source);
// The version that TDarkMode and the dark title bar decide by.
TWindowsVersion DarkModeWindowsVersion();

// All exports bound: one of the two meanings of ordinal 135, and the other three.
bool DarkModeSupported();

// The toolkit's themes of its 24 elements, in its element order, as Apply opened them.
extern std::array<HTHEME, kThemedElementCount> ThemeElementHandles;

class TDarkMode {
 public:
  // Binds the exports; on an older or unsuitable system they stay nullptr.
  TDarkMode();
  TDarkMode(const TDarkMode&) = delete;
  TDarkMode& operator=(const TDarkMode&) = delete;

  // Does nothing unless DarkModeSupported, and nothing a second time.
  void Apply();
  bool Applied() const { return FApplied; }

 private:
  bool FApplied = false;
};

// Module shut-down, after the main window is gone: frees the theme-class map. Everything
// else that Apply installed stays until the process ends.
void DoneDarkModeModule();
