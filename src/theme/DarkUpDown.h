// The dark up-down control: a class window procedure that paints both buttons and their
// arrows and hands every other message to the class's previous procedure.
#pragma once

#include <windows.h>

#include "toolkit/Canvas.h"

// The class procedure before the hook, to be called through CallWindowProcA only; null
// until HookUpDownClass (declared with the drawing replacements) has run.
extern WNDPROC OldUpDownWndProc;

LRESULT CALLBACK DarkUpDownWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The arrow of direction (TArrowDirection) inside a button, grey when the window is disabled.
void DrawUpDownArrow(HWND window, TCanvas& canvas, const TRect& button, int direction);
