// Preloaded into a program started under Wine, stands in for a disk that is nearly full or
// fails to flush, for the files in one folder only, so that no mount and no privilege is
// needed. Wine writes a file with the C library's write and flushes it with fsync, and
// turns the errors below into the Windows errors a real disk gives (disk full, device not
// ready).
//   TINTWELL_DISK_FOLDER  the folder whose files are affected
//   TINTWELL_DISK_ROOM    bytes a file there can hold: a write beyond writes what fits, and
//                         the next one fails with ENOSPC. The room counts per file, as on a
//                         disk with that much free where a failed write's file is removed
//                         before the next write.
//   TINTWELL_DISK_FLUSH_FAILS  when set, fsync and fdatasync of those files fail with EIO
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

template <class TFunction>
TFunction Next(const char* name) {
  return reinterpret_cast<TFunction>(dlsym(RTLD_NEXT, name));
}

// The folder as the kernel names open files (links resolved), empty when none is set.
const char* Folder() {
  static char folder[PATH_MAX] = {};
  static const bool known = [] {
    const char* given = std::getenv("TINTWELL_DISK_FOLDER");
    return given && realpath(given, folder);
  }();
  return known ? folder : "";
}

// Leaves errno as it was: the program looks at it only after a call that failed.
bool IsAffected(int fd) {
  const char* folder = Folder();
  if (!*folder) return false;
  const int saved = errno;
  struct stat info {};
  char link[64], path[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t length = 0;
  const bool file =
      fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (length = readlink(link, path, sizeof path - 1)) > 0;
  errno = saved;
  if (!file) return false;
  path[length] = '\0';
  const std::size_t folderLength = std::strlen(folder);
  return std::strncmp(path, folder, folderLength) == 0 && path[folderLength] == '/';
}

// How many of count bytes at offset fit in an affected file; -1 (errno ENOSPC) when none.
ssize_t Fitting(std::size_t count, off_t offset) {
  const char* room = std::getenv("TINTWELL_DISK_ROOM");
  if (!room || count == 0) return static_cast<ssize_t>(count);
  const long long left = std::atoll(room) - static_cast<long long>(offset);
  if (left <= 0) {
    errno = ENOSPC;
    return -1;
  }
  return static_cast<ssize_t>(static_cast<unsigned long long>(left) < count ? left : count);
}

int FailedFlush(int fd) {
  if (!std::getenv("TINTWELL_DISK_FLUSH_FAILS") || !IsAffected(fd)) return 0;
  errno = EIO;
  return -1;
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, std::size_t count) {
  static const auto real = Next<ssize_t (*)(int, const void*, std::size_t)>("write");
  if (!IsAffected(fd)) return real(fd, data, count);
  const off_t offset = lseek(fd, 0, SEEK_CUR);
  const ssize_t fitting = Fitting(count, offset < 0 ? 0 : offset);
  return fitting < 0 ? -1 : real(fd, data, static_cast<std::size_t>(fitting));
}

ssize_t pwrite64(int fd, const void* data, std::size_t count, off_t offset) {
  static const auto real = Next<ssize_t (*)(int, const void*, std::size_t, off_t)>("pwrite64");
  if (!IsAffected(fd)) return real(fd, data, count, offset);
  const ssize_t fitting = Fitting(count, offset);
  return fitting < 0 ? -1 : real(fd, data, static_cast<std::size_t>(fitting), offset);
}

ssize_t pwrite(int fd, const void* data, std::size_t count, off_t offset) {
  return pwrite64(fd, data, count, offset);
}

int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  return FailedFlush(fd) ? -1 : real(fd);
}

int fdatasync(int fd) {
  static const auto real = Next<int (*)(int)>("fdatasync");
  return FailedFlush(fd) ? -1 : real(fd);
}

}  // extern "C"
