// Whole-file reading and writing of the colour-list and settings files, on UTF-8 paths. A
// write goes to a temporary file beside the target that replaces the target only once it is
// complete, so a failed write leaves an existing file as it was.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Raises EColorListError when the file cannot be opened or read.
std::string ReadFileBytes(const std::string& path);
// Raises EColorListError when the file cannot be written or replaced; its message names the
// file and the reason. A symbolic link is written through: its target is replaced and the
// link stays.
void WriteFileReplacing(const std::string& path, std::string_view bytes);

// Removes what writes of the files named targetNames in folder left behind when they were
// cut short (a kill, a power cut): files in folder whose names have exactly the form of the
// writer's temporary files for one of them, nothing else. A link is neither followed nor
// removed. Failures are ignored.
void RemoveLeftoverTemporaryFiles(const std::string& folder,
                                  std::initializer_list<std::string_view> targetNames);
// A name beside target of the form the program gives its temporary files: target's name,
// ".~tw", sixteen lower-case hexadecimal digits, ".tmp". Fresh digits each time; whether
// the name is taken is not looked at.
std::string TemporaryPathOf(const std::string& target);
// Such a name that nothing has yet, for a write's temporary file.
std::string UnusedTemporaryPath(const std::string& target);
// Whether name has that form for a target named targetName.
bool IsTemporaryNameOf(std::string_view name, std::string_view targetName);

struct TCalendarTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};
// The file's name with the date and time added ("Tintwell 2026-12-21 14-05-33.txt"), in the
// same folder; " (2)", " (3)"... follow when that name is taken.
std::string UnusedDatedPath(const std::string& path, const TCalendarTime& when);
