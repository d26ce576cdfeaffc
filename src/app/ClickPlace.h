// Where on the desktop a left click landed, as mouse-click capture tells places apart; the
// pure ClickCaptures decides from that.
#pragma once

#include <windows.h>

#include "app/model/CaptureLogic.h"

class TForm;

// The window under the point, measured against activeForm: the form that was active when the
// button went down, since the click itself activates the form it lands on before it is
// released.
TClickPlace ClickPlaceAt(POINT screen, const TForm* activeForm);
