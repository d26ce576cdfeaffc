// A push button: click event, default (Enter) and cancel (Escape) roles, a modal result
// for the form, an optional bound action, and sizing to its caption.
#pragma once

#include "toolkit/Control.h"
#include "toolkit/Form.h"

class TAction;

struct TButtonArgs : TControlArgs {
  bool Default = false;
  bool Cancel = false;
  TModalResult ModalResult = mrNone;
  TAction* Action = nullptr;
  bool AutoSize = false;
  int MinWidth = 0;  // design units; with AutoSize
};

class TButton : public TControl {
 public:
  TButton(TWinControl* parent, const TButtonArgs& args);
  ~TButton() override;

  TModalResult ModalResult() const { return FModalResult; }
  TAction* Action() const { return FAction; }
  void SetAction(TAction* action);
  // What a click does: the modal result, then the action or OnClick.
  void Click();

  std::function<void()> OnClick;

 protected:
  void AdjustCreateParams(TCreateControlParams& params) override;
  void HandleCreated() override;
  bool HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void AdjustSize() override;

 private:
  void ActionChanged();

  bool FDefault;
  bool FCancel;
  TModalResult FModalResult;
  TAction* FAction = nullptr;
  int FActionListener = 0;
  bool FAutoSize;
  int FMinWidth;
};
