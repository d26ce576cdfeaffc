// The screen freezer: redrawing of the desktop window off, and on again with a full repaint.
#pragma once

#include <windows.h>

#include "platform/ScreenFreezer.h"

namespace OSWin {

class TScreenFreezer : public ::TScreenFreezer {
 public:
  TScreenFreezer() = default;
  // Aims the messages at another window instead of the desktop (tests watch their own).
  explicit TScreenFreezer(HWND target) : FTarget(target) {}
  // The desktop must never stay without redrawing once the freezer is gone.
  ~TScreenFreezer() override { Unfreeze(); }

 protected:
  void DoFreeze() override;
  void DoUnfreeze() override;

 private:
  HWND Target() const;

  HWND FTarget = nullptr;
};

}  // namespace OSWin
