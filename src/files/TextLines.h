// Text files as lines. Reading: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE
// (UTF-8 without one), and CR LF, LF or CR end a line. Writing: UTF-8 without a mark,
// CR LF after every line, the last one included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> DecodeTextLines(std::string_view bytes);
std::string EncodeTextLines(const std::vector<std::string>& lines);

// The text with each CR and each LF replaced by one blank, so that it stays on one line.
std::string SingleLine(std::string_view text);
