/*
 * Turns a key press into a storable shortcut, or nothing, and gives a stored one its label, where
 * the value 0 means no hotkey.
 */
#include "tools/model/HotKeyRecording.h"

namespace {
constexpr unsigned kKeyShift = 16, kKeyControl = 17, kKeyAlt = 18, kKeyLeftWindows = 91,
                   kKeyRightWindows = 92;
}  // namespace

std::optional<TShortCut> RecordedShortCut(unsigned key, TShiftState shift) {
  // Comes before the key check, so an ordinary key pressed with Windows held records nothing.
  if (shift & ssMeta) return std::nullopt;
  switch (key) {
    case kKeyShift:
    case kKeyControl:
    case kKeyAlt:
    case kKeyLeftWindows:
    case kKeyRightWindows: return std::nullopt;
    default: return KeyToShortCut(key, shift);
  }
}

std::string HotKeyLabelText(TShortCut shortCut) {
  return shortCut == 0 ? std::string("-") : ShortCutToText(shortCut);
}
