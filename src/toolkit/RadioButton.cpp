#include "toolkit/RadioButton.h"

TRadioButton::TRadioButton(TWinControl* parent, const TRadioButtonArgs& args)
    : TControl(parent, TControlKind::RadioButton, args), FChecked(false), FTabStop(args.TabStop) {
  if (args.Checked) SetChecked(true);
}

TRadioButton::~TRadioButton() { DestroyHandle(); }

void TRadioButton::AdjustCreateParams(TCreateControlParams& params) {
  params.ClassName = L"BUTTON";
  params.Style |= BS_AUTORADIOBUTTON;
  // The first radio button of a parent opens the group that the dialog keys and the
  // automatic unchecking use; other kinds of control close it again.
  bool first = true;
  for (TControl* sibling : ParentControl()->Controls()) {
    if (sibling == this) break;
    if (sibling->Kind() == TControlKind::RadioButton) first = false;
  }
  if (first) params.Style |= WS_GROUP | WS_TABSTOP;
  if (FTabStop) params.Style |= WS_TABSTOP;
  params.ExStyle |= WS_EX_NOPARENTNOTIFY;
}

void TRadioButton::HandleCreated() {
  SendMessageW(WindowHandle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TRadioButton::Checked() const {
  if (!HandleAllocated()) return FChecked;
  return SendMessageW(WindowHandle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TRadioButton::SetChecked(bool checked) {
  FChecked = checked;
  if (HandleAllocated()) SendMessageW(WindowHandle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  if (!checked || !ParentControl()) return;
  for (TControl* sibling : ParentControl()->Controls())
    if (sibling != this && sibling->Kind() == TControlKind::RadioButton)
      if (auto* radio = dynamic_cast<TRadioButton*>(sibling)) radio->SetChecked(false);
}

bool TRadioButton::HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    FChecked = Checked();
    if (FChecked)
      for (TControl* sibling : ParentControl()->Controls())
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this)
          radio->FChecked = false;
    if (OnClick) OnClick();
    return true;
  }
  return TControl::HandleParentNotify(message, wParam, lParam, result);
}

LRESULT TRadioButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_SETCHECK: {
      // The system moves the tab stop of a group to its checked button; a stop of its own stays.
      const LRESULT result = TControl::WndProc(message, wParam, lParam);
      if (FTabStop) {
        const LONG_PTR style = GetWindowLongPtrW(WindowHandle(), GWL_STYLE);
        if (!(style & WS_TABSTOP)) SetWindowLongPtrW(WindowHandle(), GWL_STYLE, style | WS_TABSTOP);
      }
      return result;
    }
    case WM_SETFOCUS:
      if (FTabStop && !Checked()) SetChecked(true);
      break;
    default: break;
  }
  return TControl::WndProc(message, wParam, lParam);
}
