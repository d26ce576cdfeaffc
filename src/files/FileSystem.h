// The few file-system operations the program needs, on paths held as UTF-8 text: POSIX calls
// in the native build, Win32 calls in the executable. Nothing here raises; a failure comes
// back with the system's reason in words, for the caller's message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a name leads to once its links are followed. Unknown when the system cannot tell
// (a folder on the way that may not be looked into).
enum class TFileKind { Missing, File, Folder, Other, Unknown };
TFileKind FileKind(const std::string& path);
// Whether anything carries the name itself: a link counts, even one that leads nowhere.
bool NameExists(const std::string& path);

// The whole file. False with the reason when it cannot be opened (opened stays false) or read.
bool ReadWholeFile(const std::string& path, std::string& bytes, bool& opened, std::string& reason);

// Where a write of path lands: the file its links lead to (also one that does not exist
// yet), or path itself. False with the reason when the links cannot be followed.
bool FinalPath(const std::string& path, std::string& target, std::string& reason);
// Whether a write may replace what the name holds: nothing yet, or a file that could be
// written in place (not read-only, not held by another program). A folder may never be
// replaced.
bool MayReplace(const std::string& path, std::string& reason);
// Creates the file (emptying one that exists), writes bytes into it and waits until the
// system has them on the disk, so that a file put in another's place after a power cut
// never holds less than was written. False with the reason when it cannot; created tells
// whether the file was made before the failure.
bool WriteNewFile(const std::string& path, std::string_view bytes, bool& created, std::string& reason);
// Moves from over to, replacing a file there in one step that reaches the disk before it
// returns.
bool MoveOver(const std::string& from, const std::string& to, std::string& reason);
// Removes a file; false when it could not.
bool RemoveFile(const std::string& path);
// Removes the name only when it is a file of its own: not a folder, not a link, nor (under
// Wine, which shows a link as the file it leads to) a name that leads anywhere else. A
// link's target is never touched. False when nothing was removed.
bool RemoveOwnFile(const std::string& path);
// The names in a folder (the current one when empty), without "." and ".."; none when it
// cannot be read.
std::vector<std::string> FolderNames(const std::string& folder);

// The running program's file, empty when the system does not say.
std::string ExecutablePath();

// Path texts, split at the platform's separators ("/", and "\" too on Windows).
// The last part of the path: "list.txt" of "a/b/list.txt".
std::string FileNameOf(std::string_view path);
// The path without its last part: "a/b" of "a/b/list.txt", "/" of "/list.txt", empty when
// the path is a name alone.
std::string FolderOf(std::string_view path);
// The folder and the name joined by the platform's separator.
std::string JoinPath(std::string_view folder, std::string_view name);
// The extension of the last part, from its last dot ("" when it has none; a name that only
// begins with a dot has none).
std::string_view ExtensionOf(std::string_view path);
// The path with the last part's extension replaced by extension (which starts with a dot).
std::string ReplaceExtension(std::string_view path, std::string_view extension);
