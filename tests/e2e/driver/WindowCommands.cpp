// Finding top-level windows, reading their state and texts, sending them messages, and
// waiting for windows and processes.
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "DriverCommand.h"
#include "DriverText.h"
#include "toolkit/WinString.h"

namespace {

// Longest wait for one sent message, not for a whole command: TextOf sends two, so one InfoLine
// can wait this long twice.
constexpr UINT kSendTimeoutMs = 5000;
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// "*" matches anything.
const wchar_t* Pattern(const std::wstring& text) { return text == L"*" ? nullptr : text.c_str(); }

// GetClassNameW is told the buffer size and ends the name with a null. If the window is gone, the
// zeroed buffer stays as it is and the result is an empty string.
std::string ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return Narrow(name);
}

// GetWindowText does not reach edit and combo texts of another process; WM_GETTEXT does.
std::string TextOf(HWND window) {
  // The length comes first so that the buffer can be sized. A window that does not answer in time
  // yields an empty text, not an error, so listing many windows goes on past a hung one.
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &length))
    return {};
  // One more than the length, for the terminating null that WM_GETTEXT writes and counts in the
  // size it is given.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                      kSendTimeoutMs, &copied);
  // Cuts the text to what was really copied, without the null. For "Hello" the length is 5, the
  // buffer 6 and copied 5. The reported length may exceed the real one, and copied stays 0 when
  // the second message fails, which gives an empty text.
  text.resize(copied);
  return Narrow(text);
}

// Reads the X window id that Wine keeps as a property of the window. GetPropW gives null for a
// window without that property, so the result is then 0.
unsigned long long XWindowOf(HWND window) {
  return reinterpret_cast<uintptr_t>(GetPropW(window, L"__wine_x11_whole_window"));
}

// The one line that describes a window, shared by every command here that reports one.
// ToWindowInfo in the harness looks the fields up by these names, so a renamed field has to change
// there too. Nothing here checks the handle: the rectangles start zeroed, so a window that closes
// meanwhile still gives a line.
std::string InfoLine(HWND window) {
  DWORD pid = 0;
  DWORD tid = GetWindowThreadProcessId(window, &pid);
  RECT frame{}, client{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  // The client rectangle is relative to itself, with left and top at 0, so right and bottom are
  // already its size. Its place on the screen comes from mapping the point (0, 0), which gives cx
  // and cy.
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return Join({Field("hwnd", FormatWindow(window)),
               Field("class", ClassOf(window)),
               Field("text", TextOf(window)),
               Field("pid", pid),
               Field("tid", tid),
               Field("visible", IsWindowVisible(window) ? 1 : 0),
               Field("iconic", IsIconic(window) ? 1 : 0),
               Field("zoomed", IsZoomed(window) ? 1 : 0),
               Field("enabled", IsWindowEnabled(window) ? 1 : 0),
               Field("foreground", GetForegroundWindow() == window ? 1 : 0),
               Field("x", frame.left),
               Field("y", frame.top),
               Field("w", frame.right - frame.left),
               Field("h", frame.bottom - frame.top),
               Field("cx", origin.x),
               Field("cy", origin.y),
               Field("cw", client.right),
               Field("ch", client.bottom),
               Field("id", GetWindowLongPtrW(window, GWLP_ID)),
               Field("parent", FormatWindow(GetAncestor(window, GA_PARENT))),
               Field("owner", FormatWindow(GetWindow(window, GW_OWNER))),
               HexField("style", static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE))),
               HexField("exstyle", static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE))),
               Field("xid", static_cast<long long>(XWindowOf(window)))});
}

// For commands that need an existing window: a stale or mistyped handle ends the command with a
// clear error before any message is sent. The window can still close right after the check, so
// callers test their own results as well.
HWND RequireWindow(const std::string& word) {
  HWND window = ParseWindow(word);
  if (!IsWindow(window)) throw TDriverError("no such window: " + word);
  return window;
}

// Calls condition until it holds or the time is up, and returns whether it held. The condition is
// always tried at least once, even with a timeout of 0.
template <typename TCondition>
bool PollUntil(long long timeoutMs, TCondition condition) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (condition()) return true;
    // The deadline is checked after the condition, so there is always a try at or past the
    // deadline. With a timeout of 50 ms and a quick condition the tries come at about 0, 20, 40
    // and 60 ms, and the last one decides.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

