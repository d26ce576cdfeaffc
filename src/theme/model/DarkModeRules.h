// The decisions of dark mode that depend only on the Windows version: whether the
// undocumented uxtheme exports exist, what their shared ordinal means, and which window
// attribute gives a dark title bar.
#pragma once

#include <cstdint>

struct TWindowsVersion {
  std::uint32_t Major = 0;
  std::uint32_t Minor = 0;
  std::uint32_t Build = 0;
};

// The first build with the dark-mode exports of uxtheme.
constexpr std::uint32_t kFirstDarkModeBuild = 17763;
// From this build on, ordinal 135 sets the preferred app mode instead of allowing dark mode.
constexpr std::uint32_t kFirstSetAppModeBuild = 18362;
// From this build on, the dark title bar is attribute 20 instead of 19.
constexpr std::uint32_t kFirstTitleBarAttribute20Build = 18985;

// Windows 10 or later (any minor version) with a build of at least 17763.
bool DarkModeExportsExpected(const TWindowsVersion& version);
bool Ordinal135SetsAppMode(std::uint32_t build);
// DwmSetWindowAttribute's attribute for a dark title bar; 0 when the build has none.
std::uint32_t DarkTitleBarAttribute(std::uint32_t build);
