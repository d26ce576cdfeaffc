#include "app/ZoomLens.h"

#include <algorithm>
#include <cmath>

namespace {

// offset * scale / from, to the nearest integer with ties to the even neighbour; exact in
// integers, so a part that is all of the source lands on all of the lens.
int ScaledOffset(int offset, int scale, int from) {
  const long long product = static_cast<long long>(offset) * scale;
  long long quotient = product / from;
  const long long twiceRest = 2 * (product % from);
  if (twiceRest > from || (twiceRest == from && (quotient & 1))) ++quotient;
  return static_cast<int>(quotient);
}

// StretchBlt from the display under Wine copies all black when any part of the source lies
// off the screen, so only the part on the screen is copied, into the part of the lens that
// the whole source would have given it.
void ClipToScreen(TZoomLensGeometry& g, const TRect& screen) {
  const TRect on{std::max(g.Source.Left, screen.Left), std::max(g.Source.Top, screen.Top),
                 std::min(g.Source.Right, screen.Right), std::min(g.Source.Bottom, screen.Bottom)};
  if (on.Left >= on.Right || on.Top >= on.Bottom) return;
  const int width = g.Inner.Width(), height = g.Inner.Height();
  const int sourceWidth = g.Source.Width(), sourceHeight = g.Source.Height();
  g.Copied = on;
  g.CopiedTo = {g.Inner.Left + ScaledOffset(on.Left - g.Source.Left, width, sourceWidth),
                g.Inner.Top + ScaledOffset(on.Top - g.Source.Top, height, sourceHeight),
                g.Inner.Left + ScaledOffset(on.Right - g.Source.Left, width, sourceWidth),
                g.Inner.Top + ScaledOffset(on.Bottom - g.Source.Top, height, sourceHeight)};
}

}  // namespace

TZoomLensGeometry ZoomLensGeometry(const TRect& client, TPoint sample, int zoom, int area,
                                   const TRect& screen) {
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
  g.Source = {sample.X - static_cast<int>(std::floor(halfW)), sample.Y - static_cast<int>(std::floor(halfH)),
              sample.X + static_cast<int>(std::ceil(halfW)), sample.Y + static_cast<int>(std::ceil(halfH))};
  ClipToScreen(g, screen);
  if (area != 3 && area != 5 && area != 7) return g;
  // The horizontal scale serves both directions.
  const double s = static_cast<double>(width) / g.Source.Width() * area * 0.5;
  const int down = static_cast<int>(std::floor(s));
  const int up = static_cast<int>(std::ceil(s));
  g.HasFrame = true;
  g.Frame = {g.CentreX - down - 1, g.CentreY - down - 1, g.CentreX + up + 1, g.CentreY + up + 1};
  return g;
}
