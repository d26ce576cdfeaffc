// The fourteen code notations and the one formatter every code shown or copied comes from.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "colour/ColorConv.h"

// Position of a notation in kDisplayTypeNames (the setting "ColorChart"); any other value
// gives an empty code.
using TDisplayType = int;

inline constexpr int kDisplayTypeCount = 14;
// Item texts of the notation list, shown untranslated.
inline constexpr std::array<std::string_view, kDisplayTypeCount> kDisplayTypeNames = {
    "HEX",       "RGB",       "RGB [0,1]", "RGB Integer", "HSB/HSV", "HSV (180)", "HSL",
    "HSL (255)", "HSL (240)", "HWB",       "CMY",         "CMYK",    "Oklab",     "TColor"};

// What the main window's controls say at the moment of a call.
struct TCodeOptions {
  TDisplayType DisplayType = 0;
  bool SeparatorComma = true;
  bool SeparatorSemicolon = false;
  bool SeparatorSpace = false;
  bool Lowercase = false;
};

// ", ", "; ", " ", or "?" when no separator is chosen.
std::string GetSeparator(const TCodeOptions& options);

std::string ColorToCode(TColor color, bool css, const TCodeOptions& options);

using TColorToCodeFunc = std::function<std::string(TColor, bool)>;
