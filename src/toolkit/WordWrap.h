// Line breaks chosen by the program rather than by the system's text drawing, so that each
// line is judged by how wide it is drawn. Platform-neutral.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The text with "\r\n" in place of the spaces where a line must end for every line to fit:
// each line takes as many words as fits allows. The text's own line breaks stay; a word
// that fits on no line stands on a line of its own.
std::wstring WrapAtSpaces(std::wstring_view text, const std::function<bool(std::wstring_view line)>& fits);
