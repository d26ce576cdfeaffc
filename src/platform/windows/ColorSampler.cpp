#include "platform/windows/ColorSampler.h"

#include <cmath>
#include <cstdint>

#include "toolkit/Canvas.h"

namespace OSWin {

// A failed creation leaves a null context; every read then goes on with it and fails.
TColorSampler::TColorSampler(const TPixelReadCalls& calls)
    : FCalls(calls), FDisplayDC(CreateDCA("DISPLAY", nullptr, nullptr, nullptr)) {}

TColorSampler::~TColorSampler() {
  if (FDisplayDC) DeleteDC(FDisplayDC);
}

TColor TColorSampler::GetColor(int x, int y, int size) {
  if (size <= 1) return GetPixelColor(x, y);
  return GetAverageColor(x, y, size);
}

void TColorSampler::DrawZoom(const TRect& src, const TRect& dst, TCanvas& canvas) {
  // The canvas's stretch mode stays as it is; a failed copy leaves the canvas unchanged.
  StretchBlt(canvas.Handle(), dst.Left, dst.Top, dst.Width(), dst.Height(), FDisplayDC, src.Left, src.Top,
             src.Width(), src.Height(), SRCCOPY);
}

TColor TColorSampler::GetPixelColor(int x, int y) {
  COLORREF color = FCalls.GetPixel(FDisplayDC, x, y);
  if (color != CLR_INVALID) return color;

  // Some displays refuse direct reads; a one-pixel copy still gets the colour.
  HDC memoryDC = FCalls.CreateCompatibleDC(FDisplayDC);
  HBITMAP bitmap = FCalls.CreateCompatibleBitmap(FDisplayDC, 1, 1);
  HGDIOBJ previous = memoryDC && bitmap ? FCalls.SelectObject(memoryDC, bitmap) : nullptr;
  BitBlt(memoryDC, 0, 0, 1, 1, FDisplayDC, x, y, SRCCOPY);
  color = FCalls.GetPixel(memoryDC, 0, 0);
  // A bitmap still selected into a context cannot be deleted.
  if (previous) FCalls.SelectObject(memoryDC, previous);
  if (bitmap) FCalls.DeleteObject(bitmap);
  if (memoryDC) FCalls.DeleteDC(memoryDC);
  return color;
}

TColor TColorSampler::GetAverageColor(int x, int y, int size) {
  const int half = size / 2;
  std::uint64_t red = 0, green = 0, blue = 0;
  std::uint64_t count = 0;
  for (int px = x - half; px <= x + half; ++px) {
    for (int py = y - half; py <= y + half; ++py) {
      // A failed read ($FFFFFFFF) counts as white.
      const TColor color = GetPixelColor(px, py);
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
