#include "app/MouseHook.h"

#include "app/ClickPlace.h"
#include "app/ColorPickerForm.h"
#include "app/model/CaptureLogic.h"
#include "toolkit/Application.h"

HHOOK MouseHook = nullptr;

namespace {

// Runs for every mouse event of the desktop on the GUI thread: it must answer quickly, so
// it only looks at where a left button release happened and posts at most one message.
LRESULT CALLBACK LowLevelMouseProc(int code, WPARAM message, LPARAM event) {
  if (code == HC_ACTION && message == WM_LBUTTONUP && event && Application().ActiveForm() && fmColorPicker) {
    const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(event);
    if (ClickCaptures(ClickPlaceAt(info->pt))) fmColorPicker->MouseClickCapture();
  }
  return CallNextHookEx(MouseHook, code, message, event);
}

}  // namespace

void InstallMouseHook() {
  if (MouseHook) return;
  MouseHook = SetWindowsHookExA(WH_MOUSE_LL, &LowLevelMouseProc, GetModuleHandleW(nullptr), 0);
}

void RemoveMouseHook() {
  if (MouseHook && UnhookWindowsHookEx(MouseHook)) MouseHook = nullptr;
}
