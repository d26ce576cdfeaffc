// Measurements of the real program under Wine: the time from launch to the main window
// shown, and the CPU time it uses over ten seconds while the cursor stands still. The figures
// are printed and kept with the other Windows benchmarks; no time decides a verdict.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "MainWindowTestSupport.h"

namespace {

// User plus system CPU time of a process and all its threads, in seconds.
double ProcessCpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The command name in brackets may hold spaces; the fields after it are plain numbers.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int index = 3; rest >> field; ++index) {
    if (index == 14) utime = std::stoull(field);
    if (index == 15) {
      stime = std::stoull(field);
      break;
    }
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Appended to the figures that the test script prints after the run.
void Report(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::ofstream out(TINTWELL_WINBENCH_FILE, std::ios::app);
  out << line << "\n";
}

class MainWindowBenchTest : public TMainWindowTest {};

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

}  // namespace
