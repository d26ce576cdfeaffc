// Reading a colour code that the user typed into the code box and confirmed with Enter.
#pragma once

#include <optional>
#include <string_view>

#include "colour/ColorConv.h"

// The colour the text names, or nothing when it is no code understood here (the window
// then leaves the text in the box and says nothing). Accepted, around optional white space:
// six hexadecimal digits RRGGBB after an optional "#" and then an optional "0x" (any case),
// or, without a prefix, three decimal numbers 0 to 255 separated by ",", ";" or " " (empty
// pieces between separators are dropped). On a colour the window calls
// SetPickedColor(colour, AddToList = true).
std::optional<TColor> ParseTypedColor(std::string_view text);
