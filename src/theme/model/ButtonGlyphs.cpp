#include "theme/model/ButtonGlyphs.h"

#include "colour/ColorConv.h"

namespace {
constexpr std::string_view kCheckOn = "CHECK_ON_", kCheckOff = "CHECK_OFF_";
constexpr std::string_view kRadioOn = "RADIO_ON_", kRadioOff = "RADIO_OFF_";
constexpr int kUncheckedDisabled = 4, kCheckedDisabled = 8;

bool Disabled(int stateId) { return stateId == kUncheckedDisabled || stateId == kCheckedDisabled; }
}  // namespace

TButtonPainter ButtonPainterOf(int partId) {
  switch (partId) {
    case 1: return TButtonPainter::System;
    case 2: return TButtonPainter::RadioButton;
    case 3: return TButtonPainter::CheckBox;
    case 4: return TButtonPainter::GroupBox;
    default: return TButtonPainter::Nothing;
  }
}

int GlyphSizeFor(int width, int height) {
  for (int size : kGlyphSizes)
    if (height >= size && width >= size) return size;
  return kGlyphSizes.back();
}

TGlyphChoice CheckBoxGlyph(int stateId) {
  switch (stateId) {
    case 1:
    case 2:
    case 4:
    case 7: return {kCheckOff, Disabled(stateId)};
    case 3:
    case 5:
    case 6:
    case 8: return {kCheckOn, Disabled(stateId)};
    default: return {};
  }
}

TGlyphChoice RadioButtonGlyph(int stateId) {
  if (stateId >= 1 && stateId <= 4) return {kRadioOff, Disabled(stateId)};
  if (stateId >= 5 && stateId <= 8) return {kRadioOn, Disabled(stateId)};
  return {};
}

std::string GlyphResourceName(std::string_view prefix, int size) {
  return std::string(prefix) + std::to_string(size);
}

TPoint GlyphOrigin(const TRect& target, int glyphWidth, int glyphHeight) {
  return {target.Left + target.Width() / 2 - glyphWidth / 2,
          target.Top + target.Height() / 2 - glyphHeight / 2};
}

std::uint8_t GlyphGrey(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // Not the Rec. 709 weights: these three sum to exactly 1, so white stays white.
  return static_cast<std::uint8_t>(Round(0.2125 * red + 0.7154 * green + 0.0721 * blue));
}
