// The driver's line protocol: commands arrive as space-separated words (double quotes group,
// backslash escapes), results leave as key=value fields whose values are quoted and escaped.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitWords(std::string_view line);
std::string Quote(std::string_view text);
std::string Field(std::string_view key, std::string_view value);
std::string Field(std::string_view key, long long value);
std::string HexField(std::string_view key, unsigned long long value);
// Fields separated by spaces, as one result line.
std::string Join(std::initializer_list<std::string> fields);

// Accepts decimal, 0x-hex and negative numbers; throws TDriverError otherwise.
long long ParseNumber(const std::string& word);
HWND ParseWindow(const std::string& word);
std::string FormatWindow(HWND window);
