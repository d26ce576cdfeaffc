#include "platform/windows/PlatformOSUtil.h"

#include <mmsystem.h>
#include <shellapi.h>
#include <shlobj.h>

#include <memory>
#include <optional>

#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "platform/windows/SystemError.h"
#include "toolkit/Registry.h"
#include "toolkit/WinString.h"

namespace {
// The pointer is a local static, so it exists before its first use whatever the start-up order.
// After DoneOSUtil it is null, and a later GetOSUtil would create a new instance.
std::unique_ptr<TOSUtil>& Instance() {
  static std::unique_ptr<TOSUtil> instance;
  return instance;
}

constexpr char kPersonalizeKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr char kLightThemeValue[] = "AppsUseLightTheme";

std::string SpecialFolder(int csidl) {
  wchar_t path[MAX_PATH] = {};
  // The flag makes Windows create the folder when it is missing; any failure, including that of
  // the creation, gives an empty string.
  if (FAILED(SHGetFolderPathW(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path)))
    return {};
  std::wstring folder(path);
  while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  return Narrow(folder);
}

#ifdef _WIN64
// The shell recognises the structure by its size in cbSize, so a changed packing setting must stop
// the build here rather than make calls fail at run time.
static_assert(sizeof(SHELLEXECUTEINFOW) == 112);
#endif

// True means that the start succeeded; nothing waits for the started program. The structure
// borrows the string pointers, so both strings must live until the call returns.
bool ShellExecuteOpen(const std::wstring& file, const std::wstring& parameters) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  info.lpVerb = L"open";
  info.lpFile = file.c_str();
  info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  info.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&info) != FALSE;
}

// Converts to local time with the daylight-saving offset in force now, not the one at the file's
// date. ok is cleared on failure and never set, so one flag can cover several calls.
TDateTime FileTimeToDateTime(const FILETIME& fileTime, bool& ok) {
  FILETIME local{};
  SYSTEMTIME time{};
  if (!FileTimeToLocalFileTime(&fileTime, &local) || !FileTimeToSystemTime(&local, &time)) {
    ok = false;
    return 0;
  }
  return DateTimeFromParts(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond,
                           time.wMilliseconds);
}
}  // namespace

TOSUtil& GetOSUtil() {
  auto& instance = Instance();
  if (!instance) instance = std::make_unique<TPlatformOSUtil>();
  return *instance;
}

void DoneOSUtil() { Instance().reset(); }

// A value of another type (text, a 64-bit number) reads as light: raising here would stop the
// main window's creation half-way.
bool TPlatformOSUtil::IsSystemDarkMode() {
  TRegistry registry;
  if (!registry.OpenKeyReadOnly(kPersonalizeKey)) return false;
  const std::optional<std::uint32_t> light = registry.ReadInteger(kLightThemeValue);
  return light && *light == 0;
}

// Builds the identifier of the built-in Administrators group and looks for it in the caller's
// token. An administrator running without elevation gets false, because the group is then present
// for denial only.
bool TPlatformOSUtil::IsUserAdmin() {
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0,
                                0, 0, 0, 0, &administrators))
    return false;
  BOOL member = FALSE;
  const bool ok = CheckTokenMembership(nullptr, administrators, &member) != FALSE;
  // Freed before the result is looked at, so a failed check releases the identifier too.
  FreeSid(administrators);
  return ok && member;
}

std::string TPlatformOSUtil::GetUserName() {
  wchar_t name[257] = {};
  // 256 characters, the longest user name, plus the terminating null; the computer name below has
  // 15 plus one.
  DWORD size = 257;
  if (!GetUserNameW(name, &size)) return {};
  return Narrow(std::wstring_view(name, wcsnlen(name, 257)));
}

std::string TPlatformOSUtil::GetComputerName() {
  wchar_t name[16] = {};
  DWORD size = 16;
  if (!GetComputerNameW(name, &size)) return {};
  return Narrow(std::wstring_view(name, wcsnlen(name, 16)));
}

std::string TPlatformOSUtil::GetUserAppDataDir() { return SpecialFolder(CSIDL_APPDATA); }

std::string TPlatformOSUtil::GetCommonAppDataDir() { return SpecialFolder(CSIDL_COMMON_APPDATA); }

TOSUtil::TSize TPlatformOSUtil::GetSmallIconSize() {
  return {GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
}

int TPlatformOSUtil::GetFirstDayOfWeek() {
  // One digit, 0 for Monday.
  char digit[2] = {};
  // The buffer holds the digit and its terminating null.
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, digit, 2) == 0) return 1;
  if (digit[0] < '0' || digit[0] > '6') return 1;
  // Shifts the system's 0 to 6 to the 1 to 7 of the interface: '0' becomes 1 (Monday), '6' becomes
  // 7 (Sunday).
  return digit[0] - '0' + 1;
}

