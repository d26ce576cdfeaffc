// The clipboard's text, read and set as another program would.
#include <windows.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "DriverCommand.h"
#include "DriverText.h"
#include "toolkit/WinString.h"

namespace {

// Another process may hold the clipboard for a moment.
void OpenClipboardRetrying() {
  // Up to 100 tries 20 ms apart, so about two seconds before giving up.
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (OpenClipboard(nullptr)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  throw TDriverError("the clipboard stays locked");
}

void ClipGetCommand(const TArgs&, const TLineSink& out) {
  OpenClipboardRetrying();
  // The handle stays the clipboard's property: the text is copied out before CloseClipboard, and
  // the handle is not freed here.
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  std::wstring text;
  bool present = data != nullptr;
  if (present) {
    if (auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  // The present field tells an empty text from a clipboard without text, as the text field is
  // empty in both cases.
  out(Join({Field("present", present ? 1 : 0), Field("text", Narrow(text))}));
}

void ClipSetCommand(const TArgs& args, const TLineSink&) {
  std::wstring text = Widen(args[0]);
  // One more character for the terminator: "abc" takes 4 * 2 = 8 bytes.
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) throw TDriverError("out of memory");
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  try {
    OpenClipboardRetrying();
  } catch (...) {
    // The block is still ours until SetClipboardData succeeds, so it is freed before the error
    // goes on.
    GlobalFree(memory);
    throw;
  }
  EmptyClipboard();
  // On success the system owns the block and it must not be freed here; on failure it is still
  // ours.
  bool stored = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!stored) {
    GlobalFree(memory);
    throw TDriverError("SetClipboardData failed");
  }
}

void ClipClearCommand(const TArgs&, const TLineSink&) {
  OpenClipboardRetrying();
  EmptyClipboard();
  CloseClipboard();
}

constexpr TCommand kCommands[] = {
    {"clip-get", 0, 0, "                  clipboard text", ClipGetCommand},
    {"clip-set", 1, 1, "TEXT", ClipSetCommand},
    {"clip-clear", 0, 0, "", ClipClearCommand},
};

}  // namespace

std::span<const TCommand> ClipboardCommands() { return kCommands; }
