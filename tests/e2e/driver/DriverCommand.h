// A driver command: a name, its argument count and the function that runs it.
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class TDriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lines go out at once, so a long-running command (a held hotkey, a colour window) can say
// that it is ready while it keeps running.
using TLineSink = std::function<void(const std::string& line)>;
using TArgs = std::vector<std::string>;

struct TCommand {
  const char* Name;
  int MinArgs;
  int MaxArgs;
  const char* Usage;
  void (*Run)(const TArgs& args, const TLineSink& out);
};

std::span<const TCommand> WindowCommands();
std::span<const TCommand> ControlCommands();
std::span<const TCommand> ScreenCommands();
std::span<const TCommand> ClipboardCommands();
std::span<const TCommand> HotkeyCommands();
std::span<const TCommand> FileCommands();
std::span<const TCommand> TimingCommands();
