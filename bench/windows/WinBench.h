// Timed runs of the program's Windows code under Wine, each printing its figures. A file
// registers its run with a TWinBench object; the bench program runs them all by name.
#pragma once

#include <windows.h>

double BenchSeconds();

class TWinBench {
 public:
  TWinBench(const char* name, void (*run)());
};
