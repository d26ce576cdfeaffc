#include "toolkit/Canvas.h"

#include <cmath>

#include "toolkit/GdiObjects.h"
#include "toolkit/PngImage.h"
#include "toolkit/SystemColors.h"
#include "toolkit/WinString.h"

namespace {
RECT ToRECT(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

TPenHandle MakePen(TColor color, int width) {
  return TPenHandle(CreatePen(PS_SOLID, width, ColorToRGB(color)));
}

// The stock hollow brush belongs to the system and is returned without an owner. A created brush
// is stored in owned, so the caller must keep owned alive for as long as the brush is selected.
HBRUSH BrushOrHollow(TColor color, TBrushHandle& owned) {
  if (color == clNone) return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
  owned.Reset(CreateSolidBrush(ColorToRGB(color)));
  return owned.Get();
}

TSize BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  // info starts as zeros, so a handle GetObjectW cannot read gives a size of 0 by 0.
  GetObjectW(bitmap, sizeof(info), &info);
  return {info.bmWidth, info.bmHeight};
}
}  // namespace

void TCanvas::FillRect(const TRect& rect, TColor color) {
  TBrushHandle brush(CreateSolidBrush(ColorToRGB(color)));
  RECT r = ToRECT(rect);
  ::FillRect(FHandle, &r, brush.Get());
}

void TCanvas::Rectangle(const TRect& rect, TColor pen, TColor brush, int penWidth) {
  TPenHandle penHandle = MakePen(pen, penWidth);
  TBrushHandle ownedBrush;
  // Locals are destroyed in reverse order, so the selections declared last end before the pen and
  // brush are deleted; GDI does not delete a pen or brush that is still selected. Keep this order,
  // also in the other shapes.
  TSelectObject selectPen(FHandle, penHandle.Get());
  TSelectObject selectBrush(FHandle, BrushOrHollow(brush, ownedBrush));
  ::Rectangle(FHandle, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TCanvas::FrameRect(const TRect& rect, TColor color) {
  TBrushHandle brush(CreateSolidBrush(ColorToRGB(color)));
  // The frame is one unit thick and drawn with a brush, not a pen; the inside stays untouched.
  RECT r = ToRECT(rect);
  ::FrameRect(FHandle, &r, brush.Get());
}

void TCanvas::Ellipse(const TRect& rect, TColor pen, TColor brush, int penWidth) {
  TPenHandle penHandle = MakePen(pen, penWidth);
  TBrushHandle ownedBrush;
  TSelectObject selectPen(FHandle, penHandle.Get());
  TSelectObject selectBrush(FHandle, BrushOrHollow(brush, ownedBrush));
  ::Ellipse(FHandle, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight, TColor pen, TColor brush,
                        int penWidth) {
  TPenHandle penHandle = MakePen(pen, penWidth);
  TBrushHandle ownedBrush;
  TSelectObject selectPen(FHandle, penHandle.Get());
  TSelectObject selectBrush(FHandle, BrushOrHollow(brush, ownedBrush));
  ::RoundRect(FHandle, rect.Left, rect.Top, rect.Right, rect.Bottom, cornerWidth, cornerHeight);
}

void TCanvas::Line(TPoint from, TPoint to, TColor pen, int penWidth) {
  TPenHandle penHandle = MakePen(pen, penWidth);
  TSelectObject selectPen(FHandle, penHandle.Get());
  MoveToEx(FHandle, from.X, from.Y, nullptr);
  // LineTo leaves out the end point: a one pixel line from x = 0 to x = 10 colours pixels 0 to 9.
  LineTo(FHandle, to.X, to.Y);
}

void TCanvas::PieOutline(TPoint centre, int radius, float startAngle, float sweepAngle, TColor pen,
                         int penWidth) {
  TPenHandle penHandle = MakePen(pen, penWidth);
  TSelectObject selectPen(FHandle, penHandle.Get());
  MoveToEx(FHandle, centre.X, centre.Y, nullptr);
  // AngleArc runs counter-clockwise for positive sweeps and starts with a line from the
  // current position to the arc's start.
  AngleArc(FHandle, centre.X, centre.Y, static_cast<DWORD>(radius), startAngle, sweepAngle);
  // AngleArc moves the current position to the end of the arc, so this line draws the second edge
  // and closes the outline.
  LineTo(FHandle, centre.X, centre.Y);
}

void TCanvas::FloodFill(TPoint point, TColor border, TColor fill) {
  TBrushHandle brush(CreateSolidBrush(ColorToRGB(fill)));
  TSelectObject selectBrush(FHandle, brush.Get());
  // Fills outwards from point until it meets the border colour, whatever other colours lie
  // between. The border must be closed, or the fill runs out through the gap.
  ExtFloodFill(FHandle, point.X, point.Y, ColorToRGB(border), FLOODFILLBORDER);
}

void TCanvas::GradientFillHorizontal(const TRect& rect, TColor left, TColor right) {
  COLORREF a = ColorToRGB(left), b = ColorToRGB(right);
  // GDI wants 16 bits per channel, so each 8-bit value moves to the high byte: 255 becomes 65280.
  TRIVERTEX vertices[2] = {
      {rect.Left, rect.Top, static_cast<COLOR16>(GetRValue(a) << 8), static_cast<COLOR16>(GetGValue(a) << 8),
       static_cast<COLOR16>(GetBValue(a) << 8), 0},
      {rect.Right, rect.Bottom, static_cast<COLOR16>(GetRValue(b) << 8),
       static_cast<COLOR16>(GetGValue(b) << 8), static_cast<COLOR16>(GetBValue(b) << 8), 0},
  };
  // The mesh names its two corners by index: vertex 0 is the upper left, vertex 1 the lower right.
  GRADIENT_RECT mesh{0, 1};
  GradientFill(FHandle, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_H);
}

void TCanvas::TextOut(int x, int y, std::string_view text, HFONT font, TColor color) {
  std::wstring wide = Widen(text);
  TSelectObject selectFont(FHandle, font);
  // Transparent mode keeps what is already behind the letters. Mode and colour are put back
  // afterwards because they belong to the device context, which outlives this call.
  int oldMode = SetBkMode(FHandle, TRANSPARENT);
  COLORREF oldColor = SetTextColor(FHandle, ColorToRGB(color));
  ::TextOutW(FHandle, x, y, wide.c_str(), static_cast<int>(wide.size()));
  SetTextColor(FHandle, oldColor);
  SetBkMode(FHandle, oldMode);
}

void TCanvas::DrawText(const TRect& rect, std::string_view text, UINT format, HFONT font, TColor color) {
  std::wstring wide = Widen(text);
  // DrawTextW may write to its rectangle, as with DT_CALCRECT; it changes only this copy, so the
  // caller never gets a measured size back.
  RECT r = ToRECT(rect);
  TSelectObject selectFont(FHandle, font);
  int oldMode = SetBkMode(FHandle, TRANSPARENT);
  COLORREF oldColor = SetTextColor(FHandle, ColorToRGB(color));
  ::DrawTextW(FHandle, wide.c_str(), static_cast<int>(wide.size()), &r, format);
  SetTextColor(FHandle, oldColor);
  SetBkMode(FHandle, oldMode);
}

TSize TCanvas::TextExtent(std::string_view text, HFONT font) const {
  std::wstring wide = Widen(text);
  TSelectObject selectFont(FHandle, font);
  SIZE size{};
  // Measures the text as a single line; line breaks do not add height.
  GetTextExtentPoint32W(FHandle, wide.c_str(), static_cast<int>(wide.size()), &size);
  return {size.cx, size.cy};
}

TColor TCanvas::Pixel(int x, int y) const {
  COLORREF color = GetPixel(FHandle, x, y);
  // GetPixel gives CLR_INVALID for a point outside the clipping region, which is reported as
  // clNone.
  return color == CLR_INVALID ? clNone : static_cast<TColor>(color);
}

void TCanvas::SetPixel(int x, int y, TColor color) { SetPixelV(FHandle, x, y, ColorToRGB(color)); }

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
  // Equal sizes need no scaling, so the pixels are copied one to one.
  if (dest.Width() == sourceRect.Width() && dest.Height() == sourceRect.Height()) {
    BitBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), source.Handle(), sourceRect.Left,
           sourceRect.Top, SRCCOPY);
    return;
  }
  // COLORONCOLOR drops surplus rows and columns when shrinking instead of blending them, so no new
  // colours appear.
  int oldMode = SetStretchBltMode(FHandle, COLORONCOLOR);
  StretchBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), source.Handle(), sourceRect.Left,
             sourceRect.Top, sourceRect.Width(), sourceRect.Height(), SRCCOPY);
  SetStretchBltMode(FHandle, oldMode);
}