// A search without a match is not an error: the null handle is printed. Pattern returns pointers
// into the two strings, so they must outlive the FindWindowW call.
void FindWindowCommand(const TArgs& args, const TLineSink& out) {
  std::wstring windowClass = Widen(args[0]), title = Widen(args[1]);
  out(Field("hwnd", FormatWindow(FindWindowW(Pattern(windowClass), Pattern(title)))));
}

// Satisfied by a hidden window too, since FindWindowW does not look at visibility. The lambda
// stores the handle in found, so the window reported is the one that ended the wait.
void WaitWindowCommand(const TArgs& args, const TLineSink& out) {
  std::wstring windowClass = Widen(args[0]), title = Widen(args[1]);
  HWND found = nullptr;
  if (!PollUntil(ParseNumber(args[2]), [&] {
        found = FindWindowW(Pattern(windowClass), Pattern(title));
        return found != nullptr;
      }))
    throw TDriverError("timeout waiting for window");
  out(Field("hwnd", FormatWindow(found)));
}

void WaitGoneCommand(const TArgs& args, const TLineSink&) {
  // Parsed without RequireWindow, because a window that is already gone is the success case here.
  HWND window = ParseWindow(args[0]);
  if (!PollUntil(ParseNumber(args[1]), [&] { return !IsWindow(window); }))
    throw TDriverError("timeout waiting for the window to go");
}

// Carries the patterns into the enumeration callback and the matches out of it, through the single
// LPARAM. EnumWindows returns only when the enumeration is over, so the filter can live on the
// caller's stack.
struct TEnumFilter {
  std::wstring Class, Title;
  std::vector<HWND> Found;
};

// Returns TRUE for matches and mismatches alike, since FALSE would end the enumeration and lose
// the windows below.
BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
  auto& filter = *reinterpret_cast<TEnumFilter*>(param);
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  // The class is tested before the title because it costs no message. Only windows of the right
  // class are asked for their text, which can take up to the send timeout.
  if (filter.Class != L"*" && filter.Class != name) return TRUE;
  if (filter.Title != L"*" && Widen(TextOf(window)) != filter.Title) return TRUE;
  filter.Found.push_back(window);
  return TRUE;
}

// Top-level windows in the desktop's order, top first.
void WindowsCommand(const TArgs& args, const TLineSink& out) {
  // Both arguments are optional, and a missing one counts as "*".
  TEnumFilter filter{args.size() > 0 ? Widen(args[0]) : L"*", args.size() > 1 ? Widen(args[1]) : L"*", {}};
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&filter));
  // The windows are described after the enumeration, in the order they were collected, so the
  // callback stays short.
  for (HWND window : filter.Found) out(InfoLine(window));
}

void InfoCommand(const TArgs& args, const TLineSink& out) { out(InfoLine(RequireWindow(args[0]))); }

void TextCommand(const TArgs& args, const TLineSink& out) {
  out(Field("text", TextOf(RequireWindow(args[0]))));
}

void ForegroundCommand(const TArgs&, const TLineSink& out) {
  HWND window = GetForegroundWindow();
  // No window is in the foreground while activation moves from one to another, for example. The
  // reply then has the hwnd field alone, and a reader must check it before asking for other
  // fields.
  if (window)
    out(InfoLine(window));
  else
    out(Field("hwnd", "0x0"));
}

// The window with the keyboard focus in the thread of the given window.
void FocusCommand(const TArgs& args, const TLineSink& out) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless the size is filled in first.
  info.cbSize = sizeof(info);
  // GetFocus would only see the calling thread's own focus, so the thread that owns the window is
  // asked about instead. hwndFocus is null when that thread has no focused window.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(RequireWindow(args[0]), nullptr), &info))
    throw TDriverError("GetGUIThreadInfo failed: " + std::to_string(GetLastError()));
  out(Field("hwnd", FormatWindow(info.hwndFocus)));
}

// Keeps every window, and returns TRUE so that the enumeration goes on to the last descendant.
BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

// Every descendant, parents before their children.
void ChildrenCommand(const TArgs& args, const TLineSink& out) {
  std::vector<HWND> children;
  EnumChildWindows(RequireWindow(args[0]), CollectChild, reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) out(InfoLine(child));
}

void ChildCommand(const TArgs& args, const TLineSink& out) {
  // GetDlgItem looks at direct children only, unlike find-child, which searches all descendants.
  // When several children share an id, the first one found is returned.
  HWND child = GetDlgItem(RequireWindow(args[0]), static_cast<int>(ParseNumber(args[1])));
  if (!child) throw TDriverError("no child with id " + args[1]);
  out(InfoLine(child));
}

