// The operating-system services against the real system: the dark theme setting as the
// registry holds it, folder writability, and sanity of the unused queries.
#include <gtest/gtest.h>

#include <optional>

#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "platform/windows/PlatformOSUtil.h"
#include "toolkit/WinString.h"

namespace {

// Runs TPlatformOSUtil against the live registry, file system and system settings, with expected
// values mostly set up or read through direct Win32 calls. Two fixtures guard shared state: one
// saves the theme value before a test and puts it back afterwards, the other makes a folder for
// each test and deletes it with its files. A folder watch records files that the writability check
// makes and deletes again, since nothing is left to see once the check returns. The other tests
// need no fixture and undo their own environment variables and temporary file.
constexpr wchar_t kKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kValue[] = L"AppsUseLightTheme";

// Changes the theme value for one test and puts back what was there before.
class WinOSUtilDarkMode : public ::testing::Test {
 protected:
  // Tells three starting states apart for TearDown: no key, a key without the value (FSaved stays
  // empty), and a key with the value.
  void SetUp() override {
    HKEY key = nullptr;
    FKeyExisted = RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) == ERROR_SUCCESS;
    if (!FKeyExisted) return;
    DWORD type = 0, size = 0;
    // The first query passes no buffer and yields only type and size; the second fills a buffer of
    // that size. Keeping raw bytes with their type lets a value of any type be put back.
    if (RegQueryValueExW(key, kValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
      std::vector<BYTE> data(size);
      RegQueryValueExW(key, kValue, nullptr, &type, data.data(), &size);
      FSaved = TSaved{type, std::move(data)};
    }
    RegCloseKey(key);
  }

  // A key that was missing before is deleted whole, because OpenForWriting creates it as a side
  // effect. The result is ignored: after MissingKeyIsLight the key is already gone.
  void TearDown() override {
    if (!FKeyExisted) {
      RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
      return;
    }
    HKEY key = OpenForWriting();
    if (FSaved)
      RegSetValueExW(key, kValue, 0, FSaved->type, FSaved->data.data(),
                     static_cast<DWORD>(FSaved->data.size()));
    else
      RegDeleteValueW(key, kValue);
    RegCloseKey(key);
  }

  // RegCreateKeyExW opens the key or creates it when missing, so tests can write on a system
  // without it. The caller closes the handle.
  static HKEY OpenForWriting() {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    return key;
  }

  static void SetValue(DWORD type, const void* data, DWORD size) {
    HKEY key = OpenForWriting();
    ASSERT_EQ(RegSetValueExW(key, kValue, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
  }

  static void SetDword(DWORD value) { SetValue(REG_DWORD, &value, sizeof(value)); }

  // Leaves the key in place, so a missing value stays a different case from a missing key. The
  // result is ignored because the value may already be absent.
  static void DeleteValue() {
    HKEY key = OpenForWriting();
    RegDeleteValueW(key, kValue);
    RegCloseKey(key);
  }

  struct TSaved {
    DWORD type;
    std::vector<BYTE> data;
  };
  bool FKeyExisted = false;
  // Empty both when the key and when only the value was missing; FKeyExisted tells the two apart.
  std::optional<TSaved> FSaved;
  TPlatformOSUtil FUtil;
};

TEST_F(WinOSUtilDarkMode, ZeroMeansDarkAnythingElseLight) {
  struct TCase {
    const char* name;
    std::optional<DWORD> value;  // nothing: the value is missing
    bool dark;
  };
  const TCase cases[] = {
      {"0 is dark", 0u, true},
      {"1 is light", 1u, false},
      {"2 is light", 2u, false},
      {"missing value is light", std::nullopt, false},
  };
  // The cases share one registry value, and each overwrites or deletes what the one before it
  // left.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.value)
      SetDword(*c.value);
    else
      DeleteValue();
    EXPECT_EQ(FUtil.IsSystemDarkMode(), c.dark);
  }
}

TEST_F(WinOSUtilDarkMode, MissingKeyIsLight) {
  if (FKeyExisted) GTEST_SKIP() << "the key holds other settings here; it is not deleted";
  // Writes a dark value first, which also creates the key. The light answer below then comes from
  // the deleted key and not from a value that was light anyway.
  SetDword(0);
  ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, kKey), ERROR_SUCCESS);
  EXPECT_FALSE(FUtil.IsSystemDarkMode());
}

