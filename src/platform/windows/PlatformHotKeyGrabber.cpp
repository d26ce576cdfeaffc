/*
 * Registers the shortcut with Windows and turns the resulting WM_HOTKEY messages into OnHotKey
 * calls. SetShortCut of the base stores the key and modifiers first, then ApplyHotKey replaces the
 * registration of the grabber's window.
 */
#include "platform/windows/PlatformHotKeyGrabber.h"

#include "platform/windows/SystemError.h"

// The modifier bits go to RegisterHotKey untranslated, so they must equal the Windows ones.
static_assert(kHotKeyModAlt == MOD_ALT && kHotKeyModCtrl == MOD_CONTROL && kHotKeyModShift == MOD_SHIFT);

namespace {
constexpr int kHotKeyId = 0;
}

std::unique_ptr<THotKeyGrabber> THotKeyGrabber::CreateInstance() {
  return std::make_unique<TPlatformHotKeyGrabber>();
}

bool THotKeyGrabber::IsSupported() { return TPlatformHotKeyGrabber::IsSupported(); }

TPlatformHotKeyGrabber::TPlatformHotKeyGrabber()
    : FWindow([this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        // The handler keeps a plain pointer to the grabber, which holds because the grabber owns
        // the window and cannot be copied.
        return WndProc(message, wParam, lParam, result);
      }) {}

void TPlatformHotKeyGrabber::ApplyHotKey() {
  const UINT modifiers = HotKeyModifiers(Shift());
  const HWND window = WindowHandle();
  // Whatever the window held goes first, so any state can follow any other.
  UnregisterHotKey(window, kHotKeyId);
  // Without a key the hotkey stays released, even if modifier bits are set.
  if (Key() == 0) return;
  if (RegisterHotKey(window, kHotKeyId, modifiers, Key())) return;
  // Read before any other call can overwrite it. A taken combination is reported through the
  // event; other codes throw out of SetShortCut.
  const DWORD error = GetLastError();
  if (error == ERROR_HOTKEY_ALREADY_REGISTERED) {
    DoRegisterFailed();
    return;
  }
  RaiseOSError(error);
}

bool TPlatformHotKeyGrabber::WndProc(UINT message, WPARAM, LPARAM, LRESULT& result) {
  if (message != WM_HOTKEY) return false;
  // Each window holds one hotkey, so the identifier says nothing new.
  DoHotKey();
  result = 0;
  return true;
}
