#include "app/MouseHook.h"

#include "app/ClickPlace.h"
#include "app/ColorPickerForm.h"
#include "app/model/CaptureLogic.h"
#include "toolkit/Application.h"
#include "toolkit/ExceptionBarrier.h"
#include "toolkit/Form.h"

HHOOK MouseHook = nullptr;

namespace {

// The window of the form that was active when the left button went down: a form is looked
// up by its window at the release, so one destroyed in between reads as none.
HWND PressFormWindow = nullptr;
bool PressSeen = false;

const TForm* FormOfWindow(HWND window) {
  return window ? dynamic_cast<const TForm*>(TWindow::FromHandle(window)) : nullptr;
}

// The form active when the press happened, whatever activated it: the one active now, or,
// when the press itself activated that one (a window manager activates a window before it
// hands the press on), the one active before.
const TForm* FormActiveAtPress(DWORD pressTime) {
  const TApplication& app = Application();
  if (app.PreviousActiveForm() && ActivatedByPress(app.ActiveFormChangeTime(), pressTime))
    return app.PreviousActiveForm();
  return app.ActiveForm();
}

// Runs for every mouse event of the desktop on the GUI thread: it must answer quickly, so
// it only looks at where a left button press and release happened and posts at most one
// message. The release is measured against the form of its press: the click activates the
// form it lands on before the release is handled.
void MouseEvent(WPARAM message, LPARAM event) {
  const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(event);
  if (!info) return;
  if (message == WM_LBUTTONDOWN) {
    const TForm* form = FormActiveAtPress(info->time);
    PressFormWindow = form ? form->WindowHandle() : nullptr;
    PressSeen = true;
  } else if (message == WM_LBUTTONUP) {
    const TForm* activeForm = PressSeen ? FormOfWindow(PressFormWindow) : nullptr;
    PressSeen = false;
    // A press from before the hook was installed, or whose form is gone: the form active now.
    if (!activeForm) activeForm = Application().ActiveForm();
    if (activeForm && fmColorPicker && ClickCaptures(ClickPlaceAt(info->pt, activeForm)))
      fmColorPicker->MouseClickCapture();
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
  PressFormWindow = nullptr;
  PressSeen = false;
  MouseHook = SetWindowsHookExA(WH_MOUSE_LL, &LowLevelMouseProc, GetModuleHandleW(nullptr), 0);
}

void RemoveMouseHook() {
  if (MouseHook && UnhookWindowsHookEx(MouseHook)) MouseHook = nullptr;
}
