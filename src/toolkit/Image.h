// Shows a bitmap (32-bit bitmaps with their alpha channel) or an icon: at its own size,
// centred, or stretched to the control, optionally keeping the proportions.
#pragma once

#include "toolkit/Control.h"
#include "toolkit/GdiObjects.h"

struct TImageArgs : TControlArgs {
  bool AutoSize = false;  // the control takes the picture's size
  bool Center = false;
  bool Stretch = false;
  bool Proportional = false;
};

class TImage : public TControl {
 public:
  TImage(TWinControl* parent, const TImageArgs& args);
  ~TImage() override;

  // The image takes the bitmap over.
  void SetBitmap(TBitmapHandle bitmap);
  // A copy of the icon is kept.
  void SetIcon(HICON icon);
  HBITMAP Bitmap() const { return FBitmap.Get(); }

 protected:
  void AdjustCreateParams(TCreateControlParams& params) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void AdjustSize() override;

 private:
  void Paint();
  SIZE PictureSize() const;
  void ClearIcon();

  bool FAutoSize, FCenter, FStretch, FProportional;
  TBitmapHandle FBitmap;
  HICON FIcon = nullptr;
};