// Even when it spells 0: only a 32-bit number says dark, and no other type raises.
TEST_F(WinOSUtilDarkMode, ValueOfAnotherTypeIsLight) {
  // With its terminator this text takes four bytes, as many as a DWORD, so the size alone cannot
  // tell them apart. The binary case goes further: its bytes equal those of a dark DWORD and only
  // the type differs.
  const wchar_t text[] = L"0";
  const unsigned long long wide = 0;
  const DWORD narrow = 0;
  struct TCase {
    const char* name;
    DWORD type;
    const void* data;
    DWORD size;
  };
  const TCase cases[] = {
      {"text", REG_SZ, text, sizeof(text)},
      {"64-bit number", REG_QWORD, &wide, sizeof(wide)},
      {"four bytes of binary data", REG_BINARY, &narrow, sizeof(narrow)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetValue(c.type, c.data, c.size);
    // Starts as true so that a call that throws also fails the check below.
    bool dark = true;
    EXPECT_NO_THROW(dark = FUtil.IsSystemDarkMode());
    EXPECT_FALSE(dark);
  }
}

// A fresh folder under the temporary folder, removed with what it holds at the end.
class WinOSUtilFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    FDir = std::wstring(temp) + L"tintwell-writable-" + std::to_wstring(GetCurrentProcessId()) + L"-\u00E4";
    ASSERT_TRUE(CreateDirectoryW(FDir.c_str(), nullptr));
  }
  void TearDown() override {
    // Files go first, because RemoveDirectoryW removes only an empty folder.
    for (const auto& name : Entries()) DeleteFileW((FDir + L"\\" + name).c_str());
    RemoveDirectoryW(FDir.c_str());
  }

  // Skips the "." and ".." entries, which a search also returns for an empty folder.
  std::vector<std::wstring> Entries() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((FDir + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return names;
  }

  std::wstring FDir;
  TPlatformOSUtil FUtil;
};

// The names of the files made in a folder from the start of the watch, as the system
// reports them.
class TFolderWatch {
 public:
  // Opening a folder as a handle needs FILE_FLAG_BACKUP_SEMANTICS, and the overlapped flag lets
  // the read wait in the background. The first Ask runs here, so changes count from construction
  // on; create the watch before the calls it is to observe.
  explicit TFolderWatch(const std::wstring& dir)
      : FDir(CreateFileW(dir.c_str(), FILE_LIST_DIRECTORY,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr)) {
    FOverlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    Ask();
  }
  // The last Ask leaves a read pending that points into this object, so it is cancelled before the
  // handles close. CancelIo reaches only requests of the calling thread: destroy the watch on the
  // thread that used it.
  ~TFolderWatch() {
    CancelIo(FDir);
    CloseHandle(FDir);
    CloseHandle(FOverlapped.hEvent);
  }
  // Waits until count files have been made and deleted again; the names made.
  std::vector<std::wstring> WaitMadeAndDeleted(std::size_t count) {
    // Counts deletions because a file's deletion is reported after its creation, so its name is in
    // FMade by then. Each wait lasts up to five seconds; on a timeout the names so far are
    // returned and the caller's size check fails.
    while (FDeleted < count && WaitForSingleObject(FOverlapped.hEvent, 5000) == WAIT_OBJECT_0) {
      DWORD size = 0;
      // A size of zero means that the changes did not fit the buffer and their details are lost.
      if (!GetOverlappedResult(FDir, &FOverlapped, &size, FALSE) || size == 0) break;
      for (const char* at = FBuffer;;) {
        const auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(at);
        // The name has no terminator and its length is in bytes: 24 bytes are 12 characters.
        const std::wstring name(change->FileName, change->FileNameLength / sizeof(wchar_t));
        if (change->Action == FILE_ACTION_ADDED) FMade.push_back(name);
        if (change->Action == FILE_ACTION_REMOVED) ++FDeleted;
        if (change->NextEntryOffset == 0) break;
        // The offset counts bytes from the current record, not from the start of the buffer; zero
        // marks the last record.
        at += change->NextEntryOffset;
      }
      Ask();
    }
    return FMade;
  }

