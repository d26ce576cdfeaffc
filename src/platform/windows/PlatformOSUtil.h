// The operating-system services on Windows.
#pragma once

#include <windows.h>

#include "platform/OSUtil.h"

// Has no fields of its own: answers are fetched from Windows at each call, so a changed theme or
// folder shows up the next time someone asks. GetOSUtil creates the shared instance.
class TPlatformOSUtil : public TOSUtil {
 public:
  bool IsSystemDarkMode() override;
  bool IsUserAdmin() override;
  std::string GetUserName() override;
  std::string GetComputerName() override;
  // The roaming application-data folder, without a trailing separator.
  std::string GetUserAppDataDir() override;
  std::string GetCommonAppDataDir() override;
  TSize GetSmallIconSize() override;
  int GetFirstDayOfWeek() override;
  bool GetDiskSpace(const std::string& path, std::uint64_t& freeBytes, std::uint64_t& totalBytes) override;
  bool IsDirectoryWritable(const std::string& dir) override;
  std::string ExpandEnvironmentVars(const std::string& s) override;
  bool GetFileTimes(const std::string& fileName, TDateTime& created, TDateTime& modified,
                    std::int64_t& size) override;
  bool GetMemoryStatus(std::uint64_t& availPhys, std::uint64_t& totalPhys) override;
  bool ShellOpen(const std::string& fileName) override;
  bool ShowInExplorer(const std::string& fileName) override;
  bool PlaySoundFile(const std::string& fileName) override;
  void RestartApplication() override;

 protected:
  // The base class's IsDarkColorScheme judges this colour, independently of the registry setting
  // that IsSystemDarkMode reads.
  TColor WindowColor() override;
};
