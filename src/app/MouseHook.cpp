#include "app/MouseHook.h"

#include "app/ColorPickerForm.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/PaintBox.h"

HHOOK MouseHook = nullptr;

namespace {

// The program's own form whose window this is (the window itself or its top-level parent).
TForm* FormOfWindow(HWND window) {
  HWND root = GetAncestor(window, GA_ROOT);
  return root ? dynamic_cast<TForm*>(TWindow::FromHandle(root)) : nullptr;
}

// Runs for every mouse event of the desktop on the GUI thread: it must answer quickly, so
// it only looks at where a left button release happened and posts at most one message.
LRESULT CALLBACK LowLevelMouseProc(int code, WPARAM message, LPARAM event) {
  if (code == HC_ACTION && message == WM_LBUTTONUP && event && Application().ActiveForm() && fmColorPicker) {
    const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(event);
    if (ClickCaptures(info->pt)) fmColorPicker->MouseClickCapture();
  }
  return CallNextHookEx(MouseHook, code, message, event);
}

}  // namespace

bool ClickCaptures(POINT screen) {
  HWND hit = WindowFromPoint(screen);
  if (!hit) return true;
  DWORD process = 0;
  GetWindowThreadProcessId(hit, &process);
  if (process != GetCurrentProcessId()) return true;
  TForm* form = FormOfWindow(hit);
  // Menus, drop-down lists, message boxes and the system's dialogs belong to no form.
  if (!form) return false;
  if (!IsWindowEnabled(form->WindowHandle())) return false;  // behind a modal window
  if (dynamic_cast<TPaintBox*>(TWindow::FromHandle(hit))) return true;
  if (form == Application().ActiveForm()) return false;
  // Another form of the program lies outside the active one; only its client area counts,
  // so its caption and menu bar stay free for moving and choosing.
  LRESULT area = SendMessageW(form->WindowHandle(), WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  return area == HTCLIENT;
}

void InstallMouseHook() {
  if (MouseHook) return;
  MouseHook = SetWindowsHookExA(WH_MOUSE_LL, &LowLevelMouseProc, GetModuleHandleW(nullptr), 0);
}

void RemoveMouseHook() {
  if (MouseHook && UnhookWindowsHookEx(MouseHook)) MouseHook = nullptr;
}
