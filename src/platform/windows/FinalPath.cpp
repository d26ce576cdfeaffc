// The file a path leads to after its symbolic links and junctions.
#include "platform/windows/FinalPath.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace {

// Closes the handle on every path.
struct TFileHandle {
  HANDLE Handle;
  ~TFileHandle() {
    if (Handle != INVALID_HANDLE_VALUE) CloseHandle(Handle);
  }
};

// The final path comes in the long form: "\\?\C:\..." or "\\?\UNC\server\share\...".
std::wstring WithoutLongPrefix(std::wstring path) {
  constexpr std::wstring_view kUnc = L"\\\\?\\UNC\\";
  constexpr std::wstring_view kLong = L"\\\\?\\";
  if (path.starts_with(kUnc)) return L"\\\\" + path.substr(kUnc.size());
  if (path.starts_with(kLong)) return path.substr(kLong.size());
  return path;
}

}  // namespace

std::optional<std::filesystem::path> FinalPathOf(const std::filesystem::path& path) {
  // No access asked and every kind of sharing granted: a file that another program holds
  // opens all the same. Backup semantics let a folder open too.
  const TFileHandle file{CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
  if (file.Handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(file.Handle, name.data(), static_cast<DWORD>(name.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::nullopt;
    if (length < name.size()) {
      name.resize(length);
      return std::filesystem::path(WithoutLongPrefix(std::move(name)));
    }
    name.resize(length);  // the size it needs, the final zero included
  }
}
