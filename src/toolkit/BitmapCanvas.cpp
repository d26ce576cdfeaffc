#include "toolkit/BitmapCanvas.h"

TBitmapCanvas::TBitmapCanvas(int width, int height)
    : TCanvas(CreateCompatibleDC(nullptr)), FWidth(width), FHeight(height) {
  Make();
}

TBitmapCanvas::~TBitmapCanvas() {
  if (FOldBitmap) SelectObject(Handle(), FOldBitmap);
  DeleteDC(Handle());
}

void TBitmapCanvas::SetSize(int width, int height) {
  if (width == FWidth && height == FHeight) return;
  FWidth = width;
  FHeight = height;
  Make();
}

void TBitmapCanvas::Make() {
  if (FOldBitmap) SelectObject(Handle(), FOldBitmap);
  FOldBitmap = nullptr;
  TWindowDC screen(nullptr);
  // A memory DC starts with a 1x1 monochrome bitmap: make the bitmap from the screen's.
  FBitmap.Reset(CreateCompatibleBitmap(screen.Get(), FWidth > 0 ? FWidth : 1, FHeight > 0 ? FHeight : 1));
  FOldBitmap = SelectObject(Handle(), FBitmap.Get());
}
