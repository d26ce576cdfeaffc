#include "theme/DarkMode.h"

#include "theme/DarkControlClasses.h"
#include "theme/DarkDrawing.h"
#include "theme/DarkHooks.h"
#include "theme/DarkPalette.h"
#include "theme/DarkThemeData.h"
#include "theme/DarkWindows.h"
#include "theme/ThemeClassMap.h"
#include "toolkit/SystemColors.h"
#include "toolkit/TaskDialogBinding.h"

TUxAllowDarkWindowFunc UxAllowDarkWindow = nullptr;
TUxRefreshColorPolicyFunc UxRefreshColorPolicy = nullptr;
TUxAllowDarkAppFunc UxAllowDarkApp = nullptr;
TUxSetAppModeFunc UxSetAppMode = nullptr;
TUxFlushMenuThemesFunc UxFlushMenuThemes = nullptr;

std::array<HTHEME, kThemedElementCount> ThemeElementHandles{};

namespace {
constexpr int kPreferDarkAppMode = 2;

TDarkModeSource& Source() {
  static TDarkModeSource source;
  return source;
}

// As the system reports it to a program whose manifest declares Windows 10.
TWindowsVersion RunningWindowsVersion() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  if (!GetVersionExW(&info)) return {};
  return {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
}

template <class TFunc>
TFunc Ordinal(HMODULE module, WORD ordinal) {
  return reinterpret_cast<TFunc>(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
}

void BindExports(HMODULE uxtheme, std::uint32_t build) {
  UxAllowDarkWindow = Ordinal<TUxAllowDarkWindowFunc>(uxtheme, 133);
  UxRefreshColorPolicy = Ordinal<TUxRefreshColorPolicyFunc>(uxtheme, 104);
  // One export, two meanings by build.
  if (Ordinal135SetsAppMode(build))
    UxSetAppMode = Ordinal<TUxSetAppModeFunc>(uxtheme, 135);
  else
    UxAllowDarkApp = Ordinal<TUxAllowDarkAppFunc>(uxtheme, 135);
  UxFlushMenuThemes = Ordinal<TUxFlushMenuThemesFunc>(uxtheme, 136);
}
}  // namespace

void SetDarkModeSource(const TDarkModeSource& source) { Source() = source; }

TWindowsVersion DarkModeWindowsVersion() {
  static const TWindowsVersion running = RunningWindowsVersion();
  return Source().Version.value_or(running);
}

bool DarkModeSupported() {
  return (UxAllowDarkApp || UxSetAppMode) && UxAllowDarkWindow && UxFlushMenuThemes && UxRefreshColorPolicy;
}

TDarkMode::TDarkMode() {
  UxAllowDarkWindow = nullptr;
  UxRefreshColorPolicy = nullptr;
  UxAllowDarkApp = nullptr;
  UxSetAppMode = nullptr;
  UxFlushMenuThemes = nullptr;
  const TWindowsVersion version = DarkModeWindowsVersion();
  if (!DarkModeExportsExpected(version)) return;
  LoadDwmBinding();
  // Not loaded here: the toolkit's theme support and the common controls have loaded it.
  HMODULE uxtheme = Source().Module.value_or(GetModuleHandleA("uxtheme.dll"));
  if (uxtheme) BindExports(uxtheme, version.Build);
}

void TDarkMode::Apply() {
  if (FApplied || !DarkModeSupported()) return;
  InstallDarkHooks();
  HookUpDownClass();
  // Before the toolkit opens its element themes below, so that they take the dark path.
  ThemeBindings().OpenThemeData = &DarkOpenThemeData;
  DefaultControlColors() = {DarkSysColors[COLOR_BTNFACE], DarkSysColors[COLOR_BTNTEXT]};
  if (UxSetAppMode)
    UxSetAppMode(kPreferDarkAppMode);
  else
    UxAllowDarkApp(kTrueAllBits);
  UxRefreshColorPolicy();
  UxFlushMenuThemes();
  RegisterDarkControlClasses();
  ThemeBindings().DrawThemeText = &DarkDrawText;
  ThemeBindings().DrawThemeBackground = &DarkDrawElement;
  for (int i = 0; i < kThemedElementCount; ++i)
    ThemeElementHandles[static_cast<std::size_t>(i)] = ThemeOfElement(static_cast<TThemedElement>(i));
  // Windows the toolkit keeps no object for, and the toolkit's default handling of its own,
  // already end in the system's DefWindowProcW: nothing to reroute for the dark form class.
  TaskDialogIndirectBinding = &DarkTaskDialogIndirect;
  FApplied = true;
}

void DoneDarkModeModule() { ThemeClassMap.reset(); }
