// Plain Unicode text on the system clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Replaces the clipboard's contents with the text; false when the clipboard stayed busy.
bool SetClipboardText(std::string_view text);
// The clipboard's text; nothing when it holds none or stayed busy.
std::optional<std::string> GetClipboardText();
