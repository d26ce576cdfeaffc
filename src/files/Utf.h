// UTF-8 and UTF-16 conversions of the file formats. Malformed input never fails: each
// bad byte or lone surrogate becomes U+FFFD, so the program only ever holds valid UTF-8.
#pragma once

#include <string>
#include <string_view>

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// The text itself when it is valid UTF-8, otherwise with each bad byte replaced.
std::string ValidUtf8(std::string_view text);
// Lower case for comparisons that ignore letter case (Latin, Greek and Cyrillic letters).
std::string Utf8Lower(std::string_view text);
