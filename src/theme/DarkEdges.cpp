// 3-D edges in the dark palette, for DrawEdge of the program and of the common controls
// and for the common controls' DrawThemeEdge. Only the frame is drawn, never the inside.
#include "theme/DarkDrawing.h"
#include "theme/DarkMode.h"
#include "theme/DarkPalette.h"
#include "toolkit/GdiObjects.h"

namespace {

// The end point itself is not painted, so every ring leaves its bottom-right corner alone.
void DrawEdgeLine(HDC dc, POINT from, POINT to) {
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

// r addresses the ring's last column and row (right and bottom inside the ring).
void DrawEdgeRing(HDC dc, const RECT& r, bool raised, UINT flags) {
  const COLORREF light = DarkSysColors[COLOR_BTNHIGHLIGHT], dark = DarkSysColors[COLOR_BTNSHADOW];
  SetDCPenColor(dc, raised ? light : dark);
  if (flags & BF_LEFT) DrawEdgeLine(dc, {r.left, r.top}, {r.left, r.bottom});
  if (flags & BF_TOP) DrawEdgeLine(dc, {r.left, r.top}, {r.right, r.top});
  SetDCPenColor(dc, raised ? dark : light);
  if (flags & BF_RIGHT) DrawEdgeLine(dc, {r.right, r.top}, {r.right, r.bottom});
  if (flags & BF_BOTTOM) DrawEdgeLine(dc, {r.left, r.bottom}, {r.right, r.bottom});
}

}  // namespace

BOOL WINAPI DarkDrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) {
  if (IsRectEmpty(rect)) return FALSE;
  RECT r{rect->left, rect->top, rect->right - 1, rect->bottom - 1};
  {
    TSelectObject pen(dc, GetStockObject(DC_PEN));
    // The raised bit wins when a ring has both.
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) DrawEdgeRing(dc, r, edge & BDR_RAISEDOUTER, flags);
    InflateRect(&r, -1, -1);
    if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
      DrawEdgeRing(dc, r, edge & BDR_RAISEDINNER, flags);
      InflateRect(&r, -1, -1);
    }
  }
  r.right += 1;
  r.bottom += 1;
  if (flags & BF_ADJUST) *rect = r;
  return kTrueAllBits;
}

HRESULT WINAPI DarkDrawThemeEdge(HTHEME, HDC dc, int, int, LPCRECT destRect, UINT edge, UINT flags,
                                 LPRECT contentRect) {
  RECT r = *destRect;
  DarkDrawEdge(dc, &r, edge, flags);
  if ((flags & BF_ADJUST) && contentRect) *contentRect = r;
  return S_OK;
}
