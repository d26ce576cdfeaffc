// The file-system operations on Windows: UTF-8 paths become UTF-16 for the system's wide
// calls, so that names outside the ANSI code page come through.
#include "files/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "files/Utf.h"
#include "files/windows/SystemMessage.h"

namespace {

// The words other systems use, so that a message reads the same everywhere.
constexpr char kIsAFolder[] = "Is a directory";

std::wstring Wide(std::string_view utf8) {
  const std::u16string text = Utf8ToUtf16(utf8);
  return std::wstring(text.begin(), text.end());
}

std::string Utf8(std::wstring_view utf16) {
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(utf16.data()), utf16.size()));
}

std::string ReasonOf(DWORD code) {
  std::string text = SystemMessage(code);
  return text.empty() ? "System error " + std::to_string(code) : text;
}

std::string LastReason() { return ReasonOf(GetLastError()); }

// Closes the handle on every path.
class THandle {
 public:
  explicit THandle(HANDLE handle) : FHandle(handle) {}
  ~THandle() {
    if (Valid()) CloseHandle(FHandle);
  }
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  HANDLE Get() const { return FHandle; }
  bool Valid() const { return FHandle != INVALID_HANDLE_VALUE; }
  // Closes now; false when the system reports a failure.
  bool Close() {
    const HANDLE handle = FHandle;
    FHandle = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE FHandle;
};

bool IsMissing(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

// Opens what the name leads to, without asking for any access and letting every kind of
// sharing stand: a file that another program holds opens all the same. Backup semantics
// let a folder open too.
HANDLE OpenToLookAt(const std::wstring& path) {
  return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The final path comes in the long form: "\\?\C:\..." or "\\?\UNC\server\share\...".
std::wstring WithoutLongPrefix(std::wstring path) {
  constexpr std::wstring_view kUnc = L"\\\\?\\UNC\\";
  constexpr std::wstring_view kLong = L"\\\\?\\";
  if (path.starts_with(kUnc)) return L"\\\\" + path.substr(kUnc.size());
  if (path.starts_with(kLong)) return path.substr(kLong.size());
  return path;
}

// Where the handle's file is, as the system names it once links are followed ("\\?\C:\...");
// empty when it does not say.
std::wstring FinalPathOf(HANDLE file) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return name;
    }
    name.resize(length);  // the size it needs, the final zero included
  }
}

// ReadFile and WriteFile take at most a DWORD's worth at a time.
constexpr std::size_t kMaxTransfer = 1u << 30;

// Reads until count bytes are in or the file ends; false on a failure.
bool ReadFully(HANDLE file, char* data, std::size_t count, std::size_t& done) {
  done = 0;
  while (done < count) {
    DWORD got = 0;
    const DWORD ask = static_cast<DWORD>(std::min(count - done, kMaxTransfer));
    if (!ReadFile(file, data + done, ask, &got, nullptr)) return false;
    if (got == 0) break;
    done += got;
  }
  return true;
}

}  // namespace

TFileKind FileKind(const std::string& path) {
  const std::wstring name = Wide(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return IsMissing(GetLastError()) ? TFileKind::Missing : TFileKind::Unknown;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? TFileKind::Folder : TFileKind::File;
  // A link: what it leads to counts.
  const THandle file(OpenToLookAt(name));
  if (!file.Valid()) return IsMissing(GetLastError()) ? TFileKind::Missing : TFileKind::Unknown;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file.Get(), &info)) return TFileKind::Unknown;
  return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? TFileKind::Folder : TFileKind::File;
}

bool NameExists(const std::string& path) {
  return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, bool& opened, std::string& reason) {
  opened = false;
  bytes.clear();
  if (FileKind(path) == TFileKind::Folder) {
    reason = kIsAFolder;
    return false;
  }
  const THandle file(CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                                 nullptr));
  if (!file.Valid()) {
    reason = LastReason();
    return false;
  }
  opened = true;
  // A buffer of the file's size: growing one step by step would hold the old and the new
  // buffer at once, twice the file. A file that grew meanwhile is read to its new end.
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0)
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t got = 0;
  bool ok = ReadFully(file.Get(), bytes.data(), bytes.size(), got);
  if (ok && got < bytes.size()) bytes.resize(got);
  char chunk[1 << 16];
  for (bool more = ok && got == bytes.size(); more;) {
    ok = ReadFully(file.Get(), chunk, sizeof chunk, got);
    if (ok) bytes.append(chunk, got);
    more = ok && got == sizeof chunk;
  }
  if (!ok) {
    reason = LastReason();
    return false;
  }
  return true;
}

bool FinalPath(const std::string& path, std::string& target, std::string& /*reason*/) {
  target = path;
  const THandle file(OpenToLookAt(Wide(path)));
  // Nothing there yet (or a link that leads nowhere): the write makes the name itself.
  if (!file.Valid()) return true;
  const std::wstring name = FinalPathOf(file.Get());
  if (!name.empty()) target = Utf8(WithoutLongPrefix(name));
  return true;
}

bool MayReplace(const std::string& path, std::string& reason) {
  const std::wstring name = Wide(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    reason = kIsAFolder;
    return false;
  }
  // Wine lets a process running as root open a read-only file for writing.
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    reason = ReasonOf(ERROR_ACCESS_DENIED);
    return false;
  }
  // Opening for writing fails for a file that another program holds without sharing; the
  // file itself stays as it is.
  const THandle probe(CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!probe.Valid()) {
    reason = LastReason();
    return false;
  }
  return true;
}

bool WriteNewFile(const std::string& path, std::string_view bytes, bool& created, std::string& reason) {
  THandle file(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
  created = file.Valid();
  if (!created) {
    reason = LastReason();
    return false;
  }
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD ask = static_cast<DWORD>(std::min(bytes.size(), kMaxTransfer));
    if (!WriteFile(file.Get(), bytes.data(), ask, &written, nullptr) || written == 0) {
      reason = LastReason();
      return false;
    }
    bytes.remove_prefix(written);
  }
  if (!FlushFileBuffers(file.Get()) || !file.Close()) {
    reason = LastReason();
    return false;
  }
  return true;
}

bool MoveOver(const std::string& from, const std::string& to, std::string& reason) {
  if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  reason = LastReason();
  return false;
}

bool RemoveFile(const std::string& path) { return DeleteFileW(Wide(path).c_str()) != 0; }

// Wine opens a Unix link as the file it leads to, marks it as no reparse point and lets
// DeleteFileW remove that file; what tells a link there is that the opened file lives
// elsewhere than the name. The file is removed through the handle that was looked at.
bool RemoveOwnFile(const std::string& path) {
  const THandle file(CreateFileW(Wide(path).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file.Valid()) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file.Get(), &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
    return false;
  const std::string folder = FolderOf(path);
  const THandle folderHandle(OpenToLookAt(Wide(folder.empty() ? "." : folder)));
  if (!folderHandle.Valid()) return false;
  std::wstring expected = FinalPathOf(folderHandle.Get());
  const std::wstring actual = FinalPathOf(file.Get());
  if (expected.empty() || actual.empty()) return false;
  if (expected.back() != L'\\') expected += L'\\';
  expected += Wide(FileNameOf(path));
  if (actual != expected) return false;
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  return SetFileInformationByHandle(file.Get(), FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(Wide(JoinPath(folder.empty() ? "." : folder, "*")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(Utf8(name));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return Utf8(path);
    }
    path.resize(path.size() * 2);
  }
}
