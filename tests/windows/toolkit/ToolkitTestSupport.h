// Shared helpers of the toolkit's in-process tests: an initialised application object,
// a message pump, and a form at a fixed resolution so scaled values are known.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Form.h"

// Handles what is waiting now (posted messages, queued calls, then idle work).
inline void PumpMessages() {
  for (int i = 0; i < 3; ++i) {
    Application().ProcessMessages();
    Application().Idle();
  }
}

// Pumps messages until the condition holds or the deadline passes (the window manager
// answers activation and minimising asynchronously); the condition's last value.
template <class TCondition>
bool WaitFor(TCondition condition, DWORD timeoutMs = 3000) {
  DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > timeoutMs) return false;
    PumpMessages();
    Sleep(10);
  }
  return true;
}

// A form that reports 96 pixels per inch whatever the screen says.
class TForm96 : public TForm {
 public:
  explicit TForm96(const TFormArgs& args = {}) : TForm(args) {}
  int PixelsPerInch() const override { return 96; }
};

// At 120 pixels per inch the message font is Tahoma at 14 pixels, which Wine draws wider
// than its text extents.
class TForm120 : public TForm {
 public:
  explicit TForm120(const TFormArgs& args = {}) : TForm(args) {}
  int PixelsPerInch() const override { return 120; }
};

// Form arguments by client size (design units).
inline TFormArgs ClientArgs(int width, int height, const char* caption = "") {
  TFormArgs args;
  args.Caption = caption;
  args.ClientWidth = width;
  args.ClientHeight = height;
  return args;
}

inline TFormArgs NamedArgs(const char* name) {
  TFormArgs args;
  args.Name = name;
  return args;
}

// Collects the texts the application would show in its exception box.
class TExceptionCapture {
 public:
  TExceptionCapture() {
    Application().SetOnException([this](const std::string& text) { Messages.push_back(text); });
  }
  ~TExceptionCapture() { Application().SetOnException(nullptr); }
  std::vector<std::string> Messages;
};
