// The settings file beside an executable in a folder whose name is not ASCII.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "toolkit/IniFile.h"
#include "toolkit/WinString.h"

namespace {

TEST(IniFilePathTest, NonAsciiFolder) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  // The name mixes an umlaut with a Chinese character, so a path converted through a Western code
  // page would lose part of it.
  std::filesystem::path dir = std::filesystem::path(temp) / L"Farbw\u00E4hler \u8272";
  std::filesystem::create_directories(dir);
  const std::string fileName = Narrow((dir / L"Tintwell.ini").wstring());
  {
    TIniFile ini(fileName);
    ini.WriteString("Main", "Language", "Deutsch");
    ini.UpdateFile();
  }
  EXPECT_TRUE(std::filesystem::exists(dir / L"Tintwell.ini"));
  // A second object has to get the value from the file, which UpdateFile wrote, and not from the
  // first one's memory.
  TIniFile again(fileName);
  EXPECT_EQ(again.ReadString("Main", "Language", ""), "Deutsch");
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace
