// A child process of the test, stopped by its own id when the object goes (on failure too).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct TProcessOptions {
  std::string OutputFile;  // stdout and stderr go here; empty: /dev/null
  bool Pipes = false;      // stdin and stdout are pipes to the test (Write, ReadLine)
};

class TProcess {
 public:
  TProcess(const std::vector<std::string>& argv, const TProcessOptions& options = {});
  ~TProcess();
  TProcess(const TProcess&) = delete;
  TProcess& operator=(const TProcess&) = delete;

  pid_t Pid() const { return FPid; }
  bool Running();
  // The exit code (128 + signal after a signal), or nothing when the deadline passes first.
  std::optional<int> Wait(std::chrono::milliseconds timeout);
  void Kill();

  void Write(const std::string& text);
  // One line without its end (CR LF or LF); nothing at the deadline or at the end of output.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);

 private:
  pid_t FPid = -1;
  std::optional<int> FExitCode;
  int FInput = -1;
  int FOutput = -1;
  std::string FPending;
};

struct TRunResult {
  int ExitCode;
  std::string Output;  // stdout and stderr
};

// Runs a command to its end; throws when it outlives the timeout (it is killed then).
TRunResult RunCommand(const std::vector<std::string>& argv,
                      std::chrono::milliseconds timeout = std::chrono::seconds(30));