void FindChildCommand(const TArgs& args, const TLineSink& out) {
  std::vector<HWND> children;
  EnumChildWindows(RequireWindow(args[0]), CollectChild, reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) {
    // Class and text are compared exactly, including case, and "*" or a missing text accepts
    // anything. The first match in enumeration order wins, so a parent is reported before a
    // matching child of its own.
    if (args[1] != "*" && ClassOf(child) != args[1]) continue;
    if (args.size() > 2 && args[2] != "*" && TextOf(child) != args[2]) continue;
    out(InfoLine(child));
    return;
  }
  throw TDriverError("no such child");
}

// Pairs the word used on the command line with the message number.
struct TMessageName {
  const char* Name;
  UINT Message;
};

constexpr TMessageName kMessageNames[] = {
    {"WM_CLOSE", WM_CLOSE},     {"WM_COMMAND", WM_COMMAND}, {"WM_SYSCOMMAND", WM_SYSCOMMAND},
    {"WM_KEYDOWN", WM_KEYDOWN}, {"WM_KEYUP", WM_KEYUP},     {"WM_CHAR", WM_CHAR},
    {"WM_SETTEXT", WM_SETTEXT}, {"WM_HOTKEY", WM_HOTKEY},   {"WM_QUIT", WM_QUIT},
};

// A message number, a name above, or WM_USER+N.
UINT ParseMessage(const std::string& word) {
  for (const TMessageName& entry : kMessageNames)
    if (word == entry.Name) return entry.Message;
  // The prefix is 8 characters long, so the number starts at index 8: "WM_USER+5" gives 0x400 + 5
  // = 0x405. Words that are neither a listed name nor have this prefix must be plain numbers.
  if (word.rfind("WM_USER+", 0) == 0) return WM_USER + static_cast<UINT>(ParseNumber(word.substr(8)));
  return static_cast<UINT>(ParseNumber(word));
}

// Succeeds once the message is in the queue, which says nothing about its having been handled. Use
// "send" when the next step depends on the effect.
void PostCommand(const TArgs& args, const TLineSink&) {
  HWND window = RequireWindow(args[0]);
  if (!PostMessageW(window, ParseMessage(args[1]), static_cast<WPARAM>(ParseNumber(args[2])),
                    static_cast<LPARAM>(ParseNumber(args[3]))))
    throw TDriverError("PostMessage failed: " + std::to_string(GetLastError()));
}

// Waits for the window procedure to return and reports its result. A hung window or a wait longer
// than kSendTimeoutMs is an error, so a result of 0 is really the window's answer.
void SendCommand(const TArgs& args, const TLineSink& out) {
  HWND window = RequireWindow(args[0]);
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, ParseMessage(args[1]), static_cast<WPARAM>(ParseNumber(args[2])),
                           static_cast<LPARAM>(ParseNumber(args[3])), SMTO_ABORTIFHUNG, kSendTimeoutMs,
                           &result))
    throw TDriverError("SendMessage failed or timed out: " + std::to_string(GetLastError()));
  out(Field("result", static_cast<long long>(result)));
}

void SendTextCommand(const TArgs& args, const TLineSink& out) {
  HWND window = RequireWindow(args[0]);
  std::wstring text = Widen(args[1]);
  DWORD_PTR result = 0;
  // The pointer is valid in this process only, but the system carries the string of WM_SETTEXT
  // over to the receiving process.
  if (!SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG,
                           kSendTimeoutMs, &result))
    throw TDriverError("WM_SETTEXT failed or timed out");
  out(Field("result", static_cast<long long>(result)));
}

