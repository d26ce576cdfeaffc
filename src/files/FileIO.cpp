// Whole-file reading and writing of the colour-list files.
#include "files/FileIO.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "files/ColorListError.h"

namespace {

std::string ErrnoText() {
  const int code = errno;
  return code ? std::generic_category().message(code) : "I/O error";
}

std::filesystem::path UnusedTemporaryPath(const std::filesystem::path& target) {
  static unsigned counter = 0;
  const auto ticks =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%llx%x.tmp", ticks & 0xFFFFFFFFFFull, ++counter);
    std::filesystem::path candidate = target;
    candidate += suffix;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
  }
  throw EColorListError("Unable to create file \"" + PathText(target) + "\": no unused temporary name");
}

}  // namespace

std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    throw EColorListError("Unable to open file \"" + PathText(path) +
                          "\": " + std::make_error_code(std::errc::is_a_directory).message());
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
  // A file that could not be written in place (read-only, locked) must not be replaced
  // either; opening it for appending tells without changing it.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (std::filesystem::is_regular_file(status)) {
    if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
      throw EColorListError("Unable to create file \"" + PathText(path) +
                            "\": " + std::make_error_code(std::errc::permission_denied).message());
    }
    errno = 0;
    std::ofstream probe(path, std::ios::binary | std::ios::app);
    if (!probe) {
      throw EColorListError("Unable to create file \"" + PathText(path) + "\": " + ErrnoText());
    }
  }
  const std::filesystem::path temporary = UnusedTemporaryPath(path);
  errno = 0;
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out) throw EColorListError("Unable to create file \"" + PathText(path) + "\": " + ErrnoText());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    const std::string reason = ErrnoText();
    std::filesystem::remove(temporary, ec);
    throw EColorListError("Unable to write file \"" + PathText(path) + "\": " + reason);
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw EColorListError("Unable to create file \"" + PathText(path) + "\": " + ec.message());
  }
}
