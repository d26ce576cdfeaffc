// Stand-ins for the drawing replacements that are not built yet: each hands its call on
// to the system's own function, so dark mode can be wired up in full before they exist.
#include "theme/DarkDrawing.h"

void HookUpDownClass() {}

HRESULT WINAPI DarkDrawText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                            DWORD textFlags, DWORD textFlags2, LPCRECT rect) {
  return DrawThemeText(theme, dc, partId, stateId, text, charCount, textFlags, textFlags2, rect);
}

HRESULT WINAPI DarkDrawThemeText(HTHEME theme, HDC dc, int partId, int stateId, LPCWSTR text, int charCount,
                                 DWORD textFlags, DWORD textFlags2, LPCRECT rect) {
  return DrawThemeText(theme, dc, partId, stateId, text, charCount, textFlags, textFlags2, rect);
}

BOOL WINAPI DarkDrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) {
  return DrawEdge(dc, rect, edge, flags);
}

HRESULT WINAPI DarkDrawThemeEdge(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT destRect, UINT edge,
                                 UINT flags, LPRECT contentRect) {
  return DrawThemeEdge(theme, dc, partId, stateId, destRect, edge, flags, contentRect);
}

HRESULT WINAPI DarkDrawElement(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect,
                               LPCRECT clipRect) {
  return DrawThemeBackground(theme, dc, partId, stateId, rect, clipRect);
}

HRESULT WINAPI DarkDrawThemeBackground(HTHEME theme, HDC dc, int partId, int stateId, LPCRECT rect,
                                       LPCRECT clipRect) {
  return DrawThemeBackground(theme, dc, partId, stateId, rect, clipRect);
}
