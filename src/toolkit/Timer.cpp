#include "toolkit/Timer.h"

#include "toolkit/MessageWindow.h"

namespace {
constexpr UINT_PTR kTimerId = 1;
}

TTimer::TTimer() {
  FWindow = std::make_unique<TMessageWindow>([this](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_TIMER || wParam != kTimerId) return false;
    Tick();
    result = 0;
    return true;
  });
  Update();
}

TTimer::~TTimer() {
  if (FRunning && FWindow->Handle()) KillTimer(FWindow->Handle(), kTimerId);
}

void TTimer::SetInterval(unsigned interval) {
  if (interval == FInterval) return;
  FInterval = interval;
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  Update();
}

void TTimer::Update() {
  HWND window = FWindow->Handle();
  if (!window) return;
  if (FEnabled && FInterval > 0) {
    // SetTimer on a running identifier restarts it with the new interval.
    FRunning = SetTimer(window, kTimerId, FInterval, nullptr) != 0;
  } else if (FRunning) {
    KillTimer(window, kTimerId);
    FRunning = false;
  }
}

void TTimer::Tick() {
  // A tick queued before the timer was stopped is dropped.
  if (!FRunning || !OnTimer) return;
  // The handler may free this timer: run a copy and touch no member afterwards.
  auto handler = OnTimer;
  handler();
}
