// A PNG picture decoded by the system's imaging component: from the program's RCDATA
// resources or from bytes, with its 32-bit pixels (blue, green, red, alpha; not
// premultiplied) row by row, and drawn with its transparency.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/GdiObjects.h"

class TPngImage {
 public:
  TPngImage() = default;

  // False (and an empty picture) when the resource is missing or is no readable image.
  bool LoadFromResource(const wchar_t* name, HMODULE module = nullptr);
  bool LoadFromBytes(std::span<const std::uint8_t> bytes);

  bool Empty() const { return FWidth == 0 || FHeight == 0; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // One row of Width() pixels, each $AARRGGBB read as a 32-bit value (bytes B, G, R, A).
  std::uint32_t* ScanLine(int y) { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
  const std::uint32_t* ScanLine(int y) const { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }

  // A 32-bit bitmap with premultiplied alpha, as AlphaBlend wants it.
  TBitmapHandle CreateBitmap() const;
  // Draws the picture at its own size with its transparency.
  void Draw(HDC dc, int x, int y) const;

 private:
  int FWidth = 0, FHeight = 0;
  std::vector<std::uint32_t> FPixels;
};
