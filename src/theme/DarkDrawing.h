// The drawing replacements that dark mode installs: each has exactly the signature of the
// system or toolkit function whose place it takes.
#pragma once

#include <windows.h>
// uxtheme.h and commctrl.h need the definitions of windows.h first.
#include <commctrl.h>
#include <uxtheme.h>

// Replaces the window procedure of the up-down control class for windows made from now on.
void HookUpDownClass();

// The toolkit's DrawThemeText binding.
HRESULT WINAPI DarkDrawText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                            DWORD textFlags, DWORD textFlags2, LPCRECT rect);
// comctl32's DrawThemeText.
HRESULT WINAPI DarkDrawThemeText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                                 DWORD textFlags, DWORD textFlags2, LPCRECT rect);
// DrawEdge of the program and of comctl32.
BOOL WINAPI DarkDrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags);
// comctl32's DrawThemeEdge.
HRESULT WINAPI DarkDrawThemeEdge(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT destRect, UINT edge,
                                 UINT flags, LPRECT contentRect);
// The toolkit's DrawThemeBackground binding.
HRESULT WINAPI DarkDrawElement(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect, LPCRECT clipRect);
// comctl32's DrawThemeBackground.
HRESULT WINAPI DarkDrawThemeBackground(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect,
                                       LPCRECT clipRect);
// The toolkit's TaskDialogIndirect binding.
HRESULT WINAPI DarkTaskDialogIndirect(const TASKDIALOGCONFIG* config, int* pressedButton, int* radioButton,
                                      BOOL* verificationChecked);
