#include "tools/model/HotKeyRecording.h"

namespace {
constexpr unsigned kKeyTab = 9, kKeyEnter = 13, kKeyEscape = 27, kKeySpace = 32;
constexpr unsigned kKeyShift = 16, kKeyControl = 17, kKeyAlt = 18, kKeyLeftWindows = 91,
                   kKeyRightWindows = 92;

bool IsModifierKey(unsigned key) {
  return key == kKeyShift || key == kKeyControl || key == kKeyAlt || key == kKeyLeftWindows ||
         key == kKeyRightWindows;
}

// Tab and Shift+Tab move the focus, Space presses the focused button, Enter presses OK and
// Escape Cancel: recording them would leave the dialog without a keyboard and turn Enter or
// Space into a global hotkey that swallows the key in every other program.
bool IsDialogKey(unsigned key, TShiftState shift) {
  const bool plain = (shift & (ssCtrl | ssAlt | ssMeta | ssAltGr)) == 0;  // Shift may be held
  return plain && (key == kKeyTab || key == kKeyEnter || key == kKeyEscape || key == kKeySpace);
}
}  // namespace

std::optional<TShortCut> RecordedShortCut(unsigned key, TShiftState shift) {
  if (shift & ssMeta) return std::nullopt;
  if (IsModifierKey(key) || IsDialogKey(key, shift)) return std::nullopt;
  return KeyToShortCut(key, shift);
}

std::string HotKeyLabelText(TShortCut shortCut) {
  return shortCut == 0 ? std::string("-") : ShortCutToText(shortCut);
}
