// Colour-space conversions. The codes shown to the user come from these numbers, so the
// order of the operations and the precision are kept exactly as the formulas are written.
#include "colour/ColorConv.h"

#include <algorithm>
#include <cmath>

namespace {

// Oklab matrices with the ten decimals they were first published with.
constexpr double kLmsFromLinear[3][3] = {
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
};
constexpr double kLabFromLms[3][3] = {
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
};

double CubeRoot(double x) {
  // exp/ln rather than std::cbrt: the last digit of a code depends on it.
  if (x == 0) return 0;
  return std::exp((1.0 / 3.0) * std::log(x));
}

double Apply(const double (&row)[3], double a, double b, double c) {
  return row[0] * a + row[1] * b + row[2] * c;
}

int MaxOf(const TRGB& rgb) { return std::max({int(rgb.R), int(rgb.G), int(rgb.B)}); }
int MinOf(const TRGB& rgb) { return std::min({int(rgb.R), int(rgb.G), int(rgb.B)}); }

// The byte-scale HSL of "HSL (255)" and "HSL (240)", before rounding: hue on a scale of
// hueScale, saturation and lightness on the 255 scale.
struct THSLScaled {
  double H = 0, S = 0, L = 0;
};

THSLScaled RGBToHSLScaled(const TRGB& rgb, double hueFactor, double hueScale) {
  THSLScaled result;
  const int mx = MaxOf(rgb);
  const int mn = MinOf(rgb);
  // Single precision as the original computes it; the value is exact for bytes.
  result.L = static_cast<double>(static_cast<float>(mx + mn) * 0.5f);
  if (mx == mn) return result;
  const int d = mx - mn;
  // The divisor 511 (not 510) is what the notation has always printed.
  if (result.L < 128)
    result.S = static_cast<double>(d * 255) / (mx + mn);
  else
    result.S = static_cast<double>(d * 255) / (511 - mx - mn);
  double h;
  if (rgb.R == mx)
    h = static_cast<double>(rgb.G - rgb.B) / d;
  else if (rgb.G == mx)
    h = static_cast<double>(rgb.B - rgb.R) / d + 2;
  else
    h = static_cast<double>(rgb.R - rgb.G) / d + 4;
  result.H = h * hueFactor;
  if (result.H < 0) result.H += hueScale;
  return result;
}

std::uint8_t ToByte(double rounded) {
  // A rounded value keeps the low 8 bits of its integer. No caller passes a value out of
  // range; one that cannot be an integer at all (NaN, huge) gives 0 rather than a trap.
  if (!(std::fabs(rounded) < 1e18)) return 0;
  return static_cast<std::uint8_t>(static_cast<long long>(rounded) & 0xFF);
}

}  // namespace

double Round(double x) { return std::nearbyint(x); }

