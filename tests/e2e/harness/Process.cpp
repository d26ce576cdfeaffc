/*
 * Starts child processes, talks to them over pipes and collects their exit codes. Wait and Kill
 * share FExitCode: once either has reaped the child it is set, and the process id is not used
 * again, since the system may give it to another process. ReadLine keeps what it has read beyond
 * one line in FPending for the next call. RunCommand builds on the class and gathers output
 * through a temporary file.
 */
#include "harness/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "harness/Wait.h"

extern char** environ;

TProcess::TProcess(const std::vector<std::string>& argv, const TProcessOptions& options) {
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which outlive the spawn call; the list has to end
  // with a null pointer.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  int inPipe[2] = {-1, -1}, outPipe[2] = {-1, -1};
  // O_CLOEXEC keeps these ends out of other children, which could otherwise hold a pipe open and
  // hide the end of output. The copies that dup2 makes as 0 and 1 lack the flag and stay open in
  // the child.
  if (options.Pipes && (pipe2(inPipe, O_CLOEXEC) != 0 || pipe2(outPipe, O_CLOEXEC) != 0)) {
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1]})
      if (fd >= 0) close(fd);
    throw std::runtime_error("pipe failed");
  }

  // Every descriptor of the child is a pipe of ours or a file: a child that stays must not
  // hold the test runner's output open.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string output = options.OutputFile.empty() ? "/dev/null" : options.OutputFile;
  if (options.Pipes) {
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // The actions run in order, so descriptor 1 must already be the file when it is copied to 2.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  int error = posix_spawnp(&FPid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (options.Pipes) {
    // Our copies of the child's ends have to go: while outPipe[1] is open here, reading would not
    // see the end of output.
    close(inPipe[0]);
    close(outPipe[1]);
    FInput = inPipe[1];
    FOutput = outPipe[0];
  }
  if (error != 0) {
    FPid = -1;
    if (FInput >= 0) close(FInput);
    if (FOutput >= 0) close(FOutput);
    FInput = FOutput = -1;
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  }
}

TProcess::~TProcess() {
  Kill();
  if (FInput >= 0) close(FInput);
  if (FOutput >= 0) close(FOutput);
}

bool TProcess::Running() { return !Wait(std::chrono::milliseconds(0)).has_value(); }

// Polls with WNOHANG every 10 ms, as waitpid has no timeout. Once the code is known it is returned
// at once; a child ended by signal 9 gives 128 + 9 = 137.
std::optional<int> TProcess::Wait(std::chrono::milliseconds timeout) {
  if (FExitCode || FPid < 0) return FExitCode;
  auto reap = [this] {
    int status = 0;
    pid_t done = waitpid(FPid, &status, WNOHANG);
    if (done != FPid) return false;
    FExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
  };
  WaitUntil(reap, timeout, std::chrono::milliseconds(10));
  return FExitCode;
}

void TProcess::Kill() {
  if (FPid < 0 || FExitCode) return;
  // SIGKILL cannot be caught, so the blocking waitpid below gets its answer; it is repeated if a
  // signal interrupts it.
  kill(FPid, SIGKILL);
  int status = 0;
  while (waitpid(FPid, &status, 0) < 0 && errno == EINTR) {
  }
  FExitCode = 128 + SIGKILL;
}

void TProcess::Write(const std::string& text) {
  if (FInput < 0) throw std::runtime_error("the process has no input pipe");
  size_t done = 0;
  // A pipe may accept only part of the text, so the loop goes on from what was written.
  while (done < text.size()) {
    ssize_t written = write(FInput, text.data() + done, text.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the process does not read its input");
    }
    done += static_cast<size_t>(written);
  }
}

std::optional<std::string> TProcess::ReadLine(std::chrono::milliseconds timeout) {
  if (FOutput < 0) throw std::runtime_error("the process has no output pipe");
  // Fixed once, so output arriving in small pieces does not extend the wait. If a read brings
  // "ok\r\nrea", "ok" is returned and "rea" stays in FPending.
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    size_t end = FPending.find('\n');
    if (end != std::string::npos) {
      std::string line = FPending.substr(0, end);
      FPending.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd entry{FOutput, POLLIN, 0};
    int ready = poll(&entry, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char buffer[4096];
    ssize_t got = read(FOutput, buffer, sizeof buffer);
    if (got <= 0) return std::nullopt;
    FPending.append(buffer, static_cast<size_t>(got));
  }
}

TRunResult RunCommand(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) {
  char path[] = "/tmp/tintwell-e2e-run-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  close(fd);
  std::optional<int> code;
  {
    // Leaving this block destroys the process, and so kills it after a timeout, before its output
    // is read.
    TProcess process(argv, {path, false});
    code = process.Wait(timeout);
  }
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  // Comes before the throw, so the file is removed after a timeout too.
  unlink(path);
  if (!code) throw std::runtime_error("timed out: " + argv[0] + (argv.size() > 1 ? " " + argv[1] : ""));
  return {*code, text.str()};
}
