// A framed group of radio buttons made from a list of items, laid out in columns. Its
// index changes by a click or from code, and either way raises OnClick (then OnChange).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/RadioButton.h"

struct TRadioGroupArgs : TControlArgs {
  std::vector<std::string> Items;
  int Columns = 1;
  int ItemIndex = -1;
};

class TRadioGroup : public TControl {
 public:
  TRadioGroup(TWinControl* parent, const TRadioGroupArgs& args);
  ~TRadioGroup() override;

  int Count() const { return static_cast<int>(FButtons.size()); }
  const std::string& Item(int index) const { return FItems.at(static_cast<std::size_t>(index)); }
  TRadioButton& Button(int index) { return *FButtons.at(static_cast<std::size_t>(index)); }
  // -1: none.
  int ItemIndex() const { return FItemIndex; }
  // Raises OnClick and OnChange when the index changes; an index outside the items is -1.
  void SetItemIndex(int index);

  std::function<void()> OnClick;
  std::function<void()> OnChange;

 protected:
  void AdjustCreateParams(TCreateControlParams& params) override;
  void ControlsCreated() override { ArrangeButtons(); }
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ButtonClicked(int index);
  void ArrangeButtons();

  std::vector<std::string> FItems;
  std::vector<std::unique_ptr<TRadioButton>> FButtons;
  int FColumns;
  int FItemIndex = -1;
};
