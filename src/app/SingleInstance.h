// One instance per desktop. A running instance owns a top-level window of class "Window"
// titled with the product name; starts at the same moment cannot see each other's windows
// yet, so a named mutex, held for the whole run, decides which of them goes on.
#pragma once

#include <windows.h>

class TSingleInstance {
 public:
  // Takes the mutex, or waits a few seconds for the instance that holds it to show its
  // window and brings that one to the front.
  TSingleInstance();
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // False when another instance runs (it was brought to the front), or when none showed a
  // window in time although one holds the mutex.
  bool ShouldRun() const { return FShouldRun; }

 private:
  bool WaitForFirstInstance();

  HANDLE FMutex = nullptr;
  bool FOwned = false;
  bool FShouldRun = false;
};
