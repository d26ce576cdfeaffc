#include "app/ClickPlace.h"

#include "toolkit/Form.h"
#include "toolkit/PaintBox.h"

namespace {

// The program's own form whose window this is (the window itself or its top-level parent).
TForm* FormOfWindow(HWND window) {
  HWND root = GetAncestor(window, GA_ROOT);
  return root ? dynamic_cast<TForm*>(TWindow::FromHandle(root)) : nullptr;
}

}  // namespace

TClickPlace ClickPlaceAt(POINT screen, const TForm* activeForm) {
  HWND hit = WindowFromPoint(screen);
  if (!hit) return TClickPlace::OtherProgram;
  DWORD process = 0;
  GetWindowThreadProcessId(hit, &process);
  if (process != GetCurrentProcessId()) return TClickPlace::OtherProgram;
  // Menus, drop-down lists, message boxes and the system's dialogs belong to no form.
  TForm* form = FormOfWindow(hit);
  if (!form) return TClickPlace::NoForm;
  if (!IsWindowEnabled(form->WindowHandle())) return TClickPlace::FormBehindModal;
  if (form != activeForm) return TClickPlace::OtherForm;
  if (dynamic_cast<TPaintBox*>(TWindow::FromHandle(hit))) return TClickPlace::ActiveFormPaintBox;
  return TClickPlace::ActiveFormOtherPart;
}
