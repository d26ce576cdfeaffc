/*
 * Holds one picture at a time, a bitmap or an icon, and draws it in a window class of its own.
 * Each setter drops the previous picture, lets AdjustSize fit the control to the new one and asks
 * for a repaint. PictureSize gives the natural size to both AdjustSize and Paint, and a zero size
 * means there is nothing to fit or draw. Paint fills the whole client area itself, so
 * WM_ERASEBKGND is answered without erasing.
 */
#include "toolkit/Image.h"

#include <algorithm>

#include "toolkit/Canvas.h"
#include "toolkit/GdiObjects.h"

namespace {
constexpr wchar_t kImageClass[] = L"TintwellImage";
}

TImage::TImage(TWinControl* parent, const TImageArgs& args)
    : TControl(parent, TControlKind::Image, args),
      FAutoSize(args.AutoSize),
      FCenter(args.Center),
      FStretch(args.Stretch),
      FProportional(args.Proportional) {}

TImage::~TImage() {
  DestroyHandle();
  ClearIcon();
}

void TImage::ClearIcon() {
  if (FIcon) DestroyIcon(FIcon);
  FIcon = nullptr;
}

void TImage::AdjustCreateParams(TCreateControlParams& params) {
  RegisterControlClass(kImageClass, CS_HREDRAW | CS_VREDRAW);
  params.ClassName = kImageClass;
  params.ExStyle |= WS_EX_NOPARENTNOTIFY;
}

void TImage::SetBitmap(TBitmapHandle bitmap) {
  ClearIcon();
  FBitmap = std::move(bitmap);
  AdjustSize();
  Invalidate();
}

void TImage::SetIcon(HICON icon) {
  FBitmap.Reset();
  ClearIcon();
  // CopyIcon gives this object an icon of its own, which ClearIcon may destroy while the caller
  // keeps the original. A null icon leaves the control empty.
  if (icon) FIcon = CopyIcon(icon);
  AdjustSize();
  Invalidate();
}

SIZE TImage::PictureSize() const {
  if (FBitmap) {
    BITMAP info{};
    GetObjectW(FBitmap.Get(), sizeof(info), &info);
    return {info.bmWidth, info.bmHeight};
  }
  if (FIcon) {
    ICONINFO info{};
    SIZE size{};
    // GetIconInfo creates new bitmaps for the caller, so both are deleted below; otherwise each
    // size query would leak them.
    if (GetIconInfo(FIcon, &info)) {
      BITMAP mask{};
      GetObjectW(info.hbmMask, sizeof(mask), &mask);
      // A monochrome icon has no colour bitmap and stacks two masks in one: a 32 by 64 mask means
      // a 32 by 32 icon.
      size = {mask.bmWidth, info.hbmColor ? mask.bmHeight : mask.bmHeight / 2};
      if (info.hbmColor) DeleteObject(info.hbmColor);
      if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    return size;
  }
  return {0, 0};
}

void TImage::AdjustSize() {
  if (!FAutoSize || !HandleAllocated()) return;
  SIZE size = PictureSize();
  if (size.cx <= 0 || size.cy <= 0) return;
  TRect bounds = BoundsRect();
  TRect wanted = bounds;
  // A docked side is left to the alignment: alTop keeps its width and takes only the picture's
  // height, alLeft does the reverse, and alClient keeps both.
  if (Align() != alTop && Align() != alBottom && Align() != alClient) wanted.Right = wanted.Left + size.cx;
  if (Align() != alLeft && Align() != alRight && Align() != alClient) wanted.Bottom = wanted.Top + size.cy;
  if (wanted != bounds) {
    SetBoundsRect(wanted);
    RealignParent();
  }
}

void TImage::Paint() {
  TPaintDC paint(WindowHandle());
  HDC dc = paint.Get();
  RECT client{};
  GetClientRect(WindowHandle(), &client);
  TCanvas canvas(dc);
  canvas.FillRect({client.left, client.top, client.right, client.bottom}, BackgroundColor());
  SIZE size = PictureSize();
  if (size.cx > 0 && size.cy > 0) {
    TRect dest = Bounds(0, 0, size.cx, size.cy);
    if (FStretch) {
      dest = {0, 0, client.right, client.bottom};
      if (FProportional) {
        // The smaller ratio makes both sides fit: a 200 by 100 picture in a 100 by 100 client gets
        // min(0.5, 1.0) and becomes 100 by 50.
        double scale = std::min(static_cast<double>(client.right) / size.cx,
                                static_cast<double>(client.bottom) / size.cy);
        dest = Bounds(0, 0, static_cast<int>(size.cx * scale), static_cast<int>(size.cy * scale));
      }
    }
    if (FCenter) {
      // The offsets turn negative for a picture larger than the client: 300 pixels in 100 give dx
      // = -100, which crops both sides equally.
      int dx = (client.right - dest.Width()) / 2, dy = (client.bottom - dest.Height()) / 2;
      dest = Bounds(dx, dy, dest.Width(), dest.Height());
    }
    if (FIcon) {
      DrawIconEx(dc, dest.Left, dest.Top, FIcon, dest.Width(), dest.Height(), 0, nullptr, DI_NORMAL);
    } else {
      BITMAP info{};
      GetObjectW(FBitmap.Get(), sizeof(info), &info);
      TMemoryDC memoryDC(dc);
      HDC memory = memoryDC.Get();
      // Declared after memoryDC, so it is destroyed first and the bitmap is out of the context
      // before that is deleted.
      TSelectObject select(memory, FBitmap.Get());
      if (info.bmBitsPixel == 32) {
        // Premultiplied alpha, as WIC hands out PNGs.
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(dc, dest.Left, dest.Top, dest.Width(), dest.Height(), memory, 0, 0, size.cx, size.cy,
                   blend);
      } else {
        SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, dest.Left, dest.Top, dest.Width(), dest.Height(), memory, 0, 0, size.cx, size.cy,
                   SRCCOPY);
      }
    }
  }
}

LRESULT TImage::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;
    default: return TControl::WndProc(message, wParam, lParam);
  }
}
