// Drives a modal dialog from inside its own message loop: a thread timer waits for the
// dialog (a visible window of the thread with the given class) to appear, then acts on it
// once, as a user would.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

class TDialogDriver {
 public:
  using TAction = std::function<void(HWND dialog)>;

  explicit TDialogDriver(TAction action, std::wstring windowClass = L"#32770")
      : FWindowClass(std::move(windowClass)) {
    Current() = this;
    FAction = std::move(action);
    FTimer = SetTimer(nullptr, 0, 30, &TDialogDriver::Tick);
  }
  ~TDialogDriver() {
    if (FTimer) KillTimer(nullptr, FTimer);
    Current() = nullptr;
  }
  TDialogDriver(const TDialogDriver&) = delete;
  TDialogDriver& operator=(const TDialogDriver&) = delete;

  bool Acted() const { return FActed; }

 private:
  static TDialogDriver*& Current() {
    static TDialogDriver* current = nullptr;
    return current;
  }

  static BOOL CALLBACK FindDialog(HWND window, LPARAM data) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (IsWindowVisible(window) && Current()->FWindowClass == name) {
      *reinterpret_cast<HWND*>(data) = window;
      return FALSE;
    }
    return TRUE;
  }

  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    TDialogDriver* self = Current();
    if (!self || self->FActed) return;
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &TDialogDriver::FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) return;
    self->FActed = true;
    KillTimer(nullptr, self->FTimer);
    self->FTimer = 0;
    self->FAction(dialog);
  }

  std::wstring FWindowClass;
  TAction FAction;
  UINT_PTR FTimer = 0;
  bool FActed = false;
};
