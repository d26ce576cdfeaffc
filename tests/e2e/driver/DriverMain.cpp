// twdriver: reads what a user sees of other programs' windows and acts on them.
//   twdriver COMMAND ARGS...   runs one command; results on stdout, exit code 0 or 1
//   twdriver serve             runs commands read line by line from stdin, each answered
//                              by its result lines ("| " + fields) and "ok" or "error: ..."
// Starting a Wine process costs a good part of a second, hence the serving mode.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>
#include <vector>

#include "DriverCommand.h"
#include "DriverText.h"
#include "toolkit/WinString.h"

namespace {

void WriteOut(const std::string& text) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD written = 0;
  WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::vector<TCommand> AllCommands() {
  std::vector<TCommand> all;
  for (auto part : {WindowCommands(), ControlCommands(), ScreenCommands(), ClipboardCommands(),
                    HotkeyCommands(), FileCommands(), TimingCommands()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

void Usage() {
  std::string text = "usage: twdriver COMMAND ARGS... | twdriver serve\n";
  for (const TCommand& command : AllCommands())
    text += std::string("  ") + command.Name + " " + command.Usage + "\n";
  WriteOut(text);
}

// Runs one command; returns an empty string or the error text.
std::string RunCommand(const TArgs& words, const TLineSink& out) {
  if (words.empty()) return "no command";
  for (const TCommand& command : AllCommands()) {
    if (words[0] != command.Name) continue;
    int count = static_cast<int>(words.size()) - 1;
    if (count < command.MinArgs || count > command.MaxArgs)
      return std::string("usage: ") + command.Name + " " + command.Usage;
    try {
      command.Run(TArgs(words.begin() + 1, words.end()), out);
      return {};
    } catch (const std::exception& error) {
      return error.what();
    }
  }
  return "unknown command: " + words[0];
}

int Serve() {
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  std::string pending;
  char buffer[4096];
  TLineSink out = [](const std::string& line) { WriteOut("| " + line + "\n"); };
  WriteOut("ready\n");
  for (;;) {
    size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      TArgs words = SplitWords(line);
      if (words.empty()) continue;
      if (words[0] == "quit") return 0;
      std::string error = RunCommand(words, out);
      WriteOut(error.empty() ? "ok\n" : "error: " + error + "\n");
    }
    DWORD got = 0;
    if (!ReadFile(in, buffer, sizeof buffer, &got, nullptr) || got == 0) return 0;
    pending.append(buffer, got);
  }
}

}  // namespace

int wmain() {
  int count = 0;
  LPWSTR* wideArgs = CommandLineToArgvW(GetCommandLineW(), &count);
  TArgs words;
  for (int i = 1; i < count; ++i) words.push_back(Narrow(wideArgs[i]));
  LocalFree(wideArgs);

  if (words.empty() || words[0] == "help") {
    Usage();
    return words.empty() ? 1 : 0;
  }
  if (words[0] == "serve") return Serve();
  std::string error = RunCommand(words, [](const std::string& line) { WriteOut(line + "\n"); });
  if (error.empty()) return 0;
  HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  std::string text = "twdriver: " + error + "\n";
  DWORD written = 0;
  WriteFile(err, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  return 1;
}
