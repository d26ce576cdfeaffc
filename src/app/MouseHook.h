// The system-wide low-level mouse hook of mouse-click capture: installed while the option
// is on, it turns a released left click into a capture request and never swallows a click.
#pragma once

#include <windows.h>

// 0 while no hook is installed.
extern HHOOK MouseHook;

// SetWindowsHookExA failing leaves MouseHook at 0 and reports nothing.
void InstallMouseHook();
// Keeps the handle when UnhookWindowsHookEx fails.
void RemoveMouseHook();

// Whether a left click released at a screen point asks for a capture: outside the program
// (another program's window or the desktop), on a paint box of one of its forms, or on a
// form other than the active one that takes input. Never on the program's own menus,
// drop-down lists, dialogs and message boxes, nor on the active form's other parts.
bool ClickCaptures(POINT screen);
