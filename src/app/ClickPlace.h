// Where on the desktop a left click landed, as mouse-click capture tells places apart; the
// pure ClickCaptures decides from that.
#pragma once

#include <windows.h>

#include "app/model/CaptureLogic.h"

// The window under the point decides, not which of the program's forms is active: the click
// itself activates the form it lands on.
TClickPlace ClickPlaceAt(POINT screen);
