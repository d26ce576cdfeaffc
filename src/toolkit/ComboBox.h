// A combo box: a drop-down list (or an editable box with a list), its items with texts
// and objects, the selected index and change events; optionally owner-drawn (colour boxes).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/Control.h"
#include "toolkit/ItemList.h"

enum TComboBoxStyle { csDropDown, csDropDownList, csOwnerDrawFixed };

struct TOwnerDrawState {
  bool Selected = false;
  bool Focused = false;
  bool Disabled = false;
  bool ComboEdit = false;  // the selection field of a combo box, not its list
};

struct TComboBoxArgs : TControlArgs {
  TComboBoxStyle Style = csDropDown;
  std::vector<std::string> Items;
  int ItemIndex = -1;
  int DropDownCount = 8;
  int ItemHeight = 0;  // design units; 0: the system's
};

class TComboBox : public TControl {
 public:
  using TDrawItemEvent =
      std::function<void(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state)>;

  TComboBox(TWinControl* parent, const TComboBoxArgs& args);
  ~TComboBox() override;

  int Count() const { return static_cast<int>(FItems.size()); }
  const TListItem& Item(int index) const { return FItems.at(static_cast<std::size_t>(index)); }
  int Add(std::string_view text, std::uint32_t object = 0);
  void Clear();
  void SetItems(const std::vector<std::string>& texts);
  // The index of the first item with this text, or -1.
  int IndexOf(std::string_view text) const;

  // -1: none. Setting it raises no event.
  int ItemIndex() const;
  void SetItemIndex(int index);

  // OnChange: the selection or (editable style) the text changed; OnSelect: an item was chosen.
  std::function<void()> OnChange;
  std::function<void()> OnSelect;
  TDrawItemEvent OnDrawItem;

 protected:
  void AdjustCreateParams(TCreateControlParams& params) override;
  void HandleCreated() override;
  bool HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  TComboBoxStyle FStyle;
  std::vector<TListItem> FItems;
  int FItemIndex;
  int FDropDownCount;
  int FItemHeight;
};
