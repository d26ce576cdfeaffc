// Backgrounds of the button theme class in the dark theme: push buttons stay the system's,
// check boxes and radio buttons are drawn from the compiled-in glyphs, group boxes get a
// rounded frame, and every other button part is left unpainted.
#pragma once

#include <windows.h>
// uxtheme.h needs the definitions of windows.h first.
#include <uxtheme.h>

// All four take the arguments of DrawThemeBackground.
void DrawDarkButton(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect, LPCRECT clipRect);
// The glyph of the state, centred and never scaled (the clip rectangle is not applied).
void DrawDarkCheckBox(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect, LPCRECT clipRect);
void DrawDarkRadioButton(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect, LPCRECT clipRect);
void DrawDarkGroupBox(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect, LPCRECT clipRect);
