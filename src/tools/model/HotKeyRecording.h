// What the hotkey editor records from a key press and how it shows a hotkey.
#pragma once

#include <optional>
#include <string>

#include "toolkit/ShortCut.h"

// The word a key press records, or nothing: with the Windows key held, for a modifier key
// alone (Shift, Ctrl, Alt, either Windows key), and for the keys that work the dialog (Tab,
// Enter, Escape, Space) alone or with Shift. A key code above 255 records 0.
std::optional<TShortCut> RecordedShortCut(unsigned key, TShiftState shift);

// The shortcut's text ("Ctrl+Shift+K" reads "Shift+Ctrl+K"), or "-" for no hotkey.
std::string HotKeyLabelText(TShortCut shortCut);
