// The file-system operations on POSIX systems, where paths are UTF-8 bytes as they stand.
#include "files/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// As many as the system itself follows before it gives up.
constexpr int kMaxLinkHops = 40;

std::string ReasonOf(int code) { return code ? std::strerror(code) : "I/O error"; }

// Closes the descriptor on every path.
class TDescriptor {
 public:
  explicit TDescriptor(int fd) : FFd(fd) {}
  ~TDescriptor() {
    if (FFd >= 0) close(FFd);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return FFd; }
  // Closes now; false when the system reports a failure (a write it had held back).
  bool Close() {
    const int fd = FFd;
    FFd = -1;
    return close(fd) == 0;
  }

 private:
  int FFd;
};

// Reads until count bytes are in or the file ends; the number read, or -1 on a failure.
ssize_t ReadFully(int fd, char* data, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = read(fd, data + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

// Waits until what was written to the descriptor is on the disk.
bool SyncFully(int fd) {
  for (;;) {
    if (fsync(fd) == 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

TFileKind FileKind(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0)
    return errno == ENOENT || errno == ENOTDIR ? TFileKind::Missing : TFileKind::Unknown;
  if (S_ISREG(info.st_mode)) return TFileKind::File;
  if (S_ISDIR(info.st_mode)) return TFileKind::Folder;
  return TFileKind::Other;
}

bool NameExists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, bool& opened, std::string& reason) {
  opened = false;
  bytes.clear();
  errno = 0;
  TDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) {
    reason = ReasonOf(errno);
    return false;
  }
  struct stat info {};
  if (fstat(file.Get(), &info) == 0 && S_ISDIR(info.st_mode)) {
    reason = ReasonOf(EISDIR);
    return false;
  }
  opened = true;
  // A buffer of the file's size: growing one step by step would hold the old and the new
  // buffer at once, twice the file. A file that grew meanwhile is read to its new end.
  bytes.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0);
  errno = 0;
  const std::size_t size = bytes.size();
  ssize_t got = ReadFully(file.Get(), bytes.data(), size);
  if (got >= 0 && static_cast<std::size_t>(got) < size) bytes.resize(static_cast<std::size_t>(got));
  char chunk[1 << 16];
  for (bool more = got >= 0 && static_cast<std::size_t>(got) == size; more;) {
    got = ReadFully(file.Get(), chunk, sizeof chunk);
    if (got > 0) bytes.append(chunk, static_cast<std::size_t>(got));
    more = got == static_cast<ssize_t>(sizeof chunk);
  }
  if (got < 0) {
    reason = ReasonOf(errno);
    return false;
  }
  return true;
}

bool FinalPath(const std::string& path, std::string& target, std::string& reason) {
  target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    for (;;) {
      errno = 0;
      const ssize_t length = readlink(target.c_str(), link.data(), link.size());
      if (length < 0) {
        reason = ReasonOf(errno);
        return false;
      }
      if (static_cast<std::size_t>(length) < link.size()) {
        link.resize(static_cast<std::size_t>(length));
        break;
      }
      link.resize(link.size() * 2);
    }
    target = link.starts_with('/') ? link : JoinPath(FolderOf(target), link);
  }
  reason = ReasonOf(ELOOP);
  return false;
}

bool MayReplace(const std::string& path, std::string& reason) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return true;
  if (S_ISDIR(info.st_mode)) {
    reason = ReasonOf(EISDIR);
    return false;
  }
  if (!S_ISREG(info.st_mode)) return true;
  // The owner's write bit, also for root, whom the system would let write anyway; then an
  // opening for appending, which tells without changing the file.
  if ((info.st_mode & S_IWUSR) == 0) {
    reason = ReasonOf(EACCES);
    return false;
  }
  errno = 0;
  const TDescriptor probe(open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
  if (probe.Get() < 0) {
    reason = ReasonOf(errno);
    return false;
  }
  return true;
}

bool WriteNewFile(const std::string& path, std::string_view bytes, bool& created, std::string& reason) {
  errno = 0;
  TDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  created = file.Get() >= 0;
  if (!created) {
    reason = ReasonOf(errno);
    return false;
  }
  while (!bytes.empty()) {
    errno = 0;
    const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      reason = ReasonOf(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  errno = 0;
  if (!SyncFully(file.Get()) || !file.Close()) {
    reason = ReasonOf(errno);
    return false;
  }
  return true;
}

bool MoveOver(const std::string& from, const std::string& to, std::string& reason) {
  errno = 0;
  if (rename(from.c_str(), to.c_str()) != 0) {
    reason = ReasonOf(errno);
    return false;
  }
  // The new name reaches the disk with its folder. Not every file system can sync a
  // folder; the file is in place by now, so a failure here is no failure of the move.
  const std::string folder = FolderOf(to);
  const TDescriptor directory(
      open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Get() >= 0) SyncFully(directory.Get());
  return true;
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }

// unlink removes a link itself, never its target; lstat keeps links from being removed at all.
bool RemoveOwnFile(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && unlink(path.c_str()) == 0;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(dir);
  return names;
}

std::string ExecutablePath() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < path.size()) {
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}
