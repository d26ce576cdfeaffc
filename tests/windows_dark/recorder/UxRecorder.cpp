// A stand-in for uxtheme's four dark-mode exports: each call is recorded with its
// arguments, one line per call, for the dark-mode tests to read back.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {
std::string Calls;

void Record(const char* format, ...) {
  char line[128];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  Calls += line;
  Calls += '\n';
}
}  // namespace

extern "C" {
BOOL WINAPI RecorderAllowDarkWindow(HWND window, BOOL allow) {
  Record("133 %p %d", static_cast<void*>(window), allow);
  return TRUE;
}

void WINAPI RecorderRefreshColorPolicy() { Record("104"); }

int WINAPI RecorderAppMode(int value) {
  Record("135 %d", value);
  return 0;
}

void WINAPI RecorderFlushMenuThemes() { Record("136"); }

// Named exports for the tests: the calls so far, and a fresh start.
const char* WINAPI RecordedCalls() { return Calls.c_str(); }
void WINAPI ClearRecordedCalls() { Calls.clear(); }
}
