// How wide text is when it is drawn, found by drawing it. Under Wine the text extents can
// fall short of the drawing: at sizes where a font asks to be drawn without grey levels
// (Tahoma up to 16 pixels), Wine places each glyph by its advance in that rendering, while
// GetTextExtentPoint32W and DrawText's DT_CALCRECT add up the advances of the outline
// hinted for grey levels ("m" is drawn 13 pixels wide at 14 pixels and measured 11).
#pragma once

#include <windows.h>

#include <string_view>

// The width text needs so that none of its ink falls into its last pixel column: its
// extent, or more where the drawing reaches further. Drawn by DrawText in font, with the
// DT_NOPREFIX and DT_EXPANDTABS bits of format, on one line or, when wrapWidth is above 0,
// broken into lines of that width (DT_WORDBREAK), in a bitmap of the screen's depth.
int DrawnTextWidth(HFONT font, std::wstring_view text, UINT format, int wrapWidth = 0);

// The extent of text on one line as DrawText's DT_CALCRECT gives it, with the DT_NOPREFIX
// and DT_EXPANDTABS bits of format.
SIZE LineExtent(HDC dc, std::wstring_view text, UINT format);
