// The screen sampler on the screen's own device context, kept for the sampler's life.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/ColorSampler.h"

namespace OSWin {

// The GDI calls of the screen reads. Tests replace them to make reads and copies fail and to
// see that every object a read makes is gone again.
struct TPixelReadCalls {
  decltype(&::GetPixel) GetPixel = ::GetPixel;
  decltype(&::CreateCompatibleDC) CreateCompatibleDC = ::CreateCompatibleDC;
  decltype(&::CreateCompatibleBitmap) CreateCompatibleBitmap = ::CreateCompatibleBitmap;
  decltype(&::SelectObject) SelectObject = ::SelectObject;
  decltype(&::DeleteObject) DeleteObject = ::DeleteObject;
  decltype(&::DeleteDC) DeleteDC = ::DeleteDC;
  decltype(&::CreateDIBSection) CreateDIBSection = ::CreateDIBSection;
  decltype(&::BitBlt) BitBlt = ::BitBlt;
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
  // The side x side square at (left, top), row by row, in one copy of the part of it on the
  // screen (the rest stays black); empty when the copy failed.
  std::vector<TColor> CopySquare(int left, int top, int side);

  TPixelReadCalls FCalls;
  HDC FScreenDC;
};

}  // namespace OSWin
