// Whole-file reading and writing of the colour-list and settings files.
#include "files/FileIO.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "files/ColorListError.h"

namespace {

constexpr std::string_view kTemporaryEnding = ".tmp";
// Ten of the clock and up to eight of the counter.
constexpr std::size_t kMaxTemporaryDigits = 18;
// As many as the system itself follows before it gives up.
constexpr int kMaxLinkHops = 40;

std::string ErrnoText() {
  const int code = errno;
  return code ? std::generic_category().message(code) : "I/O error";
}

std::string ReasonText(std::errc reason) { return std::make_error_code(reason).message(); }

[[noreturn]] void RaiseCreateError(const std::filesystem::path& path, const std::string& reason) {
  throw EColorListError("Unable to create file \"" + PathText(path) + "\": " + reason);
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

TFinalPathFunc FinalPathFunc = nullptr;

// Where a write of path lands: path itself, or the file its symbolic links lead to.
std::filesystem::path LinkTarget(const std::filesystem::path& path) {
  std::filesystem::path target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) {
      if (FinalPathFunc) {
        if (std::optional<std::filesystem::path> final = FinalPathFunc(target)) return *final;
      }
      return target;
    }
    const std::filesystem::path link = std::filesystem::read_symlink(target, ec);
    if (ec) RaiseCreateError(path, ec.message());
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  RaiseCreateError(path, ReasonText(std::errc::too_many_symbolic_link_levels));
}

bool IsLowerHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

void SetFinalPathFunc(TFinalPathFunc func) { FinalPathFunc = func; }

std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    throw EColorListError("Unable to open file \"" + PathText(path) +
                          "\": " + ReasonText(std::errc::is_a_directory));
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EColorListError("Unable to open file \"" + PathText(path) + "\": " + ErrnoText());
  // Read into a buffer of the file's size: growing one step by step would hold the old
  // and the new buffer at once, twice the file.
  std::string bytes;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > 0) {
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
  }
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) throw EColorListError("Unable to read file \"" + PathText(path) + "\": " + ErrnoText());
  return bytes;
}

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path target = LinkTarget(path);
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(target, ec);
  if (std::filesystem::is_directory(status)) RaiseCreateError(path, ReasonText(std::errc::is_a_directory));
  // A file that could not be written in place (read-only, locked) must not be replaced
  // either; opening it for appending tells without changing it.
  if (std::filesystem::is_regular_file(status)) {
    if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
      RaiseCreateError(path, ReasonText(std::errc::permission_denied));
    }
    errno = 0;
    std::ofstream probe(target, std::ios::binary | std::ios::app);
    if (!probe) RaiseCreateError(path, ErrnoText());
  }
  const std::filesystem::path temporary = UnusedTemporaryPath(target);
  errno = 0;
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out) RaiseCreateError(path, ErrnoText());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    const std::string reason = ErrnoText();
    std::filesystem::remove(temporary, ec);
    throw EColorListError("Unable to write file \"" + PathText(path) + "\": " + reason);
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    RaiseCreateError(path, ec.message());
  }
}

std::filesystem::path UnusedTemporaryPath(const std::filesystem::path& target) {
  static unsigned counter = 0;
  const auto ticks =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%llx%x", ticks & 0xFFFFFFFFFFull, ++counter);
    std::filesystem::path candidate = target;
    candidate += suffix;
    candidate += kTemporaryEnding;
    if (!Exists(candidate)) return candidate;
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

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& path) {
  std::filesystem::path target;
  try {
    target = LinkTarget(path);
  } catch (const EColorListError&) {
    return;
  }
  const std::string targetName = PathText(target.filename());
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& item = it->path();
    if (!IsTemporaryNameOf(PathText(item.filename()), targetName)) continue;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(item, ignored))) {
      std::filesystem::remove(item, ignored);
    }
  }
}

std::filesystem::path UnusedDatedPath(const std::filesystem::path& path, const TCalendarTime& when) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, " %04d-%02d-%02d %02d-%02d-%02d", when.Year, when.Month, when.Day,
                when.Hour, when.Minute, when.Second);
  for (int number = 1; number < 10000; ++number) {
    std::filesystem::path candidate = path;
    candidate.replace_filename(path.stem());
    candidate += stamp;
    if (number > 1) candidate += " (" + std::to_string(number) + ")";
    candidate += path.extension();
    if (!Exists(candidate)) return candidate;
  }
  RaiseCreateError(path, "no unused name");
}
