// Whole-file reading and writing of the colour-list and settings files.
#include "files/FileIO.h"

#include <chrono>
#include <cstdio>

#include "files/ColorListError.h"
#include "files/FileSystem.h"

namespace {

constexpr std::string_view kTemporaryEnding = ".tmp";
// Ten of the clock and up to eight of the counter.
constexpr std::size_t kMaxTemporaryDigits = 18;

[[noreturn]] void RaiseError(std::string_view what, const std::string& path, const std::string& reason) {
  throw EColorListError(std::string(what) + " file \"" + path + "\": " + reason);
}

[[noreturn]] void RaiseCreateError(const std::string& path, const std::string& reason) {
  RaiseError("Unable to create", path, reason);
}

bool IsLowerHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  std::string bytes, reason;
  bool opened = false;
  if (!ReadWholeFile(path, bytes, opened, reason))
    RaiseError(opened ? "Unable to read" : "Unable to open", path, reason);
  return bytes;
}

void WriteFileReplacing(const std::string& path, std::string_view bytes) {
  std::string target, reason;
  if (!FinalPath(path, target, reason)) RaiseCreateError(path, reason);
  // A file that could not be written in place (read-only, locked) must not be replaced
  // either.
  if (!MayReplace(target, reason)) RaiseCreateError(path, reason);
  const std::string temporary = UnusedTemporaryPath(target);
  bool created = false;
  if (!WriteNewFile(temporary, bytes, created, reason)) {
    if (!created) RaiseCreateError(path, reason);
    RemoveFile(temporary);
    RaiseError("Unable to write", path, reason);
  }
  if (!MoveOver(temporary, target, reason)) {
    RemoveFile(temporary);
    RaiseCreateError(path, reason);
  }
}

std::string UnusedTemporaryPath(const std::string& target) {
  static unsigned counter = 0;
  const auto ticks =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%llx%x", ticks & 0xFFFFFFFFFFull, ++counter);
    std::string candidate = target + suffix;
    candidate += kTemporaryEnding;
    if (!NameExists(candidate)) return candidate;
  }
  RaiseCreateError(target, "no unused temporary name");
}

bool IsTemporaryNameOf(std::string_view name, std::string_view targetName) {
  if (!name.starts_with(targetName) || !name.ends_with(kTemporaryEnding)) return false;
  const std::size_t digitsStart = targetName.size() + 1;
  if (name.size() < digitsStart + kTemporaryEnding.size() || name[targetName.size()] != '.') return false;
  const std::string_view digits =
      name.substr(digitsStart, name.size() - digitsStart - kTemporaryEnding.size());
  if (digits.empty() || digits.size() > kMaxTemporaryDigits) return false;
  for (const char c : digits) {
    if (!IsLowerHexDigit(c)) return false;
  }
  return true;
}

void RemoveLeftoverTemporaryFiles(const std::string& path) {
  std::string target, reason;
  if (!FinalPath(path, target, reason)) return;
  const std::string targetName = FileNameOf(target);
  const std::string folder = FolderOf(target);
  for (const std::string& name : FolderNames(folder)) {
    if (!IsTemporaryNameOf(name, targetName)) continue;
    const std::string item = JoinPath(folder, name);
    if (IsPlainFile(item)) RemoveFile(item);
  }
}

std::string UnusedDatedPath(const std::string& path, const TCalendarTime& when) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, " %04d-%02d-%02d %02d-%02d-%02d", when.Year, when.Month, when.Day,
                when.Hour, when.Minute, when.Second);
  const std::string_view extension = ExtensionOf(path);
  const std::string stem = path.substr(0, path.size() - extension.size());
  for (int number = 1; number < 10000; ++number) {
    std::string candidate = stem + stamp;
    if (number > 1) candidate += " (" + std::to_string(number) + ")";
    candidate += extension;
    if (!NameExists(candidate)) return candidate;
  }
  RaiseCreateError(path, "no unused name");
}
