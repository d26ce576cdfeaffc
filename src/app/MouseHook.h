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
