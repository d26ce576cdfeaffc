/*
 * Wraps the system's one-line EDIT control. The text hint and length limit are stored first and
 * sent to the window when HandleCreated runs; later changes go to both. The window's change
 * notification reaches OnChange through HandleParentNotify.
 */
#include "toolkit/Edit.h"

#include <commctrl.h>

#include "toolkit/WinString.h"

TEdit::TEdit(TWinControl* parent, const TEditArgs& args)
    : TControl(parent, TControlKind::Edit, args),
      FTextHint(args.TextHint),
      FMaxLength(args.MaxLength),
      FReadOnly(args.ReadOnly) {}

TEdit::~TEdit() { DestroyHandle(); }

void TEdit::AdjustCreateParams(TCreateControlParams& params) {
  params.ClassName = L"EDIT";
  params.Style |= WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL | (FReadOnly ? ES_READONLY : 0);
  params.ExStyle |= WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY;
}

void TEdit::HandleCreated() {
  // A limit of 0 sends nothing and leaves the control's default. EM_LIMITTEXT restricts typing,
  // not text set by SetText.
  if (FMaxLength > 0) SendMessageW(WindowHandle(), EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
  if (!FTextHint.empty()) SetTextHint(FTextHint);
}

void TEdit::SetTextHint(std::string_view hint) {
  FTextHint = std::string(hint);
  if (!HandleAllocated()) return;
  std::wstring wide = Widen(FTextHint);
  // FALSE makes the hint vanish once the box gets the focus, even while it is empty.
  SendMessageW(WindowHandle(), EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
  // Wine does not redraw an empty box for a new hint by itself.
  InvalidateRect(WindowHandle(), nullptr, TRUE);
}

void TEdit::SetMaxLength(int length) {
  FMaxLength = length;
  if (HandleAllocated())
    SendMessageW(WindowHandle(), EM_LIMITTEXT, static_cast<WPARAM>(length > 0 ? length : 0), 0);
}

void TEdit::SelectAll() {
  if (HandleAllocated()) SendMessageW(WindowHandle(), EM_SETSEL, 0, -1);
}

bool TEdit::HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // A one-line box sends EN_CHANGE for SetText as well, so a handler that sets the text is entered
  // again.
  if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
    if (OnChange) OnChange();
    return true;
  }
  return TControl::HandleParentNotify(message, wParam, lParam, result);
}
