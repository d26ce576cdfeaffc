// The hotkey grabber on Windows: the hotkey belongs to a hidden message window of the
// grabber's own, under identifier 0, so each window holds at most one hotkey.
#pragma once

#include <windows.h>

#include "platform/HotKeyGrabber.h"
#include "toolkit/MessageWindow.h"

class TPlatformHotKeyGrabber : public THotKeyGrabber {
 public:
  // No explicit unregistering on release: the hotkey goes with the window.
  TPlatformHotKeyGrabber();

  static bool IsSupported() { return true; }
  HWND WindowHandle() const { return FWindow.Handle(); }

 protected:
  void ApplyHotKey() override;

 private:
  bool WndProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  TMessageWindow FWindow;
};
