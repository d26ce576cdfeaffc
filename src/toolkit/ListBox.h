// A list box whose items hold a text and a 32-bit object: standard or owner-drawn rows of
// fixed or variable height, single or multiple selection, click, double-click and key
// events, a popup menu, and dragging an item within the list with a drop callback.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Control.h"
#include "toolkit/ItemList.h"

class TPopupMenu;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

struct TListBoxArgs : TControlArgs {
  TListBoxStyle Style = lbStandard;
  int ItemHeight = 0;  // design units; 0: the system's
  bool MultiSelect = false;
  bool DragAutomatic = false;  // pressing and moving the mouse starts a drag
  TPopupMenu* PopupMenu = nullptr;
};

class TListBox : public TControl {
 public:
  using TDrawItemEvent =
      std::function<void(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state)>;
  using TMeasureItemEvent = std::function<void(int index, int& height)>;
  using TDragOverEvent = std::function<void(int x, int y, bool& accept)>;
  using TDragDropEvent = std::function<void(int x, int y)>;

  TListBox(TWinControl* parent, const TListBoxArgs& args);
  ~TListBox() override;

  int Count() const { return static_cast<int>(FItems.size()); }
  const TListItem& Item(int index) const { return FItems.at(static_cast<std::size_t>(index)); }
  const std::vector<TListItem>& Items() const { return FItems; }
  int Add(std::string_view text, std::uint32_t object = 0);
  void Insert(int index, std::string_view text, std::uint32_t object = 0);
  void Delete(int index);
  // Remove and insert again at newIndex, text and object together.
  void Move(int oldIndex, int newIndex);
  void SetItem(int index, std::string_view text, std::uint32_t object);
  void Clear();

  // The selected item (single selection) or the item with the caret (multiple); -1: none.
  int ItemIndex() const;
  void SetItemIndex(int index);
  bool Selected(int index) const;
  // The selected items in ascending order, and the first of them (-1: none); a list of
  // thousands answers in one message or two, not one per item.
  std::vector<int> SelectedIndexes() const;
  int FirstSelected() const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  int TopIndex() const;
  // The item under a client point; -1 below the last item.
  int ItemAtPos(TPoint point) const;
  TRect ItemRect(int index) const;
  int ItemHeight() const;

  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* menu) { FPopupMenu = menu; }
  bool Dragging() const { return FDragging; }

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;
  std::function<void()> OnStartDrag;
  TDragOverEvent OnDragOver;  // accept starts true
  TDragDropEvent OnDragDrop;  // client coordinates of the drop

 protected:
  void AdjustCreateParams(TCreateControlParams& params) override;
  void HandleCreated() override;
  bool HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void InsertIntoWindow(int index, const TListItem& item);
  bool IsMultiSelect() const { return FMultiSelect; }
  LRESULT MouseDown(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT MouseMove(WPARAM wParam, LPARAM lParam);
  LRESULT MouseUp(UINT message, WPARAM wParam, LPARAM lParam);
  void EndDrag(bool drop, TPoint point);
  void DrawItem(DRAWITEMSTRUCT* draw);

  TListBoxStyle FStyle;
  int FItemHeight;
  bool FMultiSelect;
  bool FDragAutomatic;
  TPopupMenu* FPopupMenu;
  std::vector<TListItem> FItems;
  int FItemIndex = -1;  // before the window exists
  bool FMouseDown = false;
  bool FDragging = false;
  bool FDragAccepted = false;
  TPoint FDownPoint;
};
