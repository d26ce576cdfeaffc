// Runs a piece of a test in a child process, where a resource limit (address space, file
// size) can be set without touching the test program itself.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <string>

// The child's exit code: body's result, 100 when it raised (its message goes to stderr),
// 101 when it was killed by a signal, 102 when the fork failed.
inline int RunInChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return 102;
  if (pid == 0) {
    int code = 100;
    try {
      code = body();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "child raised: %s\n", error.what());
    } catch (...) {
      std::fprintf(stderr, "child raised\n");
    }
    std::fflush(nullptr);
    _exit(code);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

// The process's address space in bytes, as the kernel counts it against RLIMIT_AS.
inline std::size_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Limits the calling process's address space to what it uses now plus extra bytes.
inline void LimitAddressSpace(std::size_t extra) {
  const rlim_t limit = AddressSpaceInUse() + extra;
  const rlimit value{limit, limit};
  setrlimit(RLIMIT_AS, &value);
}

// Limits the size of the files the calling process writes; a write beyond it then fails
// with EFBIG instead of ending the process.
inline void LimitFileSize(std::size_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit value{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &value);
}
