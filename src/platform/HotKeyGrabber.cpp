/*
 * Splits a shortcut word into key and modifiers, stores all three, then calls ApplyHotKey, whose
 * override reads them back through Key() and Shift().
 */
#include "platform/HotKeyGrabber.h"

void THotKeyGrabber::SetShortCut(TShortCut value) {
  FShortCut = value;
  FKey = ShortCutKey(value);
  FShift = ShortCutShift(value);
  ApplyHotKey();
}

void THotKeyGrabber::DoHotKey() {
  if (OnHotKey) OnHotKey(*this);
}

void THotKeyGrabber::DoRegisterFailed() {
  if (OnRegisterFailed) OnRegisterFailed(*this);
}
