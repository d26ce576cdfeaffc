// A radio button. The buttons of one parent form one group: choosing one unchecks the
// others, and so does checking one from code (which raises no event). Tab stops only at the
// checked button of a group unless a button is a tab stop of its own.
#pragma once

#include <string>

#include "toolkit/Control.h"

struct TRadioButtonArgs : TControlArgs {
  bool Checked = false;
  // Tab stops at it, checked or not, and the focus arriving checks it (without an event), so
  // the keyboard alone can choose it where other controls stand between the buttons.
  bool TabStop = false;
};

class TRadioButton : public TControl {
 public:
  TRadioButton(TWinControl* parent, const TRadioButtonArgs& args);
  ~TRadioButton() override;

  bool Checked() const;
  void SetChecked(bool checked);

  // The user chose this button (also when it was already checked).
  std::function<void()> OnClick;

 protected:
  void AdjustCreateParams(TCreateControlParams& params) override;
  void HandleCreated() override;
  bool HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void AdjustSize() override;

 private:
  bool AnswerTextRequest(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const;

  bool FChecked;
  bool FTabStop;
  // The caption with the trailing spaces that make the system's box for it wide enough;
  // empty when the caption fits as it is.
  std::wstring FPaintedCaption;
  int FPainting = 0;
};
