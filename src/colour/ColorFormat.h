// Text forms of the colour records: one formatter per notation that has a converter.
// The separator is placed between the numbers as given; CSS forms where they exist.
#pragma once

#include <string>
#include <string_view>

#include "colour/ColorConv.h"

std::string FormatRGB(const TRGB& rgb, bool css, std::string_view separator);
std::string FormatHSV(const THSV& hsv, std::string_view separator);
std::string FormatHSV180(const THSVByte& hsv, std::string_view separator);
std::string FormatHSL(const THSL& hsl, bool css, std::string_view separator);
std::string FormatHSL255(const THSLByte& hsl, std::string_view separator);
std::string FormatHSL240(const THSLByte& hsl, std::string_view separator);
std::string FormatHWB(const THWB& hwb, bool css, std::string_view separator);
std::string FormatCMY(const TCMY& cmy, std::string_view separator);
std::string FormatCMYK(const TCMYK& cmyk, bool css, std::string_view separator);
std::string FormatOklab(const TOklab& lab, bool css, std::string_view separator);
