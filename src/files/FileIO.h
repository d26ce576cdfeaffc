// Whole-file reading and writing of the colour-list files. A write goes to a temporary
// file in the same folder that replaces the target only once it is complete, so a failed
// write leaves an existing file as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// UTF-8 form of a path, for messages.
std::string PathText(const std::filesystem::path& path);
// Raises EColorListError when the file cannot be opened or read.
std::string ReadFileBytes(const std::filesystem::path& path);
// Raises EColorListError when the file cannot be written or replaced.
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);
