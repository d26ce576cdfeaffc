// Drives a modal dialog from inside its own message loop: a thread timer waits for the
// dialog to appear, then acts on it once, as a user would.
#pragma once

#include <windows.h>

#include <functional>

class TDialogDriver {
 public:
  using TAction = std::function<void(HWND dialog)>;

  explicit TDialogDriver(TAction action) {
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
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (IsWindowVisible(window) && lstrcmpW(name, L"#32770") == 0) {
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

  TAction FAction;
  UINT_PTR FTimer = 0;
  bool FActed = false;
};
