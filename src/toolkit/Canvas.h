// Drawing on a device context: the canvas's own (a paint box, an off-screen bitmap)
// or a foreign one handed in by the system. Every call takes its colours and font; the
// canvas keeps no drawing state between calls.
#pragma once

#include <windows.h>

#include <string_view>

#include "colour/ColorConv.h"
#include "toolkit/Geometry.h"

class TPngImage;

inline TRect RectOf(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

struct TSize {
  int Width = 0, Height = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

class TCanvas {
 public:
  explicit TCanvas(HDC dc) : FHandle(dc) {}
  virtual ~TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  HDC Handle() const { return FHandle; }

  void FillRect(const TRect& rect, TColor color);
  // A pen outline filled with brush; brush clNone draws the outline only.
  void Rectangle(const TRect& rect, TColor pen, TColor brush, int penWidth = 1);
  // A one-pixel frame just inside rect.
  void FrameRect(const TRect& rect, TColor color);
  void Ellipse(const TRect& rect, TColor pen, TColor brush, int penWidth = 1);
  // A rectangle with corners rounded by an ellipse of cornerWidth x cornerHeight.
  void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight, TColor pen, TColor brush,
                 int penWidth = 1);
  // From one point to the other; the end point itself is not drawn.
  void Line(TPoint from, TPoint to, TColor pen, int penWidth = 1);
  // A pie slice's outline: centre to the arc's start, the arc counter-clockwise through
  // sweep degrees, back to the centre (angles counted from the positive x axis).
  void PieOutline(TPoint centre, int radius, float startAngle, float sweepAngle, TColor pen,
                  int penWidth = 1);
  // Fills the area around point that is bounded by the colour border.
  void FloodFill(TPoint point, TColor border, TColor fill);
  // A horizontal linear gradient from left to right.
  void GradientFillHorizontal(const TRect& rect, TColor left, TColor right);

  // Text on a transparent background.
  void TextOut(int x, int y, std::string_view text, HFONT font, TColor color);
  // DrawText with its DT_* format, on a transparent background.
  void DrawText(const TRect& rect, std::string_view text, UINT format, HFONT font, TColor color);
  TSize TextExtent(std::string_view text, HFONT font) const;
  int TextWidth(std::string_view text, HFONT font) const { return TextExtent(text, font).Width; }
  int TextHeight(std::string_view text, HFONT font) const { return TextExtent(text, font).Height; }

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  // Copies a rectangle of another canvas, stretched when the sizes differ.
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
  // Draws a bitmap stretched into dest.
  void StretchDraw(const TRect& dest, HBITMAP bitmap);
  // Draws a bitmap at its own size.
  void Draw(int x, int y, HBITMAP bitmap);
  // Draws a picture at its own size, keeping its transparency.
  void Draw(int x, int y, const TPngImage& picture);

 protected:
  void SetHandle(HDC dc) { FHandle = dc; }

 private:
  HDC FHandle;
};
