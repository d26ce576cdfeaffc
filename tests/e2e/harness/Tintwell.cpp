/*
 * Gives each object a private folder with a copy of the built exe and runs that copy through the
 * session's Wine command. The constructor prepares the folder, Place adds files to it, and Start
 * or StartUnder then sets FProcess, which Process and WaitExit need. StartAgain leaves FProcess
 * alone and hands its process to the caller, who must end it.
 */
#include "harness/Tintwell.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "harness/Session.h"

namespace fs = std::filesystem;

TTintwell::TTintwell() {
  const TSession& session = TSession::Get();
  if (!fs::exists(session.ProgramExe()))
    throw std::runtime_error("Tintwell.exe is not built: " + session.ProgramExe());
  FFolder = session.NewFolder("tintwell");
  fs::copy_file(session.ProgramExe(), PathOf("Tintwell.exe"));
}

TTintwell::~TTintwell() { FProcess.reset(); }

void TTintwell::Place(const std::string& name, const std::string& content) {
  std::ofstream file(PathOf(name), std::ios::binary);
  file << content;
  // A failed open shows here too, because writing to an unopened stream leaves it failed.
  if (!file) throw std::runtime_error("cannot write " + PathOf(name));
}

std::optional<std::string> TTintwell::ReadFile(const std::string& name) const {
  std::ifstream file(PathOf(name), std::ios::binary);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  // An empty file gives an empty string, which callers can tell from nullopt for a file that
  // cannot be opened.
  return text.str();
}

std::vector<std::string> TTintwell::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(FFolder)) names.push_back(entry.path().filename().string());
  // directory_iterator promises no order. The names include Tintwell.exe itself.
  std::sort(names.begin(), names.end());
  return names;
}

void TTintwell::Start(const std::vector<std::string>& args) {
  // FProcess stays set after the program exits, so a second run of this copy has to go through
  // StartAgain.
  if (FProcess) throw std::runtime_error("this copy was started already");
  const TSession& session = TSession::Get();
  // Outside the program's folder, so the log is not one of its files.
  TProcessOptions options;
  options.OutputFile = FFolder + ".log";
  FProcess = std::make_unique<TProcess>(session.WineCommand(PathOf("Tintwell.exe"), args), options);
}

void TTintwell::StartUnder(const std::vector<std::string>& launcher) {
  if (FProcess) throw std::runtime_error("this copy was started already");
  std::vector<std::string> argv = launcher;
  for (const std::string& word : TSession::Get().WineCommand(PathOf("Tintwell.exe"))) argv.push_back(word);
  TProcessOptions options;
  options.OutputFile = FFolder + ".log";
  // The child is the launcher, so WaitExit reports the launcher's exit code.
  FProcess = std::make_unique<TProcess>(argv, options);
}

std::unique_ptr<TProcess> TTintwell::StartAgain(const std::vector<std::string>& args) {
  TProcessOptions options;
  options.OutputFile = FFolder + ".again.log";
  return std::make_unique<TProcess>(TSession::Get().WineCommand(PathOf("Tintwell.exe"), args), options);
}

TProcess& TTintwell::Process() {
  if (!FProcess) throw std::runtime_error("Tintwell was not started");
  return *FProcess;
}

std::optional<int> TTintwell::WaitExit(std::chrono::milliseconds timeout) { return Process().Wait(timeout); }

TWindowInfo TTintwell::WaitMainWindow(TDriver& driver, std::chrono::milliseconds timeout) {
  return driver.WaitVisibleWindow(kWindowClass, kTitle, timeout);
}
