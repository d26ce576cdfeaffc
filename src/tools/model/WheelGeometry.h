// Where a colour wheel's parts go in its window: centre, radius, hub and the points on
// rays from the centre. Angles in degrees, counter-clockwise from the positive x axis,
// with screen y growing downwards.
#pragma once

#include "toolkit/Geometry.h"

// The middle of a rectangle, halves truncated toward zero.
TPoint RectCenter(const TRect& r);

// A third of the client height (truncated).
int WheelRadius(int clientHeight);
// The grey disc in the middle: the smaller of radius - 60 and 60.
int WheelHubRadius(int radius);

// The point at angle degrees and distance from centre, each coordinate rounded to the
// nearest integer (ties to even).
TPoint WheelPoint(TPoint centre, double distance, double angle);

// The middle angle of segment index (1 = the top) of count equal segments.
double WheelSegmentMidAngle(int index, int count);
