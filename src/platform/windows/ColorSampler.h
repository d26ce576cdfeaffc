// The screen sampler on the display device context, kept open for the sampler's life.
#pragma once

#include <windows.h>

#include "platform/ColorSampler.h"

namespace OSWin {

// The GDI calls of a pixel read. Tests replace them to make the direct read fail and to see
// that every object the one-pixel copy makes is gone again.
struct TPixelReadCalls {
  decltype(&::GetPixel) GetPixel = ::GetPixel;
  decltype(&::CreateCompatibleDC) CreateCompatibleDC = ::CreateCompatibleDC;
  decltype(&::CreateCompatibleBitmap) CreateCompatibleBitmap = ::CreateCompatibleBitmap;
  decltype(&::SelectObject) SelectObject = ::SelectObject;
  decltype(&::DeleteObject) DeleteObject = ::DeleteObject;
  decltype(&::DeleteDC) DeleteDC = ::DeleteDC;
};

class TColorSampler : public ::TColorSampler {
 public:
  explicit TColorSampler(const TPixelReadCalls& calls = {});
  ~TColorSampler() override;

  TColor GetColor(int x, int y, int size) override;
  void DrawZoom(const TRect& src, const TRect& dst, TCanvas& canvas) override;

 private:
  TColor GetPixelColor(int x, int y);
  TColor GetAverageColor(int x, int y, int size);

  TPixelReadCalls FCalls;
  HDC FDisplayDC;
};

}  // namespace OSWin