 private:
  void Ask() {
    // The event is manual-reset: without this the next wait would return at once for the read
    // already handled.
    ResetEvent(FOverlapped.hEvent);
    ReadDirectoryChangesW(FDir, FBuffer, sizeof FBuffer, FALSE, FILE_NOTIFY_CHANGE_FILE_NAME, nullptr,
                          &FOverlapped, nullptr);
  }

  HANDLE FDir;
  OVERLAPPED FOverlapped{};
  // ReadDirectoryChangesW requires a DWORD-aligned buffer.
  alignas(DWORD) char FBuffer[4096];
  std::vector<std::wstring> FMade;
  std::size_t FDeleted = 0;
};

TEST_F(WinOSUtilFolder, WritableFolderIsTrueAndKeepsNoFile) {
  TFolderWatch watch(FDir);
  EXPECT_TRUE(FUtil.IsDirectoryWritable(Narrow(FDir)));
  // The same folder with a trailing backslash must work too. Each of the two calls makes one file,
  // hence the two names expected below.
  EXPECT_TRUE(FUtil.IsDirectoryWritable(Narrow(FDir + L"\\")));
  EXPECT_TRUE(Entries().empty());
  // Its file has the form of the program's temporary files, named after the executable, so
  // that the start-up clean-up removes it should a kill come before the deletion.
  const std::vector<std::wstring> made = watch.WaitMadeAndDeleted(2);
  ASSERT_EQ(made.size(), 2u);
  for (const std::wstring& name : made)
    EXPECT_TRUE(IsTemporaryNameOf(Narrow(name), FileNameOf(ExecutablePath()))) << Narrow(name);
}

TEST_F(WinOSUtilFolder, MissingFolderIsFalse) {
  EXPECT_FALSE(FUtil.IsDirectoryWritable(Narrow(FDir + L"\\missing")));
  // The check must not create the missing folder.
  EXPECT_TRUE(Entries().empty());
}

TEST_F(WinOSUtilFolder, ReadOnlyFolderIsFalse) {
  // Wine ignores the read-only attribute of folders and the tests may run as root, so
  // the read-only folder is one where no user can create files.
  const wchar_t kReadOnly[] = L"Z:\\proc";
  // The path exists only where Z: maps to a Unix root, as under Wine; elsewhere the test is
  // skipped.
  if (GetFileAttributesW(kReadOnly) == INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "no Z:\\proc here";
  EXPECT_FALSE(FUtil.IsDirectoryWritable(Narrow(kReadOnly)));
}

TEST(WinOSUtil, GetOSUtilReturnsOneObject) {
  TOSUtil& first = GetOSUtil();
  EXPECT_EQ(&first, &GetOSUtil());
  EXPECT_NE(dynamic_cast<TPlatformOSUtil*>(&first), nullptr);
}

TEST(WinOSUtil, ExpandEnvironmentVars) {
  SetEnvironmentVariableW(L"TINTWELL_TEST_VAR", L"f\u00E4rg");
  // 600 characters exceed MAX_PATH (260), so a fixed buffer of that size would not hold the
  // result.
  const std::string longValue(600, 'x');
  SetEnvironmentVariableW(L"TINTWELL_TEST_LONG", Widen(longValue).c_str());
  struct TCase {
    const char* name;
    std::string input, expected;
  };
  const TCase cases[] = {
      {"known variable", "%TINTWELL_TEST_VAR%\\x", "f\xC3\xA4rg\\x"},
      {"unknown variable stays", "%TINTWELL_NO_SUCH_VAR%", "%TINTWELL_NO_SUCH_VAR%"},
      {"no variable", "plain", "plain"},
      {"empty", "", ""},
      {"longer than a path", "<%TINTWELL_TEST_LONG%>", "<" + longValue + ">"},
  };
  TPlatformOSUtil util;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(util.ExpandEnvironmentVars(c.input), c.expected);
  }
  // A null value deletes the variable from the environment of this process, which later tests
  // share.
  SetEnvironmentVariableW(L"TINTWELL_TEST_VAR", nullptr);
  SetEnvironmentVariableW(L"TINTWELL_TEST_LONG", nullptr);
}

