// The dark theme's button backgrounds: which painter a button part gets, and for check
// boxes and radio buttons which compiled-in glyph, at which size, where, and how greyed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/Geometry.h"

enum class TButtonPainter { System, RadioButton, CheckBox, GroupBox, Nothing };

// Push buttons stay the system's; user buttons and unknown parts are painted by no one.
TButtonPainter ButtonPainterOf(int partId);

// The glyph sizes, largest first.
constexpr std::array<int, 5> kGlyphSizes = {32, 28, 24, 20, 16};

// The largest size that fits both extents of the target; 16 when none does.
int GlyphSizeFor(int width, int height);

struct TGlyphChoice {
  std::string_view Prefix;  // empty: nothing is drawn
  bool Grey = false;
};

// Pressed check boxes show the opposite glyph; states outside 1 to 8 draw nothing.
TGlyphChoice CheckBoxGlyph(int stateId);
TGlyphChoice RadioButtonGlyph(int stateId);

// "CHECK_ON_" and 16 give "CHECK_ON_16".
std::string GlyphResourceName(std::string_view prefix, int size);

// The glyph centred on the target, halves truncated; a glyph larger than the target
// overflows it to the left and top.
TPoint GlyphOrigin(const TRect& target, int glyphWidth, int glyphHeight);

// The grey level of a disabled glyph's pixel.
std::uint8_t GlyphGrey(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
