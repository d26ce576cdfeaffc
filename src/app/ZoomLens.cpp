/*
 * Works out in plain numbers where the lens draws: the inner area and cross-hair centre first,
 * then the screen source, whose rounded width finally sets the scale of the frame.
 */
#include "app/ZoomLens.h"

#include <cmath>

TZoomLensGeometry ZoomLensGeometry(const TRect& client, TPoint sample, int zoom, int area) {
  TZoomLensGeometry g;
  g.Inner = {client.Left + 1, client.Top + 1, client.Right - 1, client.Bottom - 1};
  const int width = g.Inner.Width();
  const int height = g.Inner.Height();
  // The +1 is the inset of the frame.
  g.CentreX = (width - 1) / 2 + 1;
  g.CentreY = (height - 1) / 2 + 1;
  if (zoom < 1) return g;
  const double halfW = static_cast<double>(width) / zoom * 0.5;
  const double halfH = static_cast<double>(height) / zoom * 0.5;
  // Rounds down on one side and up on the other to get whole pixels: an inner width of 150 at zoom
  // 9 gives 8.33, so the source runs from X - 8 to X + 9.
  g.Source = {sample.X - static_cast<int>(std::floor(halfW)), sample.Y - static_cast<int>(std::floor(halfH)),
              sample.X + static_cast<int>(std::ceil(halfW)), sample.Y + static_cast<int>(std::ceil(halfH))};
  if (area != 3 && area != 5 && area != 7) return g;
  // The horizontal scale serves both directions.
  const double s = static_cast<double>(width) / g.Source.Width() * area * 0.5;
  // With those 17 pixels and area 3, s is about 13.2, so the frame reaches 14 left and 15 right of
  // the centre.
  const int down = static_cast<int>(std::floor(s));
  const int up = static_cast<int>(std::ceil(s));
  g.HasFrame = true;
  g.Frame = {g.CentreX - down - 1, g.CentreY - down - 1, g.CentreX + up + 1, g.CentreY + up + 1};
  return g;
}
