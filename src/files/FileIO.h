// Whole-file reading and writing of the colour-list and settings files, on UTF-8 paths. A
// write goes to a temporary file beside the target that replaces the target only once it is
// complete, so a failed write leaves an existing file as it was.
#pragma once

#include <string>
#include <string_view>

// Raises EColorListError when the file cannot be opened or read.
std::string ReadFileBytes(const std::string& path);
// Raises EColorListError when the file cannot be written or replaced; its message names the
// file and the reason. A symbolic link is written through: its target is replaced and the
// link stays.
void WriteFileReplacing(const std::string& path, std::string_view bytes);

// Removes what writes of this file left behind when they were cut short (a kill, a power
// cut): files beside its target named like the writer's temporary files, nothing else.
// Failures are ignored.
void RemoveLeftoverTemporaryFiles(const std::string& path);
// A name beside target that nothing has yet, as a write of target uses for its temporary
// file: target's name, a dot, hexadecimal digits and ".tmp".
std::string UnusedTemporaryPath(const std::string& target);
// Whether name is one that UnusedTemporaryPath gives for a target named targetName.
bool IsTemporaryNameOf(std::string_view name, std::string_view targetName);

struct TCalendarTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};
// The file's name with the date and time added ("Tintwell 2026-12-21 14-05-33.txt"), in the
// same folder; " (2)", " (3)"... follow when that name is taken.
std::string UnusedDatedPath(const std::string& path, const TCalendarTime& when);
