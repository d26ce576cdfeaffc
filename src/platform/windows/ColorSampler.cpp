#include "platform/windows/ColorSampler.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/GdiObjects.h"

namespace OSWin {

// The screen's own context has screen coordinates, its origin at the primary monitor's
// top-left; one made for "DISPLAY" has it at the virtual screen's under Wine, which reads
// every point left of the primary's shifted. A failed GetDC leaves a null context; every
// read then goes on with it and fails.
TColorSampler::TColorSampler(const TPixelReadCalls& calls) : FCalls(calls), FScreenDC(GetDC(nullptr)) {}

TColorSampler::~TColorSampler() {
  if (FScreenDC) ReleaseDC(nullptr, FScreenDC);
}

TColor TColorSampler::GetColor(int x, int y, int size) {
  if (size <= 1) return GetPixelColor(x, y);
  return GetAverageColor(x, y, size);
}

void TColorSampler::DrawZoom(const TRect& src, const TRect& dst, TCanvas& canvas) {
  // The canvas's stretch mode stays as it is; a failed copy leaves the canvas unchanged.
  StretchBlt(canvas.Handle(), dst.Left, dst.Top, dst.Width(), dst.Height(), FScreenDC, src.Left, src.Top,
             src.Width(), src.Height(), SRCCOPY);
}

TColor TColorSampler::GetPixelColor(int x, int y) {
  COLORREF color = FCalls.GetPixel(FScreenDC, x, y);
  if (color != CLR_INVALID) return color;

  // Some displays refuse direct reads, and points off the screen fail; a one-pixel copy
  // still gets a colour.
  HDC memoryDC = FCalls.CreateCompatibleDC(FScreenDC);
  HBITMAP bitmap = FCalls.CreateCompatibleBitmap(FScreenDC, 1, 1);
  HGDIOBJ previous = memoryDC && bitmap ? FCalls.SelectObject(memoryDC, bitmap) : nullptr;
  FCalls.BitBlt(memoryDC, 0, 0, 1, 1, FScreenDC, x, y, SRCCOPY);
  color = FCalls.GetPixel(memoryDC, 0, 0);
  // A bitmap still selected into a context cannot be deleted.
  if (previous) FCalls.SelectObject(memoryDC, previous);
  if (bitmap) FCalls.DeleteObject(bitmap);
  if (memoryDC) FCalls.DeleteDC(memoryDC);
  return color;
}

std::vector<TColor> TColorSampler::CopySquare(int left, int top, int side) {
  // A copy from the screen comes back all black under Wine when any part of its source lies
  // off the screen, so only the part that the screen's context shows is copied.
  RECT shown{};
  if (GetClipBox(FScreenDC, &shown) <= NULLREGION) return {};
  const RECT square{left, top, left + side, top + side};
  RECT part{};
  if (!IntersectRect(&part, &square, &shown)) return {};
  const BITMAPINFO info = TopDownBitmapInfo(side, side);
  std::vector<TColor> pixels;
  HDC memoryDC = FCalls.CreateCompatibleDC(FScreenDC);
  void* bits = nullptr;
  HBITMAP bitmap =
      memoryDC ? FCalls.CreateDIBSection(memoryDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  HGDIOBJ previous = bitmap ? FCalls.SelectObject(memoryDC, bitmap) : nullptr;
  if (previous && bits &&
      FCalls.BitBlt(memoryDC, part.left - left, part.top - top, part.right - part.left,
                    part.bottom - part.top, FScreenDC, part.left, part.top, SRCCOPY)) {
    GdiFlush();  // the copy may still be queued
    const auto* row = static_cast<const std::uint32_t*>(bits);
    pixels.resize(static_cast<std::size_t>(side) * side);
    // The bitmap holds blue in the low byte, a colour value red.
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = ((row[i] >> 16) & 0xFF) | (row[i] & 0xFF00) | ((row[i] & 0xFF) << 16);
  }
  if (previous) FCalls.SelectObject(memoryDC, previous);
  if (bitmap) FCalls.DeleteObject(bitmap);
  if (memoryDC) FCalls.DeleteDC(memoryDC);
  return pixels;
}

TColor TColorSampler::GetAverageColor(int x, int y, int size) {
  const int half = size / 2;
  const int side = 2 * half + 1;
  // One copy of the square instead of a screen read per pixel. A pixel that the screen's
  // context does not show (off the screen, beyond every monitor) is one whose direct read
  // fails: it is read the single-pixel way, as is every pixel when the copy failed.
  const std::vector<TColor> square = CopySquare(x - half, y - half, side);
  std::uint64_t red = 0, green = 0, blue = 0;
  std::uint64_t count = 0;
  for (int px = x - half; px <= x + half; ++px) {
    for (int py = y - half; py <= y + half; ++py) {
      const bool copied = !square.empty() && PtVisible(FScreenDC, px, py);
      // A failed read ($FFFFFFFF) counts as white.
      const TColor color = copied ? square[static_cast<std::size_t>(py - y + half) * side + (px - x + half)]
                                  : GetPixelColor(px, py);
      red += color & 0xFF;
      green += (color >> 8) & 0xFF;
      blue += (color >> 16) & 0xFF;
      ++count;
    }
  }
  // Odd sizes read size * size pixels; dividing by what was read keeps an even size an
  // average too.
  const double n = static_cast<double>(count);
  auto channel = [n](std::uint64_t sum) {
    return static_cast<std::uint8_t>(static_cast<long long>(std::nearbyint(static_cast<double>(sum) / n)) &
                                     0xFF);
  };
  return ColorFromRGB(MakeRGB(channel(red), channel(green), channel(blue)));
}

}  // namespace OSWin