void TCanvas::StretchDraw(const TRect& dest, HBITMAP bitmap) {
  if (!bitmap) return;
  TSize size = BitmapSize(bitmap);
  TMemoryDC memory(FHandle);
  // GDI allows a bitmap in only one device context at a time, so the caller must not have it
  // selected elsewhere. The same holds for Draw.
  TSelectObject selectBitmap(memory.Get(), bitmap);
  // HALFTONE averages source pixels, which gives smoother pictures than the mode CopyRect uses,
  // but is slower.
  int oldMode = SetStretchBltMode(FHandle, HALFTONE);
  StretchBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), memory.Get(), 0, 0, size.Width,
             size.Height, SRCCOPY);
  SetStretchBltMode(FHandle, oldMode);
}

void TCanvas::Draw(int x, int y, HBITMAP bitmap) {
  if (!bitmap) return;
  TSize size = BitmapSize(bitmap);
  TMemoryDC memory(FHandle);
  TSelectObject selectBitmap(memory.Get(), bitmap);
  // Copies the whole bitmap at its own pixel size, with x and y as the upper left corner.
  BitBlt(FHandle, x, y, size.Width, size.Height, memory.Get(), 0, 0, SRCCOPY);
}

void TCanvas::Draw(int x, int y, const TPngImage& picture) { picture.Draw(FHandle, x, y); }