TEST(WinOSUtil, GetFileTimesOfAFileAndOfNone) {
  wchar_t temp[MAX_PATH + 1] = {}, name[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  ASSERT_NE(GetTempFileNameW(temp, L"tw", 0, name), 0u);
  // GetTempFileNameW has already created the file, empty; this reopens it to write five bytes.
  // Closing it comes before the query because share mode 0 keeps others from opening it.
  HANDLE file = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, "12345", 5, &written, nullptr);
  CloseHandle(file);

  SYSTEMTIME now{};
  // Local time, so the comparison also shows that GetFileTimes does not answer in UTC.
  GetLocalTime(&now);
  const TDateTime expected = DateTimeFromParts(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                                               now.wSecond, now.wMilliseconds);
  TPlatformOSUtil util;
  TDateTime created = -1, modified = -1;
  std::int64_t size = -1;
  ASSERT_TRUE(util.GetFileTimes(Narrow(name), created, modified, size));
  // Deleted before the checks, and its name then serves as the missing file below.
  DeleteFileW(name);
  EXPECT_EQ(size, 5);
  // A TDateTime counts days, and a day has 1440 minutes.
  const double oneMinute = 1.0 / 1440;
  EXPECT_NEAR(created, expected, oneMinute);
  EXPECT_NEAR(modified, expected, oneMinute);

  // A failed query must leave the caller's variables as they were; the 7s make a change visible.
  created = modified = 7;
  size = 7;
  EXPECT_FALSE(util.GetFileTimes(Narrow(name), created, modified, size));
  EXPECT_EQ(created, 7);
  EXPECT_EQ(modified, 7);
  EXPECT_EQ(size, 7);
}

TEST(WinOSUtil, DiskAndMemoryQueries) {
  TPlatformOSUtil util;
  std::uint64_t freeBytes = 1, totalBytes = 1;
  ASSERT_TRUE(util.GetDiskSpace("C:\\", freeBytes, totalBytes));
  EXPECT_GT(totalBytes, 0u);
  EXPECT_LE(freeBytes, totalBytes);
  freeBytes = totalBytes = 3;
  EXPECT_FALSE(util.GetDiskSpace("Q:\\no\\such\\folder", freeBytes, totalBytes));
  EXPECT_EQ(freeBytes, 3u);
  EXPECT_EQ(totalBytes, 3u);

  std::uint64_t avail = 0, total = 0;
  ASSERT_TRUE(util.GetMemoryStatus(avail, total));
  EXPECT_GT(total, 0u);
  EXPECT_LE(avail, total);
}

TEST(WinOSUtil, NamesAndFolders) {
  TPlatformOSUtil util;
  EXPECT_FALSE(util.GetUserName().empty());
  for (const std::string& dir : {util.GetUserAppDataDir(), util.GetCommonAppDataDir()}) {
    SCOPED_TRACE(dir);
    ASSERT_FALSE(dir.empty());
    // Without a trailing backslash, callers can append "\\name" directly.
    EXPECT_NE(dir.back(), '\\');
    const DWORD attributes = GetFileAttributesW(Widen(dir).c_str());
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
  }
  const int day = util.GetFirstDayOfWeek();
  EXPECT_GE(day, 1);
  EXPECT_LE(day, 7);
  const TOSUtil::TSize icon = util.GetSmallIconSize();
  EXPECT_GT(icon.Width, 0);
  EXPECT_GT(icon.Height, 0);
}

TEST(WinOSUtil, DarkColorSchemeFollowsTheWindowColour) {
  TPlatformOSUtil util;
  // The expected answer comes from the current window colour, so the test holds on light and dark
  // desktops alike.
  EXPECT_EQ(util.IsDarkColorScheme(), IsDarkColor(GetSysColor(COLOR_WINDOW)));
}

}  // namespace
