// The colour model: the 32-bit colour value, one record per colour space and the
// conversions between them. Pure functions; codes shown to the user come from these.
#pragma once

#include <array>
#include <cstdint>

using TColor = std::uint32_t;  // $00BBGGRR
constexpr TColor clNone = 0x1FFFFFFF;

struct TRGB {
  std::uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const TRGB&, const TRGB&) = default;
};
struct THSV {
  double H = 0, S = 0, V = 0;
};
struct THSL {
  double H = 0, S = 0, L = 0;
};
struct THWB {
  double H = 0, W = 0, B = 0;
};
struct TCMY {
  double C = 0, M = 0, Y = 0;
};
struct TCMYK {
  double C = 0, M = 0, Y = 0, K = 0;
};
struct TOklab {
  double L = 0, A = 0, B = 0;
};
struct THSVByte {
  std::uint8_t H = 0, S = 0, V = 0;
  friend bool operator==(const THSVByte&, const THSVByte&) = default;
};
struct THSLByte {
  std::uint8_t H = 0, S = 0, L = 0;
  friend bool operator==(const THSLByte&, const THSLByte&) = default;
};

// Nearest integer, ties to the even neighbour (never std::round).
double Round(double x);

TRGB RGBFromColor(TColor color);
TRGB MakeRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b);
TColor ColorFromRGB(const TRGB& rgb);

TCMY RGBToCMY(const TRGB& rgb);
TCMYK RGBToCMYK(const TRGB& rgb);
double SRGBToLinear(std::uint8_t channel);
TOklab RGBToOklab(const TRGB& rgb);
THSV RGBToHSV(const TRGB& rgb);
THSVByte RGBToHSV180(const TRGB& rgb);
THWB RGBToHWB(const TRGB& rgb);
THSL RGBToHSL(const TRGB& rgb);
THSLByte RGBToHSL255(const TRGB& rgb);
THSLByte RGBToHSL240(const TRGB& rgb);

// H in degrees, S and V (or S and L) in percent.
TRGB HSVToRGB(const THSV& hsv);
TRGB HSLToRGB(const THSL& hsl);
double HueToRGB(double p, double q, double t);
