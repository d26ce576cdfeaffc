// The text colour list: one colour per line as six hexadecimal digits, optionally followed
// by its comment. Also the format of the list stored beside the executable.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/ColorEntries.h"
#include "files/Comments.h"

// Matches the whole line against ^([0-9A-Fa-f]{2}) ?([0-9A-Fa-f]{2}) ?([0-9A-Fa-f]{2})(.+)?$
// and gives the three channels and the fourth group (empty when absent).
bool MatchTxtLine(std::string_view line, TRGB& rgb, std::string_view& rest);
// Appends a colour for each matching line of the text, in line order, its comment to the
// store.
void ReadTxtLines(std::string_view text, TColorEntries& entries, TComments& comments);
// One line per entry, entry 0 first: "RRGGBB" and, when the colour has comments, " " + them.
std::vector<std::string> TxtListLines(const TColorEntries& entries, const TComments& comments);
// Two upper-case hexadecimal digits per channel.
std::string HexTriplet(TColor color);
// The stored list: the executable's path with its extension replaced by ".txt".
std::string StoredListPath(const std::string& executablePath);
