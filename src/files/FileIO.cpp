// Whole-file reading and writing of the colour-list and settings files.
#include "files/FileIO.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

#include "files/ColorListError.h"
#include "files/FileSystem.h"

namespace {

// A marker and a fixed number of digits, which names a user gives files do not have: the
// start-up clean-up removes only names of exactly this form.
constexpr std::string_view kTemporaryMarker = ".~tw";
constexpr std::size_t kTemporaryDigits = 16;
constexpr std::string_view kTemporaryEnding = ".tmp";

[[noreturn]] void RaiseError(std::string_view what, const std::string& path, const std::string& reason) {
  throw EColorListError(std::string(what) + " file \"" + path + "\": " + reason);
}

[[noreturn]] void RaiseCreateError(const std::string& path, const std::string& reason) {
  RaiseError("Unable to create", path, reason);
}

bool IsLowerHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Numbers that neither a write a moment earlier nor another run repeats: a seed from the
// system's randomness and the clocks, stepped through a mixing function.
std::uint64_t NextTemporaryNumber() {
  static std::uint64_t state = [] {
    auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    seed ^= static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) << 1;
    try {
      std::random_device device;
      seed ^= (static_cast<std::uint64_t>(device()) << 32) | device();
    } catch (...) {
      // The clocks alone still differ between runs.
    }
    return seed;
  }();
  std::uint64_t z = state += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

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

std::string TemporaryPathOf(const std::string& target) {
  char digits[kTemporaryDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(NextTemporaryNumber()));
  std::string path = target;
  path += kTemporaryMarker;
  path += digits;
  path += kTemporaryEnding;
  return path;
}

std::string UnusedTemporaryPath(const std::string& target) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = TemporaryPathOf(target);
    if (!NameExists(candidate)) return candidate;
  }
  RaiseCreateError(target, "no unused temporary name");
}

bool IsTemporaryNameOf(std::string_view name, std::string_view targetName) {
  if (name.size() != targetName.size() + kTemporaryMarker.size() + kTemporaryDigits + kTemporaryEnding.size())
    return false;
  if (!name.starts_with(targetName) || !name.ends_with(kTemporaryEnding)) return false;
  name.remove_prefix(targetName.size());
  if (!name.starts_with(kTemporaryMarker)) return false;
  for (const char c : name.substr(kTemporaryMarker.size(), kTemporaryDigits)) {
    if (!IsLowerHexDigit(c)) return false;
  }
  return true;
}

// The targets' own folder, listed once: a link named like a target is not followed, so a
// folder it leads into is never cleaned.
void RemoveLeftoverTemporaryFiles(const std::string& folder,
                                  std::initializer_list<std::string_view> targetNames) {
  for (const std::string& name : FolderNames(folder)) {
    for (const std::string_view targetName : targetNames) {
      if (IsTemporaryNameOf(name, targetName)) {
        RemoveOwnFile(JoinPath(folder, name));
        break;
      }
    }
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
