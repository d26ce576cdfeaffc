// twdriver_hook.dll: loaded into another program's process by a WH_CALLWNDPROC hook of the
// driver; answers the driver's query message there, where the program's menus can be read.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "DriverCommand.h"
#include "DriverText.h"
#include "MenuReader.h"

namespace {

// An error is returned as text with the prefix "error: ", which the driver turns back into an
// exception. A menu without items gives an empty text.
std::string Answer(HWND window, const std::string& request) {
  std::vector<std::string> words = SplitWords(request);
  if (words.empty() || words[0] != "menu") return "error: unknown request";
  std::vector<int> path;
  for (size_t i = 1; i < words.size(); ++i) path.push_back(static_cast<int>(ParseNumber(words[i])));
  std::string text;
  for (const std::string& line : DescribeMenu(window, path)) text += line + "\n";
  return text;
}

// Runs inside the other program, so exceptions from reading the menu are caught here and sent back
// as text instead of reaching that program.
void Serve(HWND window, DWORD driverProcessId) {
  HANDLE mapping =
      OpenFileMappingW(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, HookBufferName(driverProcessId).c_str());
  if (!mapping) return;
  if (auto* buffer =
          static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, kHookBufferSize))) {
    // The bounded length keeps the read inside the buffer even without a terminator.
    std::string request(buffer, strnlen(buffer, kHookBufferSize));
    std::string answer;
    try {
      answer = Answer(window, request);
    } catch (const std::exception& error) {
      answer = std::string("error: ") + error.what();
    }
    // A text of exactly the buffer's size is already too long, as the terminator needs one byte.
    if (answer.size() >= kHookBufferSize) answer = "error: answer too long";
    std::memcpy(buffer, answer.c_str(), answer.size() + 1);
    UnmapViewOfFile(buffer);
  }
  CloseHandle(mapping);
}

}  // namespace

// Called before the window procedure gets the message, so the answer is in shared memory by the
// time the driver's send returns. The plain C name is what the driver looks up with
// GetProcAddress.
extern "C" __declspec(dllexport) LRESULT CALLBACK TwDriverHook(int code, WPARAM wParam, LPARAM lParam) {
  static const UINT query = RegisterWindowMessageW(kHookQueryMessage);
  if (code == HC_ACTION) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent->message == query) Serve(sent->hwnd, static_cast<DWORD>(sent->wParam));
  }
  // Messages are passed on in every case, so other hooks still see them.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