TRGB RGBFromColor(TColor color) { return MakeRGB(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

TRGB MakeRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  TRGB rgb;
  rgb.R = r;
  rgb.G = g;
  rgb.B = b;
  return rgb;
}

TColor ColorFromRGB(const TRGB& rgb) { return TColor(rgb.R) + TColor(rgb.G) * 256 + TColor(rgb.B) * 65536; }

TCMY RGBToCMY(const TRGB& rgb) {
  TCMY cmy;
  cmy.C = 1 - rgb.R / 255.0;
  cmy.M = 1 - rgb.G / 255.0;
  cmy.Y = 1 - rgb.B / 255.0;
  return cmy;
}

TCMYK RGBToCMYK(const TRGB& rgb) {
  TCMYK cmyk;
  const double c = 1 - rgb.R / 255.0;
  const double m = 1 - rgb.G / 255.0;
  const double y = 1 - rgb.B / 255.0;
  double k = 1;
  k = std::min(k, c);
  k = std::min(k, m);
  k = std::min(k, y);
  cmyk.K = k;
  // Near black (largest channel 0, 1 or 2) has no colour part; this also keeps 1 - K
  // away from zero. Tested in single precision as the original does.
  if (std::fabs(static_cast<float>(k) - 1.0f) <= 0.01f) return cmyk;
  cmyk.C = (c - k) / (1 - k);
  cmyk.M = (m - k) / (1 - k);
  cmyk.Y = (y - k) / (1 - k);
  return cmyk;
}

double SRGBToLinear(std::uint8_t channel) {
  const double c = channel / 255.0;
  if (c <= 0.04045) return c / 12.92;
  return std::exp(2.4 * std::log((c + 0.055) / 1.055));
}

TOklab RGBToOklab(const TRGB& rgb) {
  const double r = SRGBToLinear(rgb.R);
  const double g = SRGBToLinear(rgb.G);
  const double b = SRGBToLinear(rgb.B);
  const double l = CubeRoot(Apply(kLmsFromLinear[0], r, g, b));
  const double m = CubeRoot(Apply(kLmsFromLinear[1], r, g, b));
  const double s = CubeRoot(Apply(kLmsFromLinear[2], r, g, b));
  TOklab lab;
  lab.L = Apply(kLabFromLms[0], l, m, s);
  lab.A = Apply(kLabFromLms[1], l, m, s);
  lab.B = Apply(kLabFromLms[2], l, m, s);
  return lab;
}

THSV RGBToHSV(const TRGB& rgb) {
  THSV hsv;
  const int mx = MaxOf(rgb);
  const int mn = MinOf(rgb);
  const int d = mx - mn;
  double h = 0;
  double s = 0;
  if (mx != 0) s = static_cast<double>(d) / mx * 100;
  if (s != 0) {
    if (mx == rgb.R)
      h = static_cast<double>((rgb.G - rgb.B) * 60) / d;
    else if (mx == rgb.G)
      h = static_cast<double>((rgb.B - rgb.R) * 60) / d + 120;
    else
      h = static_cast<double>((rgb.R - rgb.G) * 60) / d + 240;
    if (h < 0) h += 360;
  }
  const double v = mx / 255.0 * 100;
  // Rounded after the hue is complete, so a hue just below 360 gives 360.
  hsv.H = Round(h);
  hsv.S = Round(s);
  hsv.V = Round(v);
  return hsv;
}

THSVByte RGBToHSV180(const TRGB& rgb) {
  const THSV hsv = RGBToHSV(rgb);
  THSVByte result;
  result.H = ToByte(Round(hsv.H * 0.5));
  result.S = ToByte(Round(hsv.S * 2.55));
  result.V = ToByte(Round(hsv.V * 2.55));
  return result;
}

THWB RGBToHWB(const TRGB& rgb) {
  const THSV hsv = RGBToHSV(rgb);
  THWB hwb;
  hwb.H = hsv.H / 360;
  hwb.W = (hsv.V / 100) * (1 - hsv.S / 100);
  hwb.B = 1 - hsv.V / 100;
  return hwb;
}

THSL RGBToHSL(const TRGB& rgb) {
  THSL hsl;
  const double r = rgb.R / 255.0;
  const double g = rgb.G / 255.0;
  const double b = rgb.B / 255.0;
  const double mx = std::max({r, g, b});
  const double mn = std::min({r, g, b});
  const double d = mx - mn;
  hsl.L = (mx + mn) * 0.5;
  if (d == 0) return hsl;
  if (mx == r)
    hsl.H = ((b > g ? 6 : 0) + (g - b) / d) * 60;
  else if (mx == g)
    hsl.H = ((b - r) / d + 2) * 60;
  else
    hsl.H = ((r - g) / d + 4) * 60;
  hsl.S = d / (1 - std::fabs((hsl.L + hsl.L) - 1));
  return hsl;
}

THSLByte RGBToHSL255(const TRGB& rgb) {
  const THSLScaled hsl = RGBToHSLScaled(rgb, 42.5, 255);
  THSLByte result;
  result.H = ToByte(Round(hsl.H));
  result.S = ToByte(Round(hsl.S));
  result.L = ToByte(Round(hsl.L));
  return result;
}

THSLByte RGBToHSL240(const TRGB& rgb) {
  const THSLScaled hsl = RGBToHSLScaled(rgb, 40, 240);
  THSLByte result;
  result.H = ToByte(Round(hsl.H));
  result.S = ToByte(Round(hsl.S / 255 * 240));
  result.L = ToByte(Round(hsl.L / 255 * 240));
  return result;
}

TRGB HSVToRGB(const THSV& hsv) {
  const double s = hsv.S / 100;
  const double v = hsv.V / 100;
  double r, g, b;
  if (s == 0) {
    r = g = b = v;
  } else {
    const double h = hsv.H / 60;
    const double i = std::floor(h);
    const double f = h - i;
    const double p = (1 - s) * v;
    const double q = (1 - s * f) * v;
    const double t = (1 - (1 - f) * s) * v;
    // Sector 6 (a hue of 360) and any out-of-range sector read as sector 0.
    const int sector = (i >= 0 && i <= 5) ? static_cast<int>(i) : 0;
    switch (sector) {
      case 1:
        r = q;
        g = v;
        b = p;
        break;
      case 2:
        r = p;
        g = v;
        b = t;
        break;
      case 3:
        r = p;
        g = q;
        b = v;
        break;
      case 4:
        r = t;
        g = p;
        b = v;
        break;
      case 5:
        r = v;
        g = p;
        b = q;
        break;
      default:
        r = v;
        g = t;
        b = p;
        break;
    }
  }
  return MakeRGB(ToByte(Round(r * 255)), ToByte(Round(g * 255)), ToByte(Round(b * 255)));
}

TRGB HSLToRGB(const THSL& hsl) {
  const double s = hsl.S / 100;
  const double l = hsl.L / 100;
  const double h = hsl.H / 360;
  double r, g, b;
  if (std::fabs(s) <= 1e-12) {
    r = g = b = l;
  } else {
    const double q = l < 0.5 ? (1 + s) * l : (l + s) - l * s;
    const double p = (l + l) - q;
    r = HueToRGB(p, q, h + 1.0 / 3.0);
    g = HueToRGB(p, q, h);
    b = HueToRGB(p, q, h - 1.0 / 3.0);
  }
  return MakeRGB(ToByte(Round(r * 255)), ToByte(Round(g * 255)), ToByte(Round(b * 255)));
}

double HueToRGB(double p, double q, double t) {
  if (t < 0) t = t + 1;
  if (t > 1) t = t - 1;
  if (t < 1.0 / 6.0) return (q - p) * 6 * t + p;
  if (t < 1.0 / 2.0) return q;
  if (t < 2.0 / 3.0) return (2.0 / 3.0 - t) * (q - p) * 6 + p;
  return p;
}
