// A periodic timer on the GUI thread: its ticks arrive through the message loop that runs,
// a modal loop of a dialog included.
#pragma once

#include <functional>
#include <memory>

class TMessageWindow;

class TTimer {
 public:
  // Armed from the start with an interval of 1000 ms, as a timer laid out on a form is;
  // a tick without OnTimer does nothing.
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  unsigned Interval() const { return FInterval; }
  // Milliseconds; 0 stops the ticks until a positive interval is set.
  void SetInterval(unsigned interval);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

 private:
  void Update();
  void Tick();

  std::unique_ptr<TMessageWindow> FWindow;
  unsigned FInterval = 1000;
  bool FEnabled = true;
  bool FRunning = false;
};
