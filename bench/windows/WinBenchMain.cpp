// Runs every registered timed run, in the order of their names.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "WinBench.h"

namespace {

// Gathers the runs that TWinBench constructors register and calls them one after another.
// Registration happens during static initialisation, in no fixed order across files, so the list
// is a local static, created on first use. Sorting then makes the output order stable.
std::vector<std::pair<std::string, void (*)()>>& Runs() {
  static std::vector<std::pair<std::string, void (*)()>> runs;
  return runs;
}

}  // namespace

TWinBench::TWinBench(const char* name, void (*run)()) { Runs().emplace_back(name, run); }

double BenchSeconds() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / frequency;
}

int main() {
  std::sort(Runs().begin(), Runs().end());
  for (const auto& [name, run] : Runs()) {
    std::printf("-- %s\n", name.c_str());
    // Flushed so the heading is out even if the run crashes.
    std::fflush(stdout);
    run();
    std::fflush(stdout);
  }
  return 0;
}
