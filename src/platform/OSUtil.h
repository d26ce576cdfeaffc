// Questions about the operating system and a few shell actions, behind one process-wide
// object. The program itself asks only for the dark theme setting and for writable folders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "colour/ColorConv.h"

// The system headers turn these two names into macros; the operations keep their names.
#ifdef GetUserName
#undef GetUserName
#endif
#ifdef GetComputerName
#undef GetComputerName
#endif

// Days since 1899-12-30, the time of day as the fraction.
using TDateTime = double;

class TOSUtil {
 public:
  struct TSize {
    int Width = 0, Height = 0;
  };

  TOSUtil() = default;
  virtual ~TOSUtil() = default;
  TOSUtil(const TOSUtil&) = delete;
  TOSUtil& operator=(const TOSUtil&) = delete;

  // A failed system call reads as the answer in the comment; the raising cases are
  // named where they occur.
  virtual bool IsSystemDarkMode() = 0;  // false, also for a value that is no number
  virtual bool IsDarkColorScheme();
  virtual bool IsUserAdmin() = 0;                 // false
  virtual std::string GetUserName() = 0;          // ""
  virtual std::string GetComputerName() = 0;      // ""
  virtual std::string GetUserAppDataDir() = 0;    // "", created when missing
  virtual std::string GetCommonAppDataDir() = 0;  // ""
  virtual TSize GetSmallIconSize() = 0;
  virtual int GetFirstDayOfWeek() = 0;  // 1 (Monday) to 7 (Sunday); 1
  virtual bool GetDiskSpace(const std::string& path, std::uint64_t& freeBytes,
                            std::uint64_t& totalBytes) = 0;  // false, outputs untouched
  // Creates and deletes a temporary file in dir; raises the system error when the
  // created file cannot be deleted again.
  virtual bool IsDirectoryWritable(const std::string& dir) = 0;         // false
  virtual std::string ExpandEnvironmentVars(const std::string& s) = 0;  // s
  virtual bool GetFileTimes(const std::string& fileName, TDateTime& created, TDateTime& modified,
                            std::int64_t& size) = 0;  // false, outputs untouched
  virtual bool GetMemoryStatus(std::uint64_t& availPhys,
                               std::uint64_t& totalPhys) = 0;    // false, outputs 0
  virtual bool ShellOpen(const std::string& fileName) = 0;       // false
  virtual bool ShowInExplorer(const std::string& fileName) = 0;  // false
  virtual bool PlaySoundFile(const std::string& fileName) = 0;   // false
  // Starts the executable again and ends this process; raises the system error when
  // the new start fails.
  virtual void RestartApplication() = 0;

 protected:
  // The system colour of window backgrounds as an RGB value.
  virtual TColor WindowColor() = 0;
};

// The one instance, made on first use by the platform module; callers never free it.
TOSUtil& GetOSUtil();
// Module shut-down: frees the instance once the windows are gone.
void DoneOSUtil();

// Relative luminance below one half.
bool IsDarkColor(TColor color);

// The parameter text of a restart: "/restart", then every old parameter except earlier
// restart switches, quoted when it holds a space.
std::string RestartParameters(const std::vector<std::string>& params);

// The date-time value of a calendar date and time of day.
TDateTime DateTimeFromParts(int year, int month, int day, int hour, int minute, int second, int millisecond);
