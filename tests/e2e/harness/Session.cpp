/*
 * Loads the session file into a map, exports the display and Wine variables, and puts Wine's
 * folder first on PATH. The constructor does all this on the first Get, which must therefore come
 * before any child that relies on those variables.
 */
#include "harness/Session.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace {

// A variable that is set but empty counts as not set.
std::string FromEnvironment(const char* name, const char* fallback) {
  const char* value = getenv(name);
  return value && *value ? value : fallback;
}

}  // namespace

const TSession& TSession::Get() {
  // Built once; if the constructor throws, the next Get tries again.
  static const TSession session;
  return session;
}

TSession::TSession()
    : FDriverExe(FromEnvironment("TINTWELL_E2E_DRIVER", TINTWELL_E2E_DRIVER)),
      FProgramExe(FromEnvironment("TINTWELL_E2E_PROGRAM", TINTWELL_E2E_PROGRAM)) {
  std::string path = FromEnvironment("TINTWELL_E2E_SESSION", TINTWELL_E2E_SESSION);
  std::ifstream file(path);
  if (!file) throw std::runtime_error("no session file " + path + ": run the e2e setup test first");
  std::string line;
  while (std::getline(file, line)) {
    // Splits at the first equals sign, so a value may contain more of them: A=b=c stores b=c under
    // A.
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    FValues[line.substr(0, equals)] = line.substr(equals + 1);
  }
  for (const char* key :
       {"DISPLAY", "WINEPREFIX", "WINEARCH", "WINEDEBUG", "WINEDLLOVERRIDES", "WINELOADER"}) {
    // Value throws for a missing key, so the file must name all six.
    setenv(key, Value(key).c_str(), 1);
  }
  std::string wineDir = WineLoader().substr(0, WineLoader().rfind('/'));
  setenv("PATH", (wineDir + ":" + FromEnvironment("PATH", "/usr/bin:/bin")).c_str(), 1);
}

const std::string& TSession::Value(const std::string& key) const {
  auto found = FValues.find(key);
  if (found == FValues.end()) throw std::runtime_error("the session file has no " + key);
  return found->second;
}

std::string TSession::NewFolder(const std::string& prefix) const {
  std::string pattern = WorkDir() + "/" + prefix + "-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder under " + WorkDir());
  return pattern;
}

std::vector<std::string> TSession::WineCommand(const std::string& exe,
                                               const std::vector<std::string>& args) const {
  std::vector<std::string> argv{WineLoader(), exe};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}
