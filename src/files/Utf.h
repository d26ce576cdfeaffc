// UTF-8 and UTF-16 conversions of the file formats. Malformed input never fails: each
// bad byte or lone surrogate becomes U+FFFD, so the program only ever holds valid UTF-8.
#pragma once

#include <string>
#include <string_view>

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// UTF-16 held as bytes, two per unit; an odd last byte is dropped.
std::string Utf16BytesToUtf8(std::string_view bytes, bool bigEndian);
// The other way: two bytes per unit, in the order asked for.
std::string Utf8ToUtf16Bytes(std::string_view text, bool bigEndian);
bool IsValidUtf8(std::string_view text);
// The text itself (moved, not copied) when it is valid UTF-8, otherwise a copy with each
// bad byte replaced.
std::string ValidUtf8(std::string text);
// The form in which texts that differ only in letter case are equal: Unicode's simple case
// folding applied to every character.
std::string Utf8CaseFold(std::string_view text);
// One character's simple case folding; the character itself when it has none.
char32_t SimpleCaseFold(char32_t cp);
