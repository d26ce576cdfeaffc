#include "toolkit/Button.h"

#include <algorithm>

#include "toolkit/Action.h"
#include "toolkit/DrawnText.h"
#include "toolkit/WinString.h"

TButton::TButton(TWinControl* parent, const TButtonArgs& args)
    : TControl(parent, TControlKind::Button, args),
      FDefault(args.Default),
      FCancel(args.Cancel),
      FModalResult(args.ModalResult),
      FAutoSize(args.AutoSize),
      FMinWidth(args.MinWidth) {
  SetAction(args.Action);
}

TButton::~TButton() {
  // Removes the listener, which captures this; otherwise a later change of the action would call
  // into a destroyed button.
  SetAction(nullptr);
  DestroyHandle();
}

void TButton::AdjustCreateParams(TCreateControlParams& params) {
  params.ClassName = L"BUTTON";
  params.Style |= WS_TABSTOP | WS_GROUP | (FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
  params.ExStyle |= WS_EX_NOPARENTNOTIFY;
}

void TButton::HandleCreated() {
  if (TForm* form = ParentForm()) {
    if (FDefault) form->SetDefaultControl(WindowHandle());
    if (FCancel) form->SetCancelControl(WindowHandle());
  }
  if (FAction) ActionChanged();
}

void TButton::SetAction(TAction* action) {
  if (FAction) FAction->RemoveChangeListener(FActionListener);
  FAction = action;
  FActionListener = 0;
  if (!FAction) return;
  // If the action dies first, the second callback only clears the pointer, so SetAction and the
  // destructor do not touch the dead action.
  FActionListener = FAction->AddChangeListener([this] { ActionChanged(); }, [this] { FAction = nullptr; });
  ActionChanged();
}

void TButton::ActionChanged() {
  SetText(FAction->DisplayCaption());
  SetEnabled(FAction->Enabled());
  SetVisible(FAction->Visible());
}

void TButton::Click() {
  // The result is set before the action or OnClick runs, so a handler can still change it on the
  // form.
  if (FModalResult != mrNone)
    if (TForm* form = ParentForm()) form->SetModalResult(FModalResult);
  if (FAction)
    FAction->Execute();
  else if (OnClick)
    OnClick();
}

bool TButton::HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The high word of wParam holds the notification code; other notifications go to the base class.
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    Click();
    return true;
  }
  return TControl::HandleParentNotify(message, wParam, lParam, result);
}

void TButton::AdjustSize() {
  if (!FAutoSize || !HandleAllocated()) return;
  const int drawn = DrawnTextWidth(FontHandle(), Widen(Text()), 0);
  int width = std::max(drawn + Scale(30), Scale(FMinWidth));
  TRect bounds = BoundsRect();
  if (bounds.Width() == width) return;
  bounds.Right = bounds.Left + width;
  SetBoundsRect(bounds);
  RealignParent();
}