bool TPlatformOSUtil::GetDiskSpace(const std::string& path, std::uint64_t& freeBytes,
                                   std::uint64_t& totalBytes) {
  ULARGE_INTEGER available{}, total{};
  // The free figure is what this user may still write, so a disk quota can make it smaller than
  // the free space of the disk. The locals keep the caller's outputs untouched on failure.
  if (!GetDiskFreeSpaceExW(Widen(path).c_str(), &available, &total, nullptr)) return false;
  freeBytes = available.QuadPart;
  totalBytes = total.QuadPart;
  return true;
}

// The test file takes the form of the program's own temporary files, named after the
// executable: should the program be killed before the file is deleted, the clean-up at the
// next start removes it.
bool TPlatformOSUtil::IsDirectoryWritable(const std::string& dir) {
  const std::string target = JoinPath(dir, FileNameOf(ExecutablePath()));
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::wstring name = Widen(TemporaryPathOf(target));
    const HANDLE file =
        CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return false;
    }
    CloseHandle(file);
    if (!DeleteFileW(name.c_str())) RaiseOSError(GetLastError());
    return true;
  }
  return false;
}

std::string TPlatformOSUtil::ExpandEnvironmentVars(const std::string& s) {
  const std::wstring source = Widen(s);
  // With no buffer the call returns the length needed, terminating null included.
  const DWORD needed = ExpandEnvironmentStringsW(source.c_str(), nullptr, 0);
  if (needed == 0) return s;
  std::wstring expanded(needed, L'\0');
  const DWORD written = ExpandEnvironmentStringsW(source.c_str(), expanded.data(), needed);
  // The environment can grow between the two calls; the text then no longer fits and the input is
  // returned unexpanded.
  if (written == 0 || written > needed) return s;
  expanded.resize(written - 1);  // the count includes the terminating null
  return Narrow(expanded);
}

bool TPlatformOSUtil::GetFileTimes(const std::string& fileName, TDateTime& created, TDateTime& modified,
                                   std::int64_t& size) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(Widen(fileName).c_str(), GetFileExInfoStandard, &data)) return false;
  bool ok = true;
  const TDateTime createdTime = FileTimeToDateTime(data.ftCreationTime, ok);
  const TDateTime modifiedTime = FileTimeToDateTime(data.ftLastWriteTime, ok);
  // Both times are converted before any output is written, so one bad time leaves all three
  // outputs alone.
  if (!ok) return false;
  created = createdTime;
  modified = modifiedTime;
  // The size arrives in two halves: high 1 and low 5 give 4294967296 + 5 = 4294967301. Widening
  // before the shift keeps the high half from being lost.
  size =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
  return true;
}

bool TPlatformOSUtil::GetMemoryStatus(std::uint64_t& availPhys, std::uint64_t& totalPhys) {
  MEMORYSTATUSEX status{};
  // The call fails unless the structure states its own size first.
  status.dwLength = sizeof(status);
  if (!GlobalMemoryStatusEx(&status)) {
    availPhys = 0;
    totalPhys = 0;
    return false;
  }
  availPhys = status.ullAvailPhys;
  totalPhys = status.ullTotalPhys;
  return true;
}

bool TPlatformOSUtil::ShellOpen(const std::string& fileName) { return ShellExecuteOpen(Widen(fileName), {}); }

bool TPlatformOSUtil::ShowInExplorer(const std::string& fileName) {
  // The quotes keep a path with spaces in one piece. True means that Explorer started, not that it
  // found the file.
  return ShellExecuteOpen(L"explorer.exe", L"/select,\"" + Widen(fileName) + L"\"");
}

bool TPlatformOSUtil::PlaySoundFile(const std::string& fileName) {
  // Returns while the sound is still playing.
  return sndPlaySoundW(Widen(fileName).c_str(), SND_ASYNC | SND_FILENAME) != FALSE;
}

void TPlatformOSUtil::RestartApplication() {
  std::vector<std::string> params;
  int count = 0;
  if (LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 1; i < count; ++i) params.push_back(Narrow(args[i]));
    LocalFree(args);
  }
  if (!ShellExecuteOpen(Widen(ExecutablePath()), Widen(RestartParameters(params))))
    RaiseOSError(GetLastError());
  // No shut-down steps and no saving: the new instance takes over.
  ExitProcess(0);
}

// Keeps the three colour bytes and clears the top one.
TColor TPlatformOSUtil::WindowColor() { return GetSysColor(COLOR_WINDOW) & 0xFFFFFF; }
