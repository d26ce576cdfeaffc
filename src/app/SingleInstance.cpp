#include "app/SingleInstance.h"

#include "app/ProductName.h"

namespace {

constexpr wchar_t kInstanceMutexName[] = L"Tintwell.SingleInstance";
// Long enough for a start on a busy machine to title its hidden window, which it does right
// after taking the mutex, and for an ending instance to write a large settings file and
// stored list before it lets go of the mutex.
constexpr ULONGLONG kHolderWaitMs = 10000;
constexpr DWORD kPollMs = 50;

bool Acquired(DWORD waitResult) { return waitResult == WAIT_OBJECT_0 || waitResult == WAIT_ABANDONED; }

// An instance that has begun to end has given up the title (and may be gone).
bool StillTitled(HWND window) {
  char title[sizeof kProductName + 1]{};
  return IsWindow(window) && GetWindowTextA(window, title, sizeof title) > 0 &&
         lstrcmpA(title, kProductName) == 0;
}

// A running instance is restored and brought to the front; nothing is passed to it. False
// when none runs, also when the one found began to end meanwhile.
bool ActivateRunningInstance() {
  HWND window = FindWindowA("Window", kProductName);
  if (!window) return false;
  if (IsIconic(window)) SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  SetForegroundWindow(window);
  return StillTitled(window);
}

}  // namespace

TSingleInstance::TSingleInstance() {
  FMutex = CreateMutexW(nullptr, FALSE, kInstanceMutexName);
  // Without a mutex the window test is all there is.
  FOwned = FMutex && Acquired(WaitForSingleObject(FMutex, 0));
  if (FMutex && !FOwned && !WaitForFirstInstance()) return;
  // Also when the mutex is ours: another program's window, or an instance that runs
  // without the mutex, counts as running.
  FShouldRun = !ActivateRunningInstance();
}

TSingleInstance::~TSingleInstance() {
  if (FOwned) ReleaseMutex(FMutex);
  if (FMutex) CloseHandle(FMutex);
}

// True when the holder ended without a window to bring forward (it was still starting, or
// already on its way out), so that this start takes its place.
bool TSingleInstance::WaitForFirstInstance() {
  const ULONGLONG deadline = GetTickCount64() + kHolderWaitMs;
  for (;;) {
    if (ActivateRunningInstance()) return false;
    // The wait for the mutex is also the pause between two looks for the window.
    if (Acquired(WaitForSingleObject(FMutex, kPollMs))) {
      FOwned = true;
      return true;
    }
    if (GetTickCount64() >= deadline) return false;
  }
}
