/*
 * Wraps the system's COMBOBOX control and keeps its own list of items beside the window's, so the
 * list can be filled before the window exists. HandleCreated copies items, heights and selection
 * into the new window; after that Add, Clear and SetItemIndex change both sides. The user's
 * choices and typing come back through HandleParentNotify, which raises the events and also paints
 * owner-drawn items.
 */
#include "toolkit/ComboBox.h"

#include <commctrl.h>

#include "toolkit/WinString.h"

TComboBox::TComboBox(TWinControl* parent, const TComboBoxArgs& args)
    : TControl(parent, TControlKind::ComboBox, args),
      FStyle(args.Style),
      FItemIndex(args.ItemIndex),
      FDropDownCount(args.DropDownCount),
      FItemHeight(args.ItemHeight) {
  for (const std::string& text : args.Items) FItems.push_back({text, 0});
}

// Has to happen here: from the base destructor, virtual calls no longer reach this class's
// overrides.
TComboBox::~TComboBox() { DestroyHandle(); }

void TComboBox::AdjustCreateParams(TCreateControlParams& params) {
  params.ClassName = L"COMBOBOX";
  params.Style |= WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_AUTOHSCROLL;
  switch (FStyle) {
    case csDropDown: params.Style |= CBS_DROPDOWN; break;
    case csDropDownList: params.Style |= CBS_DROPDOWNLIST; break;
    // With CBS_HASSTRINGS the owner-drawn list stores the text itself; without it CB_ADDSTRING
    // would keep just the pointer, whose buffer is soon gone.
    case csOwnerDrawFixed: params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS; break;
  }
  params.ExStyle |= WS_EX_NOPARENTNOTIFY;
  // The window's height includes the dropped list.
  int itemHeight = FItemHeight > 0 ? Scale(FItemHeight) : params.Height;
  // With no item height set, the closed box's height stands in for a row: 30 pixels and 8 rows
  // give 30 + 30 * 8 = 270. A count of 0 or less is taken as 8.
  params.Height += itemHeight * (FDropDownCount > 0 ? FDropDownCount : 8);
}

void TComboBox::HandleCreated() {
  HWND window = WindowHandle();
  if (FItemHeight > 0) {
    // Index -1 is the selection field, 0 the rows of the list. The field's height leaves out the
    // top and bottom edge: a scaled 30 with edges of 2 gives 26.
    SendMessageW(window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                 Scale(FItemHeight) - 2 * GetSystemMetrics(SM_CYEDGE));
    SendMessageW(window, CB_SETITEMHEIGHT, 0, Scale(FItemHeight));
  }
  if (FDropDownCount > 0) SendMessageW(window, CB_SETMINVISIBLE, static_cast<WPARAM>(FDropDownCount), 0);
  for (const TListItem& item : FItems) {
    std::wstring text = Widen(item.Text);
    auto index = SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(window, CB_SETITEMDATA, static_cast<WPARAM>(index), item.Object);
  }
  std::string text = TControl::Text();
  // A selected item wins over the text; text alone fills the field of the editable style only.
  if (FItemIndex >= 0)
    SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(FItemIndex), 0);
  else if (FStyle == csDropDown && !text.empty())
    SetWindowTextW(window, Widen(text).c_str());
}

int TComboBox::Add(std::string_view text, std::uint32_t object) {
  FItems.push_back({std::string(text), object});
  if (HandleAllocated()) {
    std::wstring wide = Widen(text);
    // CBS_SORT is not among the styles, so the new row's index matches its place in FItems.
    auto index = SendMessageW(WindowHandle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    SendMessageW(WindowHandle(), CB_SETITEMDATA, static_cast<WPARAM>(index), object);
  }
  return Count() - 1;
}

void TComboBox::Clear() {
  FItems.clear();
  FItemIndex = -1;
  if (HandleAllocated()) SendMessageW(WindowHandle(), CB_RESETCONTENT, 0, 0);
}

void TComboBox::SetItems(const std::vector<std::string>& texts) {
  Clear();
  for (const std::string& text : texts) Add(text);
}

int TComboBox::IndexOf(std::string_view text) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].Text == text) return static_cast<int>(i);
  return -1;
}

int TComboBox::ItemIndex() const {
  // Once there is a window, it holds the true selection; FItemIndex serves until then.
  if (!HandleAllocated()) return FItemIndex;
  auto index = SendMessageW(WindowHandle(), CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? -1 : static_cast<int>(index);
}

void TComboBox::SetItemIndex(int index) {
  // An index beyond the list selects nothing.
  if (index < -1 || index >= Count()) index = -1;
  FItemIndex = index;
  if (HandleAllocated()) SendMessageW(WindowHandle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool TComboBox::HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND) {
    switch (HIWORD(wParam)) {
      case CBN_SELCHANGE:
        FItemIndex = ItemIndex();
        if (OnChange) OnChange();
        if (OnSelect) OnSelect();
        return true;
      case CBN_EDITCHANGE:
        if (OnChange) OnChange();
        return true;
      default: return false;
    }
  }
  if (message == WM_DRAWITEM) {
    auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    TCanvas canvas(draw->hDC);
    TRect rect{draw->rcItem.left, draw->rcItem.top, draw->rcItem.right, draw->rcItem.bottom};
    TOwnerDrawState state{(draw->itemState & ODS_SELECTED) != 0, (draw->itemState & ODS_FOCUS) != 0,
                          (draw->itemState & ODS_DISABLED) != 0, (draw->itemState & ODS_COMBOBOXEDIT) != 0};
    // An empty combo box reports item -1, so an OnDrawItem handler must accept it; the default
    // drawing then paints the background alone.
    int index = static_cast<int>(draw->itemID);
    if (OnDrawItem) {
      OnDrawItem(canvas, index, rect, state);
    } else {
      canvas.FillRect(rect, state.Selected ? clHighlight : clWindow);
      if (index >= 0 && index < Count())
        canvas.DrawText(rect, Item(index).Text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, FontHandle(),
                        state.Selected ? clHighlightText : clWindowText);
    }
    result = TRUE;
    return true;
  }
  return TControl::HandleParentNotify(message, wParam, lParam, result);
}
