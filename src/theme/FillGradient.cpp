#include "theme/FillGradient.h"

namespace {
// 8-bit channels become 16-bit ones by c * 257, so 255 is $FFFF.
COLOR16 Channel16(TColor color, int shift) { return static_cast<COLOR16>(((color >> shift) & 0xFF) * 257); }

TRIVERTEX Vertex(LONG x, LONG y, TColor color) {
  return {x, y, Channel16(color, 0), Channel16(color, 8), Channel16(color, 16), 0xFFFF};
}
}  // namespace

bool FillGradient(HDC dc, TColor color1, TColor color2, const RECT& rect, ULONG mode) {
  TRIVERTEX vertices[2] = {Vertex(rect.left, rect.top, color1), Vertex(rect.right, rect.bottom, color2)};
  GRADIENT_RECT mesh{0, 1};
  return GradientFill(dc, vertices, 2, &mesh, 1, mode) != FALSE;
}
