// Measurements of the real program under Wine: the time from launch to the main window
// shown and answering, and its memory then, beside a bare Win32 window program (the floor);
// the size of the executable; the CPU time it uses over ten seconds while the cursor stands
// still; with a settings file of about 10 MB, the exit and a start made during it. The
// figures are printed and kept with the other Windows benchmarks; no time decides a verdict.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "BenchTestSupport.h"
#include "MainWindowTestSupport.h"

namespace {

using TClock = std::chrono::steady_clock;

struct TLaunchFigures {
  double AnsweredMs = 0;
  double RssMegabytes = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

class MainWindowBenchTest : public TMainWindowTest {
 protected:
  // From the launch to a visible window that answers, then the memory once it has settled;
  // the window is closed afterwards.
  TLaunchFigures Measure(TClock::time_point launch, TProcess& process, const char* windowClass,
                         const char* title) {
    TLaunchFigures figures;
    const TFields shown = FDriver.Call({"wait-answering", windowClass, title, "30000"}).at(0);
    figures.AnsweredMs = MillisecondsBetween(launch, TClock::now());
    std::this_thread::sleep_for(std::chrono::seconds(1));  // the measured settling time, not a wait
    figures.RssMegabytes = ProcessRssMegabytes(process.Pid());
    FDriver.Call({"post", shown.Text("hwnd"), "WM_CLOSE", "0", "0"});
    EXPECT_EQ(process.Wait(std::chrono::seconds(20)), 0);
    return figures;
  }
};

TEST_F(MainWindowBenchTest, LaunchAndMemoryBesideABareWindowProgram) {
  constexpr int kRuns = 3;
  std::vector<double> floorMs, floorRss, ownMs, ownRss;
  for (int run = 0; run < kRuns; ++run) {
    auto launch = TClock::now();
    TProcess floorProcess(TSession::Get().WineCommand(TINTWELL_FLOOR_PROGRAM));
    const TLaunchFigures floor = Measure(launch, floorProcess, "TintwellFloor", "Floor");
    floorMs.push_back(floor.AnsweredMs);
    floorRss.push_back(floor.RssMegabytes);

    TTintwell copy;
    copy.Place("Tintwell.ini", Settings());
    launch = TClock::now();
    copy.Start();
    const TLaunchFigures own = Measure(launch, copy.Process(), TTintwell::kWindowClass, TTintwell::kTitle);
    ownMs.push_back(own.AnsweredMs);
    ownRss.push_back(own.RssMegabytes);
  }
  char text[200];
  Report("-- start-up under Wine beside a bare window program (median of 3)");
  std::snprintf(text, sizeof text, "launch to window shown and answering: %.0f ms, floor %.0f ms (%.2fx)",
                Median(ownMs), Median(floorMs), Median(ownMs) / Median(floorMs));
  Report(text);
  std::snprintf(text, sizeof text, "resident memory a second later: %.1f MB, floor %.1f MB (%.2fx)",
                Median(ownRss), Median(floorRss), Median(ownRss) / Median(floorRss));
  Report(text);
  struct stat file {};
  if (stat(TSession::Get().ProgramExe().c_str(), &file) == 0) {
    std::snprintf(text, sizeof text, "executable: %.2f MB (%lld bytes)",
                  static_cast<double>(file.st_size) / 1e6, static_cast<long long>(file.st_size));
    Report(text);
  }
}

TEST_F(MainWindowBenchTest, StartUpTimeAndCpuWithTheCursorStill) {
  FTintwell.Place("Tintwell.ini", Settings());
  Desktop::SetRootColour("#123456");
  const auto launch = std::chrono::steady_clock::now();
  Start();
  const double startUpMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launch).count();
  char text[160];
  std::snprintf(text, sizeof text, "-- main window under Wine\nlaunch to main window shown: %.0f ms",
                startUpMs);
  Report(text);
  RecordProperty("StartUpMs", static_cast<int>(startUpMs));

  MoveMouseAndWaitPosition(40, 900);
  ASSERT_TRUE(WaitText("lbColor", "123456"));
  // A new colour under the resting cursor: a tick that sampled would show it.
  Desktop::SetRootColour("#FF8000");
  const pid_t pid = FTintwell.Process().Pid();
  const double cpuBefore = ProcessCpuSeconds(pid);
  const auto measureStart = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(10));  // the measured interval, not a wait
  const double cpu = ProcessCpuSeconds(pid) - cpuBefore;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - measureStart).count();
  std::snprintf(text, sizeof text, "CPU time with the cursor still: %.0f ms over %.1f s (%.2f %%)", cpu * 1e3,
                seconds, cpu / seconds * 100);
  Report(text);
  RecordProperty("StillCpuMs", static_cast<int>(cpu * 1e3));

  EXPECT_EQ(ControlText("lbColor"), "123456") << "a tick sampled although the cursor did not move";
  EXPECT_EQ(ControlText("lbPosition"), "[40, 900]");
  Close();
}

// The first instance writes the large file on its way out; a start made right after the
// close waits for it. Its time to a window is set beside a start with the same file alone.
TEST_F(MainWindowBenchTest, ExitWithALargeSettingsFileAndAStartDuringIt) {
  constexpr int kRuns = 3;
  const std::string settings = Settings() + LargeUserSection();
  std::vector<double> aloneMs, exitMs, secondMs, overlapMs;
  for (int run = 0; run < kRuns; ++run) {
    TTintwell copy;
    copy.Place("Tintwell.ini", settings);
    auto launch = TClock::now();
    copy.Start();
    const TFields shown =
        FDriver.Call({"wait-answering", TTintwell::kWindowClass, TTintwell::kTitle, "60000"}).at(0);
    aloneMs.push_back(MillisecondsBetween(launch, TClock::now()));

    const auto close = TClock::now();
    FDriver.Call({"post", shown.Text("hwnd"), "WM_CLOSE", "0", "0"});
    launch = TClock::now();
    const auto second = copy.StartAgain();
    EXPECT_EQ(copy.WaitExit(std::chrono::seconds(60)), 0);
    const auto firstEnded = TClock::now();
    exitMs.push_back(MillisecondsBetween(close, firstEnded));
    overlapMs.push_back(MillisecondsBetween(launch, firstEnded));
    const TFields next =
        FDriver.Call({"wait-answering", TTintwell::kWindowClass, TTintwell::kTitle, "60000"}).at(0);
    secondMs.push_back(MillisecondsBetween(launch, TClock::now()));
    FDriver.Call({"post", next.Text("hwnd"), "WM_CLOSE", "0", "0"});
    EXPECT_EQ(second->Wait(std::chrono::seconds(60)), 0);
  }
  char text[200];
  Report("-- settings file of 10 MB (a section of 300,000 keys of the user's own; median of 3)");
  std::snprintf(text, sizeof text, "exit, from the close to the end of the process: %.0f ms", Median(exitMs));
  Report(text);
  std::snprintf(text, sizeof text,
                "start during the exit: window shown and answering %.0f ms after its launch (the first ended "
                "%.0f ms after it), a start alone %.0f ms: %.0f ms more",
                Median(secondMs), Median(overlapMs), Median(aloneMs), Median(secondMs) - Median(aloneMs));
  Report(text);
}

}  // namespace
