// Reading the contents of standard controls of another process: combo and list items,
// scroll positions and menu items.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "DriverCommand.h"
#include "DriverText.h"
#include "MenuReader.h"
#include "toolkit/WinString.h"

namespace {

// Applies to each message sent, so a command that asks for many items may take longer in all.
constexpr UINT kSendTimeoutMs = 5000;

// Sends with a time limit, so a hung program ends in an error and does not block the driver. The
// call's return value tells only whether the message was handled; the window's answer comes
// through result. A pointer in lParam works across processes only for messages that Windows
// marshals, as it does for the text messages used below.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result))
    throw TDriverError("the window does not answer");
  return static_cast<LRESULT>(result);
}

// The window belongs to another program and may close right after this check; a later Ask then
// throws.
HWND RequireWindow(const std::string& word) {
  HWND window = ParseWindow(word);
  if (!IsWindow(window)) throw TDriverError("no such window: " + word);
  return window;
}

// An owner-drawn list without strings has only item data to show.
bool HasStrings(HWND window, DWORD ownerDrawBits, DWORD hasStringsBit) {
  auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  // A control that is not owner-drawn keeps strings in any case; an owner-drawn one does so only
  // with the has-strings style.
  return !(style & ownerDrawBits) || (style & hasStringsBit);
}

