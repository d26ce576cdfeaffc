// An off-screen canvas: a bitmap of its own selected into a memory device context, for
// drawing once and copying to the screen (or reading pixels back).
#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/GdiObjects.h"

class TBitmapCanvas : public TCanvas {
 public:
  // A bitmap compatible with the screen.
  TBitmapCanvas(int width, int height);
  ~TBitmapCanvas() override;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  HBITMAP Bitmap() const { return FBitmap.Get(); }
  void SetSize(int width, int height);

 private:
  void Make();

  int FWidth, FHeight;
  TBitmapHandle FBitmap;
  HGDIOBJ FOldBitmap = nullptr;
};
