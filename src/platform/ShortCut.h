// The shortcut word of hotkeys and actions: the virtual key in the low byte and one bit
// per modifier above it; 0 means no shortcut.
#pragma once

#include <cstdint>

using TShortCut = std::uint16_t;

constexpr TShortCut kShortCutKeyMask = 0x00FF;
constexpr TShortCut kShortCutMeta = 0x1000;
constexpr TShortCut kShortCutShift = 0x2000;
constexpr TShortCut kShortCutCtrl = 0x4000;
constexpr TShortCut kShortCutAlt = 0x8000;

// A set of modifier keys, one bit each.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1u << 0;
constexpr TShiftState ssAlt = 1u << 1;
constexpr TShiftState ssCtrl = 1u << 2;
constexpr TShiftState ssMeta = 1u << 3;

// Other bits of the word (the key conversion may set $0800) carry no modifier.
constexpr TShiftState ShortCutShift(TShortCut value) {
  TShiftState shift = 0;
  if (value & kShortCutShift) shift |= ssShift;
  if (value & kShortCutAlt) shift |= ssAlt;
  if (value & kShortCutCtrl) shift |= ssCtrl;
  if (value & kShortCutMeta) shift |= ssMeta;
  return shift;
}

constexpr std::uint16_t ShortCutKey(TShortCut value) { return value & kShortCutKeyMask; }
