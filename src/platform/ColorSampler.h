// Reads the screen for the picker: the colour under a point (one pixel or the average of
// a square around it) and a stretched copy of a screen rectangle for the zoom lens.
#pragma once

#include "colour/ColorConv.h"
#include "toolkit/Geometry.h"

class TCanvas;

class TColorSampler {
 public:
  TColorSampler() = default;
  virtual ~TColorSampler() = default;
  TColorSampler(const TColorSampler&) = delete;
  TColorSampler& operator=(const TColorSampler&) = delete;

  // Screen coordinates; size is odd and at least 1 (1, 3, 5 or 7 in practice).
  virtual TColor GetColor(int x, int y, int size) = 0;
  // Copies the screen rectangle src, stretched, into dst of the canvas.
  virtual void DrawZoom(const TRect& src, const TRect& dst, TCanvas& canvas) = 0;
};