// HWND X Y: moves a top-level window, as a user dragging it does, keeping its size.
void MoveCommand(const TArgs& args, const TLineSink&) {
  // SWP_NOSIZE and SWP_NOZORDER make the null window and the two zeros ignored, and SWP_NOACTIVATE
  // leaves the foreground window as it is.
  if (!SetWindowPos(RequireWindow(args[0]), nullptr, static_cast<int>(ParseNumber(args[1])),
                    static_cast<int>(ParseNumber(args[2])), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
    throw TDriverError("SetWindowPos failed: " + std::to_string(GetLastError()));
}

void ForegroundSetCommand(const TArgs& args, const TLineSink& out) {
  // Windows may refuse to change the foreground window. That is reported as result 0 and not as an
  // error, so the caller has to look at the result.
  out(Field("result", SetForegroundWindow(RequireWindow(args[0])) ? 1 : 0));
}

// A Windows process id (as "info" prints it); exit code once the process has ended.
void WaitExitCommand(const TArgs& args, const TLineSink& out) {
  // SYNCHRONIZE is needed for the wait and the query right for the exit code.
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                               static_cast<DWORD>(ParseNumber(args[0])));
  if (!process) throw TDriverError("no such process: " + args[0]);
  DWORD wait = WaitForSingleObject(process, static_cast<DWORD>(ParseNumber(args[1])));
  DWORD code = 0;
  // Read while the handle is still open, and the handle is closed before the timeout is thrown, so
  // neither way out leaks it. After a timeout the code is only a "still running" value, and the
  // throw keeps it from being printed.
  GetExitCodeProcess(process, &code);
  CloseHandle(process);
  if (wait != WAIT_OBJECT_0) throw TDriverError("timeout waiting for the process to end");
  out(Field("exitcode", code));
}

// PID MS: ends a Windows process (one that an earlier test left behind) and waits for it.
void TerminateCommand(const TArgs& args, const TLineSink&) {
  HANDLE process =
      OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, static_cast<DWORD>(ParseNumber(args[0])));
  if (!process) throw TDriverError("no such process: " + args[0]);
  // TerminateProcess only starts the ending, so the wait below is what makes the process gone when
  // the command returns. The 1 becomes its exit code. If the call is refused, the wait runs out
  // and the command fails.
  TerminateProcess(process, 1);
  DWORD wait = WaitForSingleObject(process, static_cast<DWORD>(ParseNumber(args[1])));
  CloseHandle(process);
  if (wait != WAIT_OBJECT_0) throw TDriverError("the process did not end");
}

// PID: the file of every module loaded in a Windows process.
void ModulesCommand(const TArgs& args, const TLineSink& out) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, static_cast<DWORD>(ParseNumber(args[0])));
  if (snapshot == INVALID_HANDLE_VALUE) throw TDriverError("cannot list the modules of process " + args[0]);
  MODULEENTRY32W module{};
  // Module32FirstW fails unless the size is set, and the loop would then print nothing.
  module.dwSize = sizeof(module);
  for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module))
    out(Field("path", Narrow(module.szExePath)));
  CloseHandle(snapshot);
}

// Keeps the Wine desktop alive for the session: Wine ends its desktop process shortly after
// the last program using it, and starting it again costs seconds.
void IdleCommand(const TArgs&, const TLineSink& out) {
  // Printed before the loop, which does not return in normal use. A TBackgroundDriver takes a
  // first line of output as the sign that its command is ready.
  out(Field("desktop", FormatWindow(GetDesktopWindow())));
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
}

// Name, fewest and most arguments, help text and handler. The handlers index args up to the
// smaller count without testing its size; only "windows" and "find-child" take optional arguments
// and test for them. A handler that reads one more argument needs its row changed too.
constexpr TCommand kCommands[] = {
    {"find-window", 2, 2, "CLASS TITLE       (* matches any)", FindWindowCommand},
    {"wait-window", 3, 3, "CLASS TITLE MS", WaitWindowCommand},
    {"wait-gone", 2, 2, "HWND MS", WaitGoneCommand},
    {"windows", 0, 2, "[CLASS [TITLE]]   top-level windows, topmost first", WindowsCommand},
    {"info", 1, 1, "HWND", InfoCommand},
    {"text", 1, 1, "HWND", TextCommand},
    {"foreground", 0, 0, "", ForegroundCommand},
    {"set-foreground", 1, 1, "HWND", ForegroundSetCommand},
    {"focus", 1, 1, "HWND            the focused window of its thread", FocusCommand},
    {"children", 1, 1, "HWND", ChildrenCommand},
    {"child", 2, 2, "HWND ID", ChildCommand},
    {"find-child", 2, 3, "HWND CLASS [TEXT]", FindChildCommand},
    {"post", 4, 4, "HWND MSG WPARAM LPARAM   (MSG: number, WM_CLOSE.., WM_USER+N)", PostCommand},
    {"send", 4, 4, "HWND MSG WPARAM LPARAM", SendCommand},
    {"set-text", 2, 2, "HWND TEXT", SendTextCommand},
    {"move", 3, 3, "HWND X Y", MoveCommand},
    {"wait-exit", 2, 2, "PID MS", WaitExitCommand},
    {"terminate", 2, 2, "PID MS", TerminateCommand},
    {"modules", 1, 1, "PID              the files of the process's modules", ModulesCommand},
    {"idle", 0, 0, "                  keeps the desktop alive until killed", IdleCommand},
};

}  // namespace

// The span points at an array with static storage, so it stays valid for as long as the program
// runs.
std::span<const TCommand> WindowCommands() { return kCommands; }
