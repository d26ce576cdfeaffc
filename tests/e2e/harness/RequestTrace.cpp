#include "harness/RequestTrace.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "harness/Session.h"

bool TRequestTrace::Available() { return std::system("command -v strace >/dev/null 2>&1") == 0; }

TRequestTrace::TRequestTrace() : FFile(TSession::Get().NewFolder("trace") + "/requests.strace") {}

std::vector<std::string> TRequestTrace::Launcher() const {
  // The filter runs in the kernel (seccomp), so untraced calls cost the program nothing.
  return {"strace", "-f", "-qq", "--seccomp-bpf", "-ttt", "-y", "-e", "trace=write,writev", "-o", FFile};
}

void TRequestTrace::Load() {
  if (FLoaded) return;
  std::ifstream file(FFile);
  if (!file) throw std::runtime_error("no trace in " + FFile);
  // "PID SECONDS.MICROS write(5<pipe:[123]>, ..." or writev; X and log writes go elsewhere,
  // and a call that another thread's line interrupted ends on a "<... resumed>" line.
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string pid, time, call;
    if (!(words >> pid >> time >> call)) continue;
    const std::size_t open = call.find('(');
    if (open == std::string::npos) continue;
    const std::string name = call.substr(0, open);
    if ((name == "write" || name == "writev") && call.find("<pipe:", open) != std::string::npos)
      FTimes.push_back(std::stod(time));
  }
  std::sort(FTimes.begin(), FTimes.end());
  FLoaded = true;
}

long TRequestTrace::Count(TTime from, TTime to) {
  Load();
  auto seconds = [](TTime time) { return std::chrono::duration<double>(time.time_since_epoch()).count(); };
  const auto begin = std::lower_bound(FTimes.begin(), FTimes.end(), seconds(from));
  const auto end = std::lower_bound(FTimes.begin(), FTimes.end(), seconds(to));
  return static_cast<long>(end - begin);
}
