// Where the zoom lens draws: the screen rectangle it magnifies, the part of it that is on the
// screen and where that part lands in the lens, the cross-hair centre and the frame around
// the averaged square. Platform-neutral, so the geometry is tested natively.
#pragma once

#include "toolkit/Geometry.h"

struct TZoomLensGeometry {
  TRect Inner;   // the lens inside its 1-pixel frame
  TRect Source;  // screen rectangle magnified into Inner (right and bottom exclusive)
  // Source clipped to the screen, and the part of Inner it is stretched into; the rest of
  // Inner shows black, as Windows shows pixels off the screen. Both empty when no part of
  // Source is on the screen; Source and Inner when all of it is.
  TRect Copied;
  TRect CopiedTo;
  int CentreX = 0;  // cross-hair, in the paint box's coordinates
  int CentreY = 0;
  bool HasFrame = false;
  TRect Frame;  // outline around the averaged square, when HasFrame
};

// client: the paint box's client rectangle; sample: the sampled screen point; zoom 3, 9 or
// 15 (anything below 1 draws no lens: Source stays empty); area: side of the averaged
// square, 3, 5 or 7 give a frame, 1 or 0 (none chosen) none; screen: the virtual screen.
TZoomLensGeometry ZoomLensGeometry(const TRect& client, TPoint sample, int zoom, int area,
                                   const TRect& screen);
