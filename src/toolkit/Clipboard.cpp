#include "toolkit/Clipboard.h"

#include <windows.h>

#include <cstring>

#include "toolkit/MessageWindow.h"
#include "toolkit/WinString.h"

namespace {

// Another program may hold the clipboard for a moment (clipboard managers read every change).
bool OpenClipboardPatiently(HWND owner) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(10);
  }
  return false;
}

}  // namespace

bool SetClipboardText(std::string_view text) {
  std::wstring wide = Widen(text);
  // The clipboard needs an owner window: with none, the data may be refused.
  TMessageWindow owner([](UINT, WPARAM, LPARAM, LRESULT&) { return false; });
  if (!OpenClipboardPatiently(owner.Handle())) return false;
  bool done = false;
  if (EmptyClipboard()) {
    std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
      if (void* target = GlobalLock(memory)) {
        std::memcpy(target, wide.c_str(), bytes);
        GlobalUnlock(memory);
        done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
      }
      // Once set, the memory belongs to the system.
      if (!done) GlobalFree(memory);
    }
  }
  CloseClipboard();
  return done;
}

std::optional<std::string> GetClipboardText() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return std::nullopt;
  if (!OpenClipboardPatiently(nullptr)) return std::nullopt;
  std::optional<std::string> result;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    if (auto* source = static_cast<const wchar_t*>(GlobalLock(memory))) {
      // Stop at the terminator, but never read past the block.
      std::size_t limit = GlobalSize(memory) / sizeof(wchar_t);
      std::size_t length = 0;
      while (length < limit && source[length] != L'\0') ++length;
      result = Narrow(std::wstring_view(source, length));
      GlobalUnlock(memory);
    }
  }
  CloseClipboard();
  return result;
}