// Asks for the length first and then for the text. For a length of 5 the buffer has 6 characters,
// as the control also writes the terminator; the resize to the copied count drops it again. A
// negative answer, the control's error value, gives an empty text.
std::string ItemText(HWND window, UINT lengthMessage, UINT textMessage, WPARAM index) {
  LRESULT length = Ask(window, lengthMessage, index);
  if (length < 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied = Ask(window, textMessage, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied < 0 ? 0 : static_cast<size_t>(copied));
  return Narrow(text);
}

void ComboCommand(const TArgs& args, const TLineSink& out) {
  HWND combo = RequireWindow(args[0]);
  bool strings = HasStrings(combo, CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE, CBS_HASSTRINGS);
  LRESULT count = Ask(combo, CB_GETCOUNT);
  // Takes up to 1023 characters and the terminator; a longer text is cut off.
  wchar_t text[1024] = {};
  Ask(combo, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
  out(Join({Field("count", count), Field("sel", Ask(combo, CB_GETCURSEL)), Field("text", Narrow(text)),
            Field("dropped", Ask(combo, CB_GETDROPPEDSTATE))}));
  for (LRESULT i = 0; i < count; ++i) {
    // Without strings CB_GETLBTEXT would deliver the item data instead of characters, so the text
    // stays empty.
    std::string text = strings ? ItemText(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, i) : "";
    out(Join({Field("index", i), Field("data", Ask(combo, CB_GETITEMDATA, i)), Field("text", text)}));
  }
}

void ListCommand(const TArgs& args, const TLineSink& out) {
  HWND list = RequireWindow(args[0]);
  bool strings = HasStrings(list, LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE, LBS_HASSTRINGS);
  LRESULT count = Ask(list, LB_GETCOUNT);
  out(Join({Field("count", count), Field("sel", Ask(list, LB_GETCURSEL)),
            Field("top", Ask(list, LB_GETTOPINDEX)), Field("caret", Ask(list, LB_GETCARETINDEX))}));
  for (LRESULT i = 0; i < count; ++i) {
    std::string text = strings ? ItemText(list, LB_GETTEXTLEN, LB_GETTEXT, i) : "";
    // LB_GETSEL answers with a positive value for a selected item, 0 for others and -1 on error,
    // hence the comparison. It also shows the selection of a multiple-selection list, which the
    // single sel field above cannot.
    out(Join({Field("index", i), Field("data", Ask(list, LB_GETITEMDATA, i)),
              Field("selected", Ask(list, LB_GETSEL, i) > 0 ? 1 : 0), Field("text", text)}));
  }
}

// BAR: h, v (a window's own bars) or ctl (a scroll bar control).
void ScrollCommand(const TArgs& args, const TLineSink& out) {
  HWND window = RequireWindow(args[0]);
  // SB_HORZ, SB_VERT and SB_CTL are 0, 1 and 2, which leaves -1 free to mean an unknown word.
  int bar = args[1] == "h" ? SB_HORZ : args[1] == "v" ? SB_VERT : args[1] == "ctl" ? SB_CTL : -1;
  if (bar < 0) throw TDriverError("bar is h, v or ctl");
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  if (!GetScrollInfo(window, bar, &info)) {
    // A window's own bars have no window of their own that could be asked by message.
    if (bar != SB_CTL) throw TDriverError("no scroll bar");
    // A scroll bar of another process still answers its own messages.
    info.nPos = static_cast<int>(Ask(window, SBM_GETPOS));
    // The fallback learns nothing but the position; zeros for range and page here mean unknown.
    info.nMin = info.nMax = 0;
    info.nPage = 0;
    info.nTrackPos = info.nPos;
  }
  out(Join({Field("pos", info.nPos), Field("min", info.nMin), Field("max", info.nMax),
            Field("page", info.nPage), Field("track", info.nTrackPos)}));
}

void TrackbarCommand(const TArgs& args, const TLineSink& out) {
  HWND window = RequireWindow(args[0]);
  // These messages carry no pointers, so they can go to another process without marshalling.
  out(Join({Field("pos", Ask(window, TBM_GETPOS)), Field("min", Ask(window, TBM_GETRANGEMIN)),
            Field("max", Ask(window, TBM_GETRANGEMAX))}));
}

void ButtonCommand(const TArgs& args, const TLineSink& out) {
  HWND window = RequireWindow(args[0]);
  LRESULT state = Ask(window, BM_GETCHECK);
  // A three-state button in its third state gives checked=0 with state=2, so state tells it from
  // an unchecked one.
  out(Join({Field("checked", state == BST_CHECKED ? 1 : 0), Field("state", state),
            Field("enabled", IsWindowEnabled(window) ? 1 : 0)}));
}

// Runs the menu description inside the window's process: a WH_CALLWNDPROC hook from the
// driver's hook DLL answers a query message there through shared memory.
std::vector<std::string> DescribeMenuInItsProcess(HWND window, const std::vector<int>& path) {
  wchar_t exePath[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, exePath, MAX_PATH);
  std::wstring dllPath = exePath;
  // Keeps the folder with its separator: C:\tools\twdriver.exe becomes C:\tools\twdriver_hook.dll.
  // Without a separator npos + 1 is 0 and the bare file name remains.
  dllPath = dllPath.substr(0, dllPath.find_last_of(L"\\/") + 1) + L"twdriver_hook.dll";
  HMODULE module = LoadLibraryW(dllPath.c_str());
  if (!module) throw TDriverError("twdriver_hook.dll is missing beside the driver");
  auto proc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(module, "TwDriverHook")));
  // The hook is limited to the thread that owns the window, because that thread handles the
  // messages sent to it.
  DWORD thread = GetWindowThreadProcessId(window, nullptr);
  // Shared memory without a file behind it. Its name is built from the driver's process id, which
  // the query message hands to the hook in wParam so that it can open the same block.
  HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kHookBufferSize,
                                      HookBufferName(GetCurrentProcessId()).c_str());
  auto* buffer = mapping
                     ? static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, kHookBufferSize))
                     : nullptr;
  // A failure in an earlier step also leaves the hook null, so one clean-up and one error serve
  // them all.
  HHOOK hook = proc && buffer ? SetWindowsHookExW(WH_CALLWNDPROC, proc, module, thread) : nullptr;
  std::string request = "menu";
  for (int position : path) {
    request += ' ';
    request += std::to_string(position);
  }
  std::string answer;
  if (hook) {
    // The request has to be in the buffer before the message goes out, since the hook reads it
    // while the message is delivered. The path {2, 0} gives "menu 2 0".
    std::memcpy(buffer, request.c_str(), request.size() + 1);
    DWORD_PTR result = 0;
    // Both processes register the same message string and so get the same number. The result is
    // not looked at: if the send fails, the request stays in the buffer and is noticed below.
    SendMessageTimeoutW(window, RegisterWindowMessageW(kHookQueryMessage), GetCurrentProcessId(), 0,
                        SMTO_ABORTIFHUNG, kSendTimeoutMs, &result);
    UnhookWindowsHookEx(hook);
    answer.assign(buffer, strnlen(buffer, kHookBufferSize));
  }
  // Released before the errors below are thrown, and after the answer has been copied out.
  if (buffer) UnmapViewOfFile(buffer);
  if (mapping) CloseHandle(mapping);
  FreeLibrary(module);
  if (!hook) throw TDriverError("cannot hook the window's thread");
  // The hook overwrites the request with its answer, so an unchanged buffer means that it did not
  // run or could not open the memory.
  if (answer == request) throw TDriverError("the hook did not answer");
  // The prefix has 7 characters: "error: answer too long" is thrown as "answer too long".
  if (answer.rfind("error: ", 0) == 0) throw TDriverError(answer.substr(7));
  std::vector<std::string> lines;
  size_t start = 0, end;
  // The hook ends each line with a newline, so nothing is left over after the last one, and an
  // empty answer gives no lines.
  while ((end = answer.find('\n', start)) != std::string::npos) {
    lines.push_back(answer.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// HWND [POS...]: the items of the window's menu bar, or of the submenu reached by positions.
void MenuCommand(const TArgs& args, const TLineSink& out) {
  HWND window = RequireWindow(args[0]);
  std::vector<int> path;
  for (size_t i = 1; i < args.size(); ++i) path.push_back(static_cast<int>(ParseNumber(args[i])));
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // The hook detour is needed only for a window of another process; the driver's own menus are
  // read directly.
  std::vector<std::string> lines =
      owner == GetCurrentProcessId() ? DescribeMenu(window, path) : DescribeMenuInItsProcess(window, path);
  for (const std::string& line : lines) out(line);
}

// The limits count the words after the command name: menu takes the window and up to 7 positions.
constexpr TCommand kCommands[] = {
    {"combo", 1, 1, "HWND              selection, text and items", ComboCommand},
    {"list", 1, 1, "HWND              selection, top index and items", ListCommand},
    {"scroll", 2, 2, "HWND h|v|ctl", ScrollCommand},
    {"trackbar", 1, 1, "HWND", TrackbarCommand},
    {"button", 1, 1, "HWND              check state", ButtonCommand},
    {"menu", 1, 8, "HWND [POS...]     menu bar items, or a submenu's", MenuCommand},
};

}  // namespace

std::span<const TCommand> ControlCommands() { return kCommands; }
