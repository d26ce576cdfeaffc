// Shared steps of the measuring tests: a process's CPU time and memory as Linux sees them,
// and the file of figures that the test script prints after the run. No figure decides a
// verdict.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// User plus system CPU time of a process and all its threads, in seconds.
inline double ProcessCpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The command name in brackets may hold spaces; the fields after it are plain numbers.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int index = 3; rest >> field; ++index) {
    if (index == 14) utime = std::stoull(field);
    if (index == 15) {
      stime = std::stoull(field);
      break;
    }
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Resident memory of a process in megabytes (VmRSS), 0 when it is gone.
inline double ProcessRssMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

inline double MillisecondsBetween(std::chrono::steady_clock::time_point from,
                                  std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Printed, and appended to the figures that the test script prints after the run.
inline void Report(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::ofstream out(TINTWELL_WINBENCH_FILE, std::ios::app);
  out << line << "\n";
}
