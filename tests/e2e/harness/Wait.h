// Waiting for a condition with a deadline, polling it, instead of sleeping a fixed time.
#pragma once

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

template <typename TCondition>
bool WaitUntil(TCondition condition, std::chrono::milliseconds timeout = 10s,
               std::chrono::milliseconds interval = 25ms) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(interval);
  }
}
