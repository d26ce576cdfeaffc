// A fresh copy of Tintwell.exe in its own folder (the program keeps its settings and stored
// list beside the exe), started under Wine; stopped when the object goes, on failure too.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/Driver.h"
#include "harness/Process.h"

class TTintwell {
 public:
  static constexpr const char* kWindowClass = "Window";
  static constexpr const char* kTitle = "Tintwell";

  TTintwell();
  ~TTintwell();

  const std::string& Folder() const { return FFolder; }
  std::string PathOf(const std::string& name) const { return FFolder + "/" + name; }
  // Puts a file beside the exe before the start (Tintwell.ini, Tintwell.txt...).
  void Place(const std::string& name, const std::string& content);
  std::optional<std::string> ReadFile(const std::string& name) const;
  // The files in the folder, sorted.
  std::vector<std::string> Files() const;

  void Start(const std::vector<std::string>& args = {});
  // Starts it through another program (a tracer) whose command line goes in front.
  void StartUnder(const std::vector<std::string>& launcher);
  TProcess& Process();
  // One more start of this same copy, beside the same files, while the first may still run
  // or be ending; the caller keeps the process.
  std::unique_ptr<TProcess> StartAgain(const std::vector<std::string>& args = {});
  // The exit code, or nothing when the process still runs at the deadline.
  std::optional<int> WaitExit(std::chrono::milliseconds timeout = std::chrono::seconds(15));

  // The visible main window: class "Window", title "Tintwell", waited for.
  TWindowInfo WaitMainWindow(TDriver& driver, std::chrono::milliseconds timeout = std::chrono::seconds(20));

 private:
  std::string FFolder;
  std::unique_ptr<TProcess> FProcess;
};
