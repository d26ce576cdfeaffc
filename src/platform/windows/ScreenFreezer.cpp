/*
 * Switches a window's redrawing off and on with WM_SETREDRAW, sent rather than posted, so the
 * window has handled it before the call returns.
 */
#include "platform/windows/ScreenFreezer.h"

namespace OSWin {

HWND TScreenFreezer::Target() const { return FTarget ? FTarget : GetDesktopWindow(); }

void TScreenFreezer::DoFreeze() { SendMessageW(Target(), WM_SETREDRAW, FALSE, 0); }

void TScreenFreezer::DoUnfreeze() {
  const HWND target = Target();
  SendMessageW(target, WM_SETREDRAW, TRUE, 0);
  // Switching redrawing on paints nothing by itself, so the window, its frame and its children are
  // marked for repainting.
  RedrawWindow(target, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

}  // namespace OSWin
