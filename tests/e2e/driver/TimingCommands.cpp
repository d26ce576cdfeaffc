// Timing another program's window from inside the prefix: how soon it is shown and answers,
// and how long it takes to answer a message while it runs.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "DriverCommand.h"
#include "DriverText.h"
#include "toolkit/WinString.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr UINT kAnswerTimeoutMs = 60000;

double MillisecondsSince(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

struct TVisibleSearch {
  std::wstring Class, Title;
  HWND Found = nullptr;
};

BOOL CALLBACK FindVisible(HWND window, LPARAM param) {
  auto& search = *reinterpret_cast<TVisibleSearch*>(param);
  wchar_t name[256] = {}, text[256] = {};
  GetClassNameW(window, name, 256);
  GetWindowTextW(window, text, 256);
  if (IsWindowVisible(window) && search.Class == name && search.Title == text) {
    search.Found = window;
    return FALSE;
  }
  return TRUE;
}

// Milliseconds until the window answered a message, or a negative value when it gave up.
double AnswerTime(HWND window) {
  const auto start = TClock::now();
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTimeoutMs, &result)) return -1;
  return MillisecondsSince(start);
}

// Polls often, so the figure is the program's time and not the poll's.
void WaitAnsweringCommand(const TArgs& args, const TLineSink& out) {
  const auto start = TClock::now();
  TVisibleSearch search{Widen(args[0]), Widen(args[1])};
  const double timeoutMs = static_cast<double>(ParseNumber(args[2]));
  while (!search.Found) {
    EnumWindows(&FindVisible, reinterpret_cast<LPARAM>(&search));
    if (search.Found) break;
    if (MillisecondsSince(start) > timeoutMs) throw TDriverError("timeout waiting for a visible window");
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const double shownMs = MillisecondsSince(start);
  if (AnswerTime(search.Found) < 0) throw TDriverError("the window does not answer");
  out(Join({Field("hwnd", FormatWindow(search.Found)),
            Field("shown_us", static_cast<long long>(shownMs * 1e3)),
            Field("answered_us", static_cast<long long>(MillisecondsSince(start) * 1e3))}));
}

// Sends a message every INTERVAL ms for MS ms and reports the slowest answer.
void AnswerTimesCommand(const TArgs& args, const TLineSink& out) {
  HWND window = ParseWindow(args[0]);
  const auto start = TClock::now();
  const double durationMs = static_cast<double>(ParseNumber(args[1]));
  const auto interval = std::chrono::milliseconds(ParseNumber(args[2]));
  long long count = 0;
  double longest = 0, total = 0;
  while (MillisecondsSince(start) < durationMs) {
    const double answer = AnswerTime(window);
    if (answer < 0) throw TDriverError("the window does not answer");
    ++count;
    total += answer;
    longest = std::max(longest, answer);
    std::this_thread::sleep_for(interval);
  }
  out(Join({Field("count", count), Field("longest_us", static_cast<long long>(longest * 1e3)),
            Field("mean_us", static_cast<long long>(count ? total / static_cast<double>(count) * 1e3 : 0))}));
}

const TCommand kCommands[] = {
    {"wait-answering", 3, 3, "CLASS TITLE MS    times from now to a visible window that answers",
     WaitAnsweringCommand},
    {"answer-times", 3, 3, "HWND MS INTERVAL  slowest and mean answer to WM_NULL", AnswerTimesCommand},
};

}  // namespace

std::span<const TCommand> TimingCommands() { return kCommands; }
