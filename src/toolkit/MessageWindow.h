// A hidden message-only window whose messages go to a handler of its owner (hotkeys,
// timers and other notifications that need a window but show nothing).
#pragma once

#include <windows.h>

#include <functional>

class TMessageWindow {
 public:
  // Return true when the message was handled; the result goes back to the sender.
  using THandler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

  explicit TMessageWindow(THandler handler);
  ~TMessageWindow();
  TMessageWindow(const TMessageWindow&) = delete;
  TMessageWindow& operator=(const TMessageWindow&) = delete;

  HWND Handle() const { return FHandle; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  THandler FHandler;
  HWND FHandle = nullptr;
};
