// A one-line edit box with placeholder text (shown while it is empty), a length limit, a
// change event and the key events of its base (Enter reaches OnKeyDown).
#pragma once

#include <string>
#include <string_view>

#include "toolkit/Control.h"

struct TEditArgs : TControlArgs {
  std::string TextHint;
  int MaxLength = 0;  // 0: no limit of our own
  bool ReadOnly = false;
};

class TEdit : public TControl {
 public:
  TEdit(TWinControl* parent, const TEditArgs& args);
  ~TEdit() override;

  const std::string& TextHint() const { return FTextHint; }
  void SetTextHint(std::string_view hint);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int length);
  void SelectAll();

  std::function<void()> OnChange;

 protected:
  void AdjustCreateParams(TCreateControlParams& params) override;
  void HandleCreated() override;
  bool HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  std::string FTextHint;
  int FMaxLength;
  bool FReadOnly;
};
