// Counts the Wine server requests of a program started under it. Every request is one write
// to the calling thread's request pipe, so strace records the program's writes to pipes with
// their times, and a count covers a window of time. The time of one request varies twenty-fold
// from one machine to the next; the count does not.
#pragma once

#include <chrono>
#include <string>
#include <vector>

class TRequestTrace {
 public:
  using TTime = std::chrono::system_clock::time_point;

  // False where strace is not installed; the counts are then left out.
  static bool Available();

  TRequestTrace();
  // What goes in front of the traced program's command line.
  std::vector<std::string> Launcher() const;
  // Requests made from `from` to `to`, read once the traced program has ended.
  long Count(TTime from, TTime to);

 private:
  void Load();

  std::string FFile;
  bool FLoaded = false;
  std::vector<double> FTimes;  // seconds since the epoch, as strace writes them
};
