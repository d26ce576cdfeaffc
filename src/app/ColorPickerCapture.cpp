// Capture by hotkey, mouse click and message, the screen freeze, the point lock, the
// capture distance and the one-pixel cursor moves of Ctrl+arrow.
#include <exception>
#include <string>
#include <utility>

#include "app/ColorPickerForm.h"
#include "app/ListBoxEntries.h"
#include "app/MouseHook.h"
#include "lang/Language.h"
#include "toolkit/Application.h"
#include "toolkit/Clipboard.h"
#include "toolkit/MessageDialogs.h"
#include "tools/HotKeyForm.h"

namespace {

constexpr char kHotkeyTakenText[] =
    "The hotkey %s is already assigned to another application. Please specify a different hotkey using the "
    "Options menu item.";

std::string FormatText(std::string format, const std::string& value) {
  const std::size_t at = format.find("%s");
  if (at != std::string::npos) format.replace(at, 2, value);
  return format;
}

}  // namespace

// No capture runs inside the event that asks for it: it comes from the message queue.
void TfmColorPicker::PostCaptureMessage() { PostMessageA(Handle(), WM_CAPTURECOLOR, 0, 0); }

void TfmColorPicker::MouseClickCapture() {
  if (acMouseColorCapture->Checked()) PostCaptureMessage();
}

void TfmColorPicker::FreezeHotkeyPressed() {
  if (FScreenFreezer) FScreenFreezer->Toggle();
}

void TfmColorPicker::LockHotkeyPressed() {
  FPointLocked = !FPointLocked;
  TFont font = lbPosition->Font();
  font.Bold = FPointLocked;
  lbPosition->SetFont(font);
  FLockedPoint = FPointLocked ? TApplication::CursorPos() : TPoint{0, 0};
}

void TfmColorPicker::HotKeyRegisterFailed(THotKeyGrabber& sender) {
  const std::string text = FormatText(Lang->Translate(kHotkeyTakenText), ShortCutToText(sender.ShortCut()));
  ShowMessageBox(nullptr, text, "", MB_ICONWARNING);
}

void TfmColorPicker::acMouseColorCaptureExecute() {
  if (!MouseHook && acMouseColorCapture->Checked())
    InstallMouseHook();
  else if (MouseHook && !acMouseColorCapture->Checked())
    RemoveMouseHook();
}

void TfmColorPicker::WMCaptureColor() {
  // Sampled again at the point of the last tick (or the locked point), where the swatch
  // showed it, not under the cursor's newest position.
  SetPickedColor(SampleColor(), true);
  if (FScreenFreezer) FScreenFreezer->Unfreeze();
  UpdateCaptureDistance();
  Application().QueueAsyncCall([this] { InvalidateColorList(); });
}

void TfmColorPicker::SetPickedColor(TColor color, bool addToList) {
  FPickedColor = color;
  FMixColor = color;
  edCurrentColor->SetText(ColorToCode(FPickedColor, acShowCss->Checked()));
  if (acAutoCopy->Checked()) SetClipboardText(edCurrentColor->Text());
  if (addToList) AddPickedColorToList();
  pbPickedColor->Invalidate();
  ShiftGradient();
  UpdateMixingSliders();
  pbHarmonicColors->Invalidate();
}

void TfmColorPicker::AddPickedColorToList() { ::AddPickedColorToList(*FEntries, FPickedColor); }

// The cursor position now, not the sampling point: with a locked point the two differ.
void TfmColorPicker::UpdateCaptureDistance() {
  const TCaptureDistance distance = ::UpdateCaptureDistance(FCapturePositions, TApplication::CursorPos());
  lbDist->SetText(CaptureDistanceText(distance));
}

// The key is not consumed: the focused control receives it as well.
void TfmColorPicker::AppKeyDown(WORD key, TShiftState shift) {
  if (auto moved = NudgedCursorPos(TApplication::CursorPos(), key, shift)) TApplication::SetCursorPos(*moved);
}

// The three hotkeys are released while the window is open, so their keys can be pressed in
// it, and registered again afterwards with the new or the old words, also after an error.
void TfmColorPicker::acHotkeysExecute() {
  TfmHotKey dialog;
  dialog.FPointLockKey = FHotkeyLock;
  dialog.FColorCaptureKey = FHotkey;
  dialog.FScreenFreezeKey = FHotkeyFreeze;
  for (THotKeyGrabber* grabber : {FCaptureGrabber.get(), FFreezeGrabber.get(), FLockGrabber.get()})
    if (grabber) grabber->SetShortCut(0);
  std::exception_ptr error;
  try {
    if (dialog.ShowModal() == mrOK) {
      FHotkeyLock = dialog.FPointLockKey;
      FHotkey = dialog.FColorCaptureKey;
      FHotkeyFreeze = dialog.FScreenFreezeKey;
      UpdateHotkeyHint();
    }
  } catch (...) {
    error = std::current_exception();
  }
  // Each conflict is reported by its own warning, in this order.
  const std::pair<THotKeyGrabber*, TShortCut> registrations[] = {{FFreezeGrabber.get(), FHotkeyFreeze},
                                                                 {FLockGrabber.get(), FHotkeyLock},
                                                                 {FCaptureGrabber.get(), FHotkey}};
  for (const auto& [grabber, shortCut] : registrations) {
    if (!grabber) continue;
    try {
      grabber->SetShortCut(shortCut);
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  }
  if (error) std::rethrow_exception(error);
}

void TfmColorPicker::UpdateHotkeyHint() {
  edCurrentColor->SetTextHint(ShortCutToText(FHotkey));
}
