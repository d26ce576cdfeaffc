// The colour list at the sizes a heavy user reaches, on the real program with its own
// message loop and idle handlers: with 1,000, 10,000 and 100,000 stored entries, the time
// from launch to the window shown and answering, the slowest answer over the next seconds
// with the cursor still, and the exit, which writes the stored list. A second start of each
// under strace counts the Wine server requests per inserted entry and per sampling tick.
// The figures are printed; none decides a verdict.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "BenchTestSupport.h"
#include "MainWindowTestSupport.h"
#include "harness/RequestTrace.h"

namespace {

using TClock = std::chrono::steady_clock;
using TWall = std::chrono::system_clock;

constexpr int kSizes[] = {1000, 10000, 100000};
constexpr auto kStillTime = std::chrono::seconds(3);
constexpr auto kTickPhase = std::chrono::seconds(2);
constexpr double kTickMs = 100;  // the sampling timer's interval
// Away from the main window, which opens in the middle of the screen.
constexpr int kCursorX = 40, kCursorY = 900;

std::string StoredList(int entries) {
  std::string text;
  text.reserve(static_cast<std::size_t>(entries) * 20);
  char line[48];
  for (int i = 0; i < entries; ++i) {
    const unsigned value = static_cast<unsigned>(i) * 2654435761u;
    std::snprintf(line, sizeof line, "%06X comment %d\r\n", value & 0xFFFFFF, i % 50);
    text += line;
  }
  return text;
}

std::string Thousands(long long value) {
  const std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

class MainWindowListBenchTest : public TMainWindowTest {
 protected:
  // A copy of the program with its settings (Auto Save on) and a stored list of that size.
  void Prepare(TTintwell& tintwell, int entries) {
    tintwell.Place("Tintwell.ini", Settings("AutoSave=1\r\n"));
    if (entries > 0) tintwell.Place("Tintwell.txt", StoredList(entries));
    FDriver.SetCursor(kCursorX, kCursorY);
  }

  // Milliseconds from the start to the main window shown and answering a message.
  double WaitAnswering(TClock::time_point launch) {
    const TFields shown =
        FDriver.Call({"wait-answering", TTintwell::kWindowClass, TTintwell::kTitle, "120000"}).at(0);
    const double ms = MillisecondsBetween(launch, TClock::now());
    FWindow = shown.Text("hwnd");
    return ms;
  }

  long long ListCount() {
    const THandle window = std::stoull(FWindow, nullptr, 0);
    const THandle list = FDriver.Child(window, ControlIdFromName("lbDraw")).Hwnd;
    return FDriver.Send(list, "0x018B");  // LB_GETCOUNT
  }

  // Milliseconds from asking the window to close to the end of the process.
  double CloseAndTime(TTintwell& tintwell) {
    const auto start = TClock::now();
    FDriver.Call({"post", FWindow, "WM_CLOSE", "0", "0"});
    const std::optional<int> code = tintwell.WaitExit(std::chrono::seconds(120));
    const double ms = MillisecondsBetween(start, TClock::now());
    EXPECT_EQ(code, 0);
    return ms;
  }

  // Moves the cursor by a pixel every 20 ms, so that every tick samples.
  void MoveCursorFor(std::chrono::milliseconds time) {
    const auto end = TClock::now() + time;
    for (int step = 0; TClock::now() < end; ++step) {
      FDriver.SetCursor(kCursorX + step % 2, kCursorY);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    FDriver.SetCursor(kCursorX, kCursorY);
  }

  std::string FWindow;
};

TEST_F(MainWindowListBenchTest, LargeStoredListsStartAnswerAndExit) {
  Report("-- colour list under Wine: the real program and its message loop");
  double tickCpuMs = 0;
  for (int entries : kSizes) {
    TTintwell tintwell;
    Prepare(tintwell, entries);
    const auto launch = TClock::now();
    tintwell.Start();
    const double answeredMs = WaitAnswering(launch);
    EXPECT_EQ(ListCount(), entries);
    const TFields answers =
        FDriver.Call({"answer-times", FWindow, std::to_string(kStillTime.count() * 1000), "20"}).at(0);
    if (entries == kSizes[0]) {
      // The CPU time of the ticks, while the cursor moves and every tick samples.
      const pid_t pid = tintwell.Process().Pid();
      const double before = ProcessCpuSeconds(pid);
      const auto start = TClock::now();
      MoveCursorFor(kTickPhase);
      const double ticks = MillisecondsBetween(start, TClock::now()) / kTickMs;
      tickCpuMs = (ProcessCpuSeconds(pid) - before) * 1e3 / ticks;
    }
    const double exitMs = CloseAndTime(tintwell);
    char text[200];
    std::snprintf(
        text, sizeof text,
        "%s stored entries: shown and answering %.0f ms, slowest answer %.1f ms (mean %.2f ms, %lld "
        "asked over %lld s, cursor still), exit %.0f ms",
        Thousands(entries).c_str(), answeredMs, static_cast<double>(answers.Number("longest_us")) / 1e3,
        static_cast<double>(answers.Number("mean_us")) / 1e3, answers.Number("count"),
        static_cast<long long>(kStillTime.count()), exitMs);
    Report(text);
  }
  char text[160];
  std::snprintf(text, sizeof text, "tick with the cursor moving: %.2f ms of CPU per tick (1,000 entries)",
                tickCpuMs);
  Report(text);
}

TEST_F(MainWindowListBenchTest, ServerRequestsPerEntryAndPerTick) {
  if (!TRequestTrace::Available()) {
    Report("-- Wine server requests: strace is not installed, not counted");
    return;
  }
  Report("-- Wine server requests of the real program (strace of its request pipes)");
  long withoutList = 0;
  for (int entries : {0, 1000, 10000, 100000}) {
    TTintwell tintwell;
    Prepare(tintwell, entries);
    TRequestTrace trace;
    const auto launch = TWall::now();
    tintwell.StartUnder(trace.Launcher());
    WaitAnswering(TClock::now());
    const auto answered = TWall::now();
    TWall::time_point stillFrom, stillTo, movingFrom, movingTo;
    if (entries == 0) {
      // Let the start settle, then the ticks with the cursor still and with it moving.
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      stillFrom = TWall::now();
      std::this_thread::sleep_for(kTickPhase);
      stillTo = movingFrom = TWall::now();
      MoveCursorFor(kTickPhase);
      movingTo = TWall::now();
    }
    CloseAndTime(tintwell);
    const long started = trace.Count(launch, answered);
    char text[200];
    if (entries == 0) {
      withoutList = started;
      auto perTick = [&](TWall::time_point from, TWall::time_point to) {
        const double ticks = std::chrono::duration<double, std::milli>(to - from).count() / kTickMs;
        return static_cast<double>(trace.Count(from, to)) / ticks;
      };
      std::snprintf(text, sizeof text, "no stored list: %s requests from launch to answering",
                    Thousands(started).c_str());
      Report(text);
      std::snprintf(text, sizeof text, "per tick: %.1f requests with the cursor moving, %.1f with it still",
                    perTick(movingFrom, movingTo), perTick(stillFrom, stillTo));
    } else {
      std::snprintf(text, sizeof text,
                    "%s stored entries: %s requests from launch to answering, %.3f per entry",
                    Thousands(entries).c_str(), Thousands(started).c_str(),
                    static_cast<double>(started - withoutList) / entries);
    }
    Report(text);
  }
}

}  // namespace
