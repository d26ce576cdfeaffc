// Subclass procedures of the dark control classes: each paints what the dark visual
// styles leave light and hands everything else on. The list box and combo box ones serve
// the toolkit's kinds; the others are for windows of those system classes (status bars,
// scroll boxes, track bars).
#pragma once

#include <windows.h>
// commctrl.h needs the definitions of windows.h first.
#include <commctrl.h>

// An empty list box paints nothing of its own over its background.
LRESULT CALLBACK DarkListBoxSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR refData);
// The drop-down list takes the toolkit combo box's colours.
LRESULT CALLBACK DarkComboBoxSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR refData);
// A bordered scroll box gets a dark frame ring after each non-client paint.
LRESULT CALLBACK DarkScrollBoxSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR id, DWORD_PTR refData);
// A status bar draws its panels' texts in white on the dark face, and a dark size grip.
LRESULT CALLBACK DarkStatusBarSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR id, DWORD_PTR refData);
// A track bar's background is never erased.
LRESULT CALLBACK DarkTrackBarSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR refData);
// A track bar's notification as its parent receives it: the channel is drawn dark, the
// thumb and tics by the system. Every notification is consumed; result is set for the
// custom-draw stages that answer.
void DarkTrackBarNotify(const NMHDR* header, LRESULT& result);
