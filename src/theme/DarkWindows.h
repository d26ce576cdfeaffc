// How windows are made once dark mode is on: forms get the module's own window class,
// which makes them dark while they are created; every other window the program makes
// carries a marker bit that tells the program's controls from the system's windows.
#pragma once

#include <windows.h>

// The window class of every form in dark mode.
extern const wchar_t DarkFormClassName[];
// The marker in the extended style of the program's non-form windows (the bit Windows
// calls WS_EX_CONTEXTHELP, which no window of the program uses).
constexpr DWORD kDarkWindowMarker = 0x400;

// True when the class was registered.
bool RegisterDarkFormClass(const wchar_t* className);
// CreateWindowExW of the program.
HWND WINAPI DarkCreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                                int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                                LPVOID param);
// The class procedure of the dark form class.
LRESULT CALLBACK DarkFormWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

using TDwmSetWindowAttributeFunc = HRESULT(WINAPI*)(HWND window, DWORD attribute, LPCVOID value, DWORD size);
// DwmSetWindowAttribute, nullptr until LoadDwmBinding found it in the system folder.
extern TDwmSetWindowAttributeFunc DwmSetWindowAttributeBinding;
void LoadDwmBinding();
// Asks the window manager for a dark title bar when the window has a caption.
void SetDarkTitleBar(HWND window);
// Lets the window draw dark and gives it the dark explorer visual styles.
void AllowDarkWindow(HWND window);
