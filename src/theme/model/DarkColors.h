// The fixed colours of the dark theme: the replacement of each system colour by its
// COLOR_* index, and the few colours that are not system colours.
#pragma once

#include <array>
#include <cstdint>

#include "colour/ColorConv.h"

constexpr int kDarkSysColorCount = 32;
using TDarkSysColorTable = std::array<TColor, kDarkSysColorCount>;

constexpr TColor DarkRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<TColor>(r) | static_cast<TColor>(g) << 8 | static_cast<TColor>(b) << 16;
}

// Background of a hot or selected menu-bar item.
constexpr TColor DarkMenuHotColor = DarkRGB(65, 65, 65);
// Outer and inner rounded outline of an up-down button.
constexpr TColor DarkArrowFrameColor = DarkRGB(38, 38, 38);
constexpr TColor DarkArrowInnerColor = DarkRGB(92, 92, 92);

// The dark table. The two caption gradients stay the system's own: they are what the
// system answered for COLOR_GRADIENTACTIVECAPTION and COLOR_GRADIENTINACTIVECAPTION.
TDarkSysColorTable MakeDarkSysColors(TColor gradientActiveCaption, TColor gradientInactiveCaption);
