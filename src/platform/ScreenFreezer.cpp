/*
 * Filters repeated requests through one flag, changed after the hook returns, so a hook that
 * throws leaves the state as it was.
 */
#include "platform/ScreenFreezer.h"

void TScreenFreezer::Freeze() {
  if (FFrozen) return;
  DoFreeze();
  FFrozen = true;
}

void TScreenFreezer::Unfreeze() {
  if (!FFrozen) return;
  DoUnfreeze();
  FFrozen = false;
}

void TScreenFreezer::Toggle() {
  if (FFrozen)
    Unfreeze();
  else
    Freeze();
}
