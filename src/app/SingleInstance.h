// One instance per desktop. A running instance owns a top-level window of class "Window"
// titled with the product name; starts at the same moment cannot see each other's windows
// yet, so a named mutex, held for the whole run, decides which of them goes on. An instance
// on its way out gives up the title first and lets go of the mutex only once its files are
// written, so a start in between waits for it and then reads them.
#pragma once

#include <windows.h>

class TSingleInstance {
 public:
  // Takes the mutex, or waits a few seconds for the instance that holds it either to show
  // its window, which is then brought to the front, or to end, and then takes the mutex.
  TSingleInstance();
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // False when another instance runs (it was brought to the front), or when the holder of
  // the mutex neither showed a window nor ended in time.
  bool ShouldRun() const { return FShouldRun; }

 private:
  bool WaitForFirstInstance();

  HANDLE FMutex = nullptr;
  bool FOwned = false;
  bool FShouldRun = false;
};
