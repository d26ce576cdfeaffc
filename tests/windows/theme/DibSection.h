// A 32-bit DIB section to draw on and read back pixel by pixel, as the tests of the dark
// painters use it.
#pragma once

#include <windows.h>

#include <cstdint>

#include "../platform/PlatformTestSupport.h"
#include "colour/ColorConv.h"
#include "toolkit/GdiObjects.h"

constexpr TColor Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
constexpr TColor Grey(unsigned level) { return Rgb(level, level, level); }
// A colour none of the painters uses.
constexpr TColor kBackground = Rgb(1, 2, 3);

// A top-down 32-bit DIB section selected into a memory device context.
class TDibSection {
 public:
  TDibSection(int width, int height, TColor fill = kBackground) : FWidth(width), FHeight(height) {
    const BITMAPINFO info = TopDownBitmapInfo(width, height);
    void* bits = nullptr;
    FBitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    FBits = static_cast<std::uint32_t*>(bits);
    FOld = SelectObject(FMemory.Get(), FBitmap.Get());
    Fill(fill);
  }
  ~TDibSection() { SelectObject(FMemory.Get(), FOld); }
  TDibSection(const TDibSection&) = delete;
  TDibSection& operator=(const TDibSection&) = delete;

  HDC DC() const { return FMemory.Get(); }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }

  void Fill(TColor color) {
    const std::uint32_t bgra = PlatformTest::SwapRedBlue(color);
    for (int i = 0; i < FWidth * FHeight; ++i) FBits[i] = bgra;
  }
  // $00BBGGRR, or clNone outside the bitmap.
  TColor Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clNone;
    GdiFlush();
    return PlatformTest::SwapRedBlue(FBits[static_cast<std::size_t>(y) * FWidth + x]) & 0xFFFFFF;
  }
  // Every pixel equal to the other bitmap's (both the same size).
  bool SameAs(const TDibSection& other) const {
    GdiFlush();
    for (int i = 0; i < FWidth * FHeight; ++i)
      if ((FBits[i] & 0xFFFFFF) != (other.FBits[i] & 0xFFFFFF)) return false;
    return true;
  }
  int Count(TColor color) const {
    int count = 0;
    for (int y = 0; y < FHeight; ++y)
      for (int x = 0; x < FWidth; ++x) count += Pixel(x, y) == color;
    return count;
  }

 private:
  int FWidth, FHeight;
  TMemoryDC FMemory;
  TBitmapHandle FBitmap;
  std::uint32_t* FBits = nullptr;
  HGDIOBJ FOld = nullptr;
};
