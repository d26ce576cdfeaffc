// Holding a global hotkey, so that a program that wants the same one meets a conflict.
#include <windows.h>

#include <string>

#include "DriverCommand.h"
#include "DriverText.h"

namespace {

// "alt+ctrl", "shift", "win", "none" or a MOD_ number.
UINT ParseModifiers(const std::string& word) {
  if (word.empty() || (word[0] >= '0' && word[0] <= '9')) return static_cast<UINT>(ParseNumber(word));
  UINT modifiers = 0;
  size_t start = 0;
  while (start <= word.size()) {
    size_t end = word.find('+', start);
    std::string part = word.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "alt")
      modifiers |= MOD_ALT;
    else if (part == "ctrl")
      modifiers |= MOD_CONTROL;
    else if (part == "shift")
      modifiers |= MOD_SHIFT;
    else if (part == "win")
      modifiers |= MOD_WIN;
    else if (part != "none")
      throw TDriverError("unknown modifier: " + part);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return modifiers;
}

// A letter or digit stands for its own virtual key; anything else is a number.
UINT ParseKey(const std::string& word) {
  if (word.size() == 1 && ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= '0' && word[0] <= '9')))
    return static_cast<UINT>(word[0]);
  if (word.size() == 1 && word[0] >= 'a' && word[0] <= 'z') return static_cast<UINT>(word[0] - 'a' + 'A');
  return static_cast<UINT>(ParseNumber(word));
}

// Prints "registered=1" (or "registered=0 error=N" and fails), then one "hotkey=N" line per
// press, until SECONDS have passed or the process is killed.
void HoldHotkeyCommand(const TArgs& args, const TLineSink& out) {
  UINT modifiers = ParseModifiers(args[0]) | MOD_NOREPEAT;
  UINT key = ParseKey(args[1]);
  DWORD durationMs = static_cast<DWORD>(ParseNumber(args[2]) * 1000);
  if (!RegisterHotKey(nullptr, 1, modifiers, key)) {
    DWORD error = GetLastError();
    out(Join({Field("registered", 0), Field("error", error)}));
    throw TDriverError("RegisterHotKey failed: " + std::to_string(error));
  }
  out(Field("registered", 1));
  DWORD start = GetTickCount();
  int presses = 0;
  for (;;) {
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= durationMs) break;
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, durationMs - elapsed, QS_ALLINPUT) != WAIT_OBJECT_0)
      continue;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
      if (message.message == WM_HOTKEY) out(Field("hotkey", ++presses));
  }
  UnregisterHotKey(nullptr, 1);
}

constexpr TCommand kCommands[] = {
    {"hold-hotkey", 3, 3, "MODS KEY SECONDS  (MODS alt+ctrl+shift+win; KEY letter or VK)", HoldHotkeyCommand},
};

}  // namespace

std::span<const TCommand> HotkeyCommands() { return kCommands; }
