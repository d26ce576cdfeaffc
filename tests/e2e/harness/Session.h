// The shared session of the Wine tests (display, prefix, server) as the setup test wrote it
// down, and the paths of the programs under test.
#pragma once

#include <map>
#include <string>
#include <vector>

class TSession {
 public:
  // Loads the session file once and puts its variables into this process's environment, so
  // that every child (Wine, xdotool, ImageMagick) runs on the session's display and prefix.
  static const TSession& Get();

  const std::string& Value(const std::string& key) const;
  const std::string& Display() const { return Value("DISPLAY"); }
  const std::string& WineLoader() const { return Value("WINELOADER"); }
  const std::string& WorkDir() const { return Value("E2E_WORK_DIR"); }
  const std::string& DriverExe() const { return FDriverExe; }
  const std::string& ProgramExe() const { return FProgramExe; }

  // A new empty folder under the session's work folder.
  std::string NewFolder(const std::string& prefix) const;
  // argv that runs a Windows program in the session's prefix.
  std::vector<std::string> WineCommand(const std::string& exe,
                                       const std::vector<std::string>& args = {}) const;

 private:
  TSession();
  std::map<std::string, std::string> FValues;
  std::string FDriverExe;
  std::string FProgramExe;
};
