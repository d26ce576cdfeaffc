// The settings file on Windows: a path outside the ANSI code page, and a file that another
// program holds open without sharing, which must not be replaced by defaults at exit.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/model/Settings.h"
#include "toolkit/WinString.h"

namespace {

// Each test gets an empty folder and the settings path in it; no settings file exists until the
// test writes one.
class SettingsWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder = std::filesystem::temp_directory_path() / L"tintwell-settings Gr\u00FCn \u2713";
    // A run that was cut short never reached TearDown, so its leftovers are cleared first.
    std::filesystem::remove_all(FFolder);
    std::filesystem::create_directories(FFolder);
    FPath = SettingsPath(Narrow((FFolder / L"Tintwell \u00E9.exe").wstring()));
  }
  void TearDown() override { std::filesystem::remove_all(FFolder); }
  // Binary mode keeps each \r\n as it is on disk. A file that can't be opened reads as an empty
  // string.
  std::string Bytes() const {
    std::ifstream in(std::filesystem::path(Widen(FPath)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path FFolder;
  std::string FPath;  // as the program holds it: UTF-8
};

}  // namespace

TEST_F(SettingsWinTest, RoundTripsThroughNonAsciiPath) {
  EXPECT_EQ(std::filesystem::path(Widen(FPath)).filename().wstring(), L"Tintwell \u00E9.ini");
  TSettings settings;
  settings.ZoomState = 3;
  settings.Language = "German";
  ASSERT_TRUE(SaveSettingsFile(FPath, settings));
  const TSettingsLoad load = LoadSettingsFile(FPath);
  EXPECT_TRUE(load.FileRead);
  EXPECT_EQ(load.Settings.ZoomState, 3);
  EXPECT_EQ(load.Settings.Language, "German");
}

TEST_F(SettingsWinTest, FileHeldWithoutSharingIsNeitherReadNorReplaced) {
  const std::string original = "[Main]\r\nZoomState=2\r\nMine=1\r\n";
  // The stream is a temporary, closed at the end of this statement; still open, it would make the
  // unshared open below fail.
  std::ofstream(std::filesystem::path(Widen(FPath)), std::ios::binary) << original;
  // Share mode 0 makes every other open of the file fail until the handle is closed.
  HANDLE held = CreateFileW(Widen(FPath).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  const TSettingsLoad load = LoadSettingsFile(FPath);
  EXPECT_FALSE(load.FileRead);
  // The file says 2, so 1 can only be the default and not a value read from it.
  EXPECT_EQ(load.Settings.ZoomState, 1);
  EXPECT_FALSE(SaveSettingsFile(FPath, load.Settings));

  // Must come before Bytes(), which could not open the file while it is held, and before TearDown
  // deletes the folder.
  CloseHandle(held);
  EXPECT_EQ(Bytes(), original);
}
