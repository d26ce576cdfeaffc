// Whole-file reading and writing of the colour-list and settings files. A write goes to a
// temporary file beside the target that replaces the target only once it is complete, so
// a failed write leaves an existing file as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// UTF-8 form of a path, for messages.
std::string PathText(const std::filesystem::path& path);
// Raises EColorListError when the file cannot be opened or read.
std::string ReadFileBytes(const std::filesystem::path& path);
// Raises EColorListError when the file cannot be written or replaced; its message names the
// file and the reason. A symbolic link is written through: its target is replaced and the
// link stays.
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

// The file a path leads to after its links, as the system names it, or nothing when the
// system cannot tell (no such file). Where std::filesystem sees no links (Windows), the
// platform layer sets one at start so that writes still go through them.
using TFinalPathFunc = std::optional<std::filesystem::path> (*)(const std::filesystem::path& path);
void SetFinalPathFunc(TFinalPathFunc func);

// Removes what writes of this file left behind when they were cut short (a kill, a power
// cut): files beside its target named like the writer's temporary files, nothing else.
// Failures are ignored.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& path);
// A name beside target that nothing has yet, as a write of target uses for its temporary
// file: target's name, a dot, hexadecimal digits and ".tmp".
std::filesystem::path UnusedTemporaryPath(const std::filesystem::path& target);
// Whether name is one that UnusedTemporaryPath gives for a target named targetName.
bool IsTemporaryNameOf(std::string_view name, std::string_view targetName);

struct TCalendarTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};
// The file's name with the date and time added ("Tintwell 2026-12-21 14-05-33.txt"), in the
// same folder; " (2)", " (3)"... follow when that name is taken.
std::filesystem::path UnusedDatedPath(const std::filesystem::path& path, const TCalendarTime& when);
