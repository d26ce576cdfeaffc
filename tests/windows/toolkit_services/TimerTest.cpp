/*
 * Tests the timer with real intervals on the test's own thread. Its ticks arrive while messages
 * are dispatched, so every wait goes through PumpUntil; a plain sleep would deliver none.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>

#include "toolkit/Timer.h"

namespace {

// Runs the message loop until done() or the deadline; true when done() came first.
bool PumpUntil(const std::function<bool()>& done, DWORD deadlineMs = 5000) {
  const ULONGLONG end = GetTickCount64() + deadlineMs;
  while (!done()) {
    if (GetTickCount64() >= end) return false;
    // Sleeps until a message arrives or 10 ms pass, so the loop does not spin and still checks the
    // condition regularly.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  return true;
}

TEST(TimerTest, FiresRepeatedly) {
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetInterval(20);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }));
}

TEST(TimerTest, StoppedTimerStaysSilentUntilEnabled) {
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetInterval(10);
  timer.SetEnabled(false);
  // The condition is never true, so this pumps for the full 150 ms, time for about fifteen ticks
  // of a running timer.
  PumpUntil([] { return false; }, 150);
  EXPECT_EQ(ticks, 0);

  timer.SetEnabled(true);
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 1; }));
}

TEST(TimerTest, HandlerMayFreeItsTimer) {
  auto timer = std::make_unique<TTimer>();
  int ticks = 0;
  timer->OnTimer = [&] {
    ++ticks;
    // Comes last in the handler, because the timer and its OnTimer member are gone afterwards.
    timer.reset();
  };
  timer->SetInterval(10);
  EXPECT_TRUE(PumpUntil([&] { return !timer; }));
  // Pumps for several more intervals to show that no tick follows the release.
  PumpUntil([] { return false; }, 50);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
