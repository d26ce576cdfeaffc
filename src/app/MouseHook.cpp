#include "app/MouseHook.h"

#include "app/ClickPlace.h"
#include "app/ColorPickerForm.h"
#include "app/model/CaptureLogic.h"
#include "toolkit/Application.h"
#include "toolkit/ExceptionBarrier.h"

HHOOK MouseHook = nullptr;

namespace {

// The active form as the hook saw it at the mouse event before this one, and as it was when
// the left button went down. A click activates the form it lands on: under a window manager
// even before the press reaches the hook, elsewhere before the release may be handled. So a
// press is measured against the form active at the event before it, and the release against
// that of its press, the same way every time.
const TForm* LastActiveForm = nullptr;
const TForm* PressActiveForm = nullptr;
bool PressSeen = false;

// Runs for every mouse event of the desktop on the GUI thread: it must answer quickly, so
// it only looks at where a left button release happened and posts at most one message.
void MouseEvent(WPARAM message, LPARAM event) {
  {
    const TForm* activeNow = Application().ActiveForm();
    if (message == WM_LBUTTONDOWN) {
      PressActiveForm = LastActiveForm ? LastActiveForm : activeNow;
      PressSeen = true;
    } else if (message == WM_LBUTTONUP) {
      // A press from before the hook was installed: the form active now stands in.
      const TForm* activeForm = PressSeen ? PressActiveForm : activeNow;
      PressSeen = false;
      if (event && activeForm && fmColorPicker) {
        const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(event);
        if (ClickCaptures(ClickPlaceAt(info->pt, activeForm))) fmColorPicker->MouseClickCapture();
      }
    }
    LastActiveForm = activeNow;
  }
}

// The system waits for the answer: an exception is shown later, from the message loop, and
// the event goes on to the next hook as if nothing had happened.
LRESULT CALLBACK LowLevelMouseProc(int code, WPARAM message, LPARAM event) {
  if (code == HC_ACTION)
    CallGuarded(
        TExceptionReport::Later, [&] { MouseEvent(message, event); }, [] {});
  return CallNextHookEx(MouseHook, code, message, event);
}

}  // namespace

void InstallMouseHook() {
  if (MouseHook) return;
  LastActiveForm = PressActiveForm = nullptr;
  PressSeen = false;
  MouseHook = SetWindowsHookExA(WH_MOUSE_LL, &LowLevelMouseProc, GetModuleHandleW(nullptr), 0);
}

void RemoveMouseHook() {
  if (MouseHook && UnhookWindowsHookEx(MouseHook)) MouseHook = nullptr;
}
