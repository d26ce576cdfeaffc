// One system-wide hotkey: the grabber fires OnHotKey when the combination is pressed and
// OnRegisterFailed when another program already holds it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "toolkit/ShortCut.h"

// The system's hotkey modifier bits.
constexpr unsigned kHotKeyModAlt = 0x1;
constexpr unsigned kHotKeyModCtrl = 0x2;
constexpr unsigned kHotKeyModShift = 0x4;

// Meta gives nothing: the Windows-key modifier is never registered.
constexpr unsigned HotKeyModifiers(TShiftState shift) {
  unsigned modifiers = 0;
  if (shift & ssAlt) modifiers |= kHotKeyModAlt;
  if (shift & ssShift) modifiers |= kHotKeyModShift;
  if (shift & ssCtrl) modifiers |= kHotKeyModCtrl;
  return modifiers;
}

class THotKeyGrabber {
 public:
  using TEvent = std::function<void(THotKeyGrabber& sender)>;

  // Always the platform's grabber, with no hotkey registered yet.
  static std::unique_ptr<THotKeyGrabber> CreateInstance();
  static bool IsSupported();

  THotKeyGrabber() = default;
  virtual ~THotKeyGrabber() = default;
  THotKeyGrabber(const THotKeyGrabber&) = delete;
  THotKeyGrabber& operator=(const THotKeyGrabber&) = delete;

  // 0 releases the hotkey. The word is kept even when the registration fails, so the
  // conflict message can quote it. A registration failure other than a taken
  // combination leaves as the system error.
  void SetShortCut(TShortCut value);
  TShortCut ShortCut() const { return FShortCut; }
  std::uint16_t Key() const { return FKey; }
  TShiftState Shift() const { return FShift; }

  void DoHotKey();

  // Plain fields the owner assigns; both receive the grabber.
  TEvent OnHotKey;
  TEvent OnRegisterFailed;

 protected:
  virtual void ApplyHotKey() = 0;
  void DoRegisterFailed();

 private:
  TShortCut FShortCut = 0;
  std::uint16_t FKey = 0;
  TShiftState FShift = 0;
};
