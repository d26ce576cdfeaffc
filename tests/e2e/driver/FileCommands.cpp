// Holding a file open the way another program can: without sharing, so that nobody else
// can open it while it is held.
#include <windows.h>

#include <string>

#include "DriverCommand.h"
#include "DriverText.h"
#include "toolkit/WinString.h"

namespace {

// Prints "held=1" once the file is open, holds it until a line or the end of the input
// arrives, then closes it and prints "released=1".
void HoldFileCommand(const TArgs& args, const TLineSink& out) {
  HANDLE file = CreateFileW(Widen(args[0]).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    throw TDriverError("CreateFile failed: " + std::to_string(GetLastError()));
  out(Field("held", 1));
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  char c = 0;
  DWORD got = 0;
  while (ReadFile(in, &c, 1, &got, nullptr) && got == 1 && c != '\n') {
  }
  CloseHandle(file);
  out(Field("released", 1));
}

constexpr TCommand kCommands[] = {
    {"hold-file", 1, 1, "PATH  (no sharing, until a line on stdin)", HoldFileCommand},
};

}  // namespace

std::span<const TCommand> FileCommands() { return kCommands; }
