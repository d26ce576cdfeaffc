// The screen sampler on the display device context, kept open for the sampler's life.
#pragma once

#include <windows.h>

#include "platform/ColorSampler.h"

namespace OSWin {

class TColorSampler : public ::TColorSampler {
 public:
  TColorSampler();
  ~TColorSampler() override;

  TColor GetColor(int x, int y, int size) override;
  void DrawZoom(const TRect& src, const TRect& dst, TCanvas& canvas) override;

 private:
  TColor GetPixelColor(int x, int y);
  TColor GetAverageColor(int x, int y, int size);

  HDC FDisplayDC;
};

}  // namespace OSWin
