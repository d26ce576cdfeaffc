/*
 * Keeps a list of texts with 32-bit objects in FItems and mirrors it, index for index, into a
 * Windows LISTBOX while a window exists. Changes go to FItems first and then to the window;
 * HandleCreated replays the stored items and selection into a new one. Until then FItemIndex holds
 * the selection, and afterwards the window is asked, because the user changes it there.
 * Notifications the list sends its parent arrive in HandleParentNotify, which handles double
 * clicks, drawing and measuring. The list's own messages pass through WndProc, which turns mouse
 * and key input into clicks, drags and the popup menu.
 */
#include "toolkit/ListBox.h"

#include <windowsx.h>

#include <cstdlib>

#include "toolkit/Menu.h"
#include "toolkit/WinString.h"

TListBox::TListBox(TWinControl* parent, const TListBoxArgs& args)
    : TControl(parent, TControlKind::ListBox, args),
      FStyle(args.Style),
      FItemHeight(args.ItemHeight),
      FMultiSelect(args.MultiSelect),
      FDragAutomatic(args.DragAutomatic),
      FPopupMenu(args.PopupMenu) {}

// The window goes while this class's members and overrides still exist, since destroying it sends
// messages; from a base destructor virtual calls would no longer reach them.
TListBox::~TListBox() { DestroyHandle(); }

void TListBox::AdjustCreateParams(TCreateControlParams& params) {
  params.ClassName = L"LISTBOX";
  // LBS_HASSTRINGS makes the window copy the text even when owner-drawn. Without it an owner-drawn
  // list would store the pointer InsertIntoWindow passes, which soon dangles, in the item data
  // meant for Object. LBS_NOTIFY is what makes the list send LBN_DBLCLK.
  params.Style |= WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS;
  if (FStyle == lbOwnerDrawFixed) params.Style |= LBS_OWNERDRAWFIXED;
  if (FStyle == lbOwnerDrawVariable) params.Style |= LBS_OWNERDRAWVARIABLE;
  if (FMultiSelect) params.Style |= LBS_EXTENDEDSEL;
  params.ExStyle |= WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY;
}

void TListBox::HandleCreated() {
  HWND window = WindowHandle();
  // One height serves all rows here; a variable-height list asks for each row through
  // WM_MEASUREITEM instead.
  if (FItemHeight > 0 && FStyle != lbOwnerDrawVariable)
    SendMessageW(window, LB_SETITEMHEIGHT, 0, Scale(FItemHeight));
  for (int i = 0; i < Count(); ++i) InsertIntoWindow(i, FItems[static_cast<std::size_t>(i)]);
  // Comes after the items, as the window can only select a row it already has.
  if (FItemIndex >= 0) SetItemIndex(FItemIndex);
}

void TListBox::InsertIntoWindow(int index, const TListItem& item) {
  if (!HandleAllocated()) return;
  std::wstring text = Widen(item.Text);
  // LB_INSERTSTRING puts the row exactly at index and never sorts, which keeps window rows and
  // FItems in step.
  auto at = SendMessageW(WindowHandle(), LB_INSERTSTRING, static_cast<WPARAM>(index),
                         reinterpret_cast<LPARAM>(text.c_str()));
  // LB_ERR and LB_ERRSPACE are negative, so a failed insertion sets no data on another row.
  if (at >= 0) SendMessageW(WindowHandle(), LB_SETITEMDATA, static_cast<WPARAM>(at), item.Object);
}

int TListBox::Add(std::string_view text, std::uint32_t object) {
  Insert(Count(), text, object);
  return Count() - 1;
}

void TListBox::Insert(int index, std::string_view text, std::uint32_t object) {
  // An index out of range appends: with 3 items, both -1 and 7 become 3.
  if (index < 0 || index > Count()) index = Count();
  // Copies the text before FItems changes, so text may be a view into an existing item.
  TListItem item{std::string(text), object};
  FItems.insert(FItems.begin() + index, item);
  InsertIntoWindow(index, item);
}

void TListBox::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  FItems.erase(FItems.begin() + index);
  if (HandleAllocated()) SendMessageW(WindowHandle(), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void TListBox::Move(int oldIndex, int newIndex) {
  if (oldIndex == newIndex || oldIndex < 0 || oldIndex >= Count() || newIndex < 0 || newIndex >= Count())
    return;
  // A copy, because Delete destroys the original; the selection is read now for the same reason.
  TListItem item = FItems[static_cast<std::size_t>(oldIndex)];
  bool selected = Selected(oldIndex);
  Delete(oldIndex);
  // newIndex is the final position and needs no correction for the removal: moving 0 to 2 in A B C
  // D leaves B C D, then B C A D. The largest newIndex equals the shortened count and appends.
  Insert(newIndex, item.Text, item.Object);
  if (selected) SetSelected(newIndex, true);
}

void TListBox::SetItem(int index, std::string_view text, std::uint32_t object) {
  if (index < 0 || index >= Count()) return;
  bool selected = Selected(index);
  int top = TopIndex();
  FItems[static_cast<std::size_t>(index)] = {std::string(text), object};
  if (!HandleAllocated()) return;
  // The list box has no message to replace a text, so the row is deleted and inserted again.
  // Painting is off meanwhile to avoid flicker, and selection and scroll position, read above, are
  // put back.
  SendMessageW(WindowHandle(), WM_SETREDRAW, FALSE, 0);
  SendMessageW(WindowHandle(), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  InsertIntoWindow(index, FItems[static_cast<std::size_t>(index)]);
  if (selected) SetSelected(index, true);
  SendMessageW(WindowHandle(), LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
  SendMessageW(WindowHandle(), WM_SETREDRAW, TRUE, 0);
  // Turning redraw on again does not repaint what changed while it was off.
  Invalidate();
}

void TListBox::Clear() {
  FItems.clear();
  FItemIndex = -1;
  if (HandleAllocated()) SendMessageW(WindowHandle(), LB_RESETCONTENT, 0, 0);
}

int TListBox::ItemIndex() const {
  if (!HandleAllocated()) return FItemIndex;
  if (FMultiSelect) {
    // With several rows selectable the caret row stands for the index, but only while something is
    // selected.
    if (SelCount() == 0) return -1;
    auto caret = SendMessageW(WindowHandle(), LB_GETCARETINDEX, 0, 0);
    return caret == LB_ERR ? -1 : static_cast<int>(caret);
  }
  auto index = SendMessageW(WindowHandle(), LB_GETCURSEL, 0, 0);
  return index == LB_ERR ? -1 : static_cast<int>(index);
}

void TListBox::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) index = -1;
  FItemIndex = index;
  if (!HandleAllocated()) return;
  if (FMultiSelect) {
    // An item of -1 addresses every row, so this clears the whole selection first.
    SendMessageW(WindowHandle(), LB_SETSEL, FALSE, -1);
    if (index >= 0) {
      SendMessageW(WindowHandle(), LB_SETSEL, TRUE, index);
      // ItemIndex reads the caret in a multi-select list, so the caret must follow for it to
      // return this index.
      SendMessageW(WindowHandle(), LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
    }
  } else {
    // An index of -1 clears the selection.
    SendMessageW(WindowHandle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

bool TListBox::Selected(int index) const {
  if (index < 0 || index >= Count()) return false;
  if (!HandleAllocated()) return index == FItemIndex;
  // LB_GETSEL answers LB_ERR, a negative number, on failure; only a positive answer means
  // selected.
  return SendMessageW(WindowHandle(), LB_GETSEL, static_cast<WPARAM>(index), 0) > 0;
}

std::vector<int> TListBox::SelectedIndexes() const {
  if (!HandleAllocated() || !FMultiSelect) {
    const int index = ItemIndex();
    return index >= 0 ? std::vector<int>{index} : std::vector<int>{};
  }
  const int count = SelCount();
  std::vector<int> indexes(static_cast<std::size_t>(count));
  if (count > 0) {
    auto filled = SendMessageW(WindowHandle(), LB_GETSELITEMS, static_cast<WPARAM>(count),
                               reinterpret_cast<LPARAM>(indexes.data()));
    // Drops unfilled elements, which would otherwise read as row 0.
    indexes.resize(filled == LB_ERR ? 0 : static_cast<std::size_t>(filled));
  }
  return indexes;
}

int TListBox::FirstSelected() const {
  if (!HandleAllocated() || !FMultiSelect) return ItemIndex();
  int first = -1;
  // Room for one index is enough here, which spares fetching the whole selection.
  auto filled = SendMessageW(WindowHandle(), LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&first));
  return filled == 1 ? first : -1;
}

void TListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= Count()) return;
  if (!FMultiSelect) {
    if (selected)
      SetItemIndex(index);
    else if (ItemIndex() == index)
      SetItemIndex(-1);
    return;
  }
  if (HandleAllocated()) SendMessageW(WindowHandle(), LB_SETSEL, selected, index);
}

int TListBox::SelCount() const {
  if (!HandleAllocated()) return FItemIndex >= 0 ? 1 : 0;
  // LB_GETSELCOUNT fails on a single-select list, so ItemIndex answers there. ItemIndex calls back
  // here only for multi-select lists, so the two never recurse.
  if (!FMultiSelect) return ItemIndex() >= 0 ? 1 : 0;
  auto count = SendMessageW(WindowHandle(), LB_GETSELCOUNT, 0, 0);
  return count == LB_ERR ? 0 : static_cast<int>(count);
}

int TListBox::TopIndex() const {
  return HandleAllocated() ? static_cast<int>(SendMessageW(WindowHandle(), LB_GETTOPINDEX, 0, 0)) : 0;
}

int TListBox::ItemAtPos(TPoint point) const {
  if (!HandleAllocated()) return -1;
  LRESULT hit = SendMessageW(WindowHandle(), LB_ITEMFROMPOINT, 0, MAKELPARAM(point.X, point.Y));
  // The high word says the point lies outside every item (below the last one).
  if (HIWORD(hit) != 0) return -1;
  int index = LOWORD(hit);
  return index < Count() ? index : -1;
}

TRect TListBox::ItemRect(int index) const {
  RECT r{};
  if (HandleAllocated())
    SendMessageW(WindowHandle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
  return {r.left, r.top, r.right, r.bottom};
}

int TListBox::ItemHeight() const {
  // Asks for row 0; in a variable-height list other rows may differ.
  if (HandleAllocated()) return static_cast<int>(SendMessageW(WindowHandle(), LB_GETITEMHEIGHT, 0, 0));
  return Scale(FItemHeight);
}

void TListBox::DrawItem(DRAWITEMSTRUCT* draw) {
  TCanvas canvas(draw->hDC);
  TRect rect{draw->rcItem.left, draw->rcItem.top, draw->rcItem.right, draw->rcItem.bottom};
  int index = static_cast<int>(draw->itemID);
  // The system sends item -1 to draw the focus of an empty list; only the background is filled
  // then.
  if (index < 0 || index >= Count()) {
    canvas.FillRect(rect, Color() != clDefault ? Color() : clWindow);
    return;
  }
  TOwnerDrawState state{(draw->itemState & ODS_SELECTED) != 0, (draw->itemState & ODS_FOCUS) != 0,
                        (draw->itemState & ODS_DISABLED) != 0, false};
  if (draw->itemAction == ODA_FOCUS && OnDrawItem) return;  // no focus mark over the owner's drawing
  if (OnDrawItem) {
    OnDrawItem(canvas, index, rect, state);
    return;
  }
  canvas.FillRect(rect, state.Selected ? clHighlight : Color() != clDefault ? Color() : clWindow);
  TRect text = rect;
  text.Left += Scale(3);
  canvas.DrawText(text, Item(index).Text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, FontHandle(),
                  state.Selected             ? clHighlightText
                  : FontColor() != clDefault ? FontColor()
                                             : clWindowText);
}

bool TListBox::HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      switch (HIWORD(wParam)) {
        case LBN_SELCHANGE:
          // Clicks report themselves when the button goes up, keys in WM_KEYDOWN: the list
          // also reports the end of its own mouse tracking here.
          return true;
        case LBN_DBLCLK:
          if (OnDblClick) OnDblClick();
          return true;
        default: return false;
      }
    case WM_DRAWITEM:
      DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      result = TRUE;
      return true;
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // Without a set height the system's proposal is the starting value. Whatever comes out of
      // OnMeasureItem, the row gets at least one pixel.
      int height = FItemHeight > 0 ? Scale(FItemHeight) : static_cast<int>(measure->itemHeight);
      if (OnMeasureItem) OnMeasureItem(static_cast<int>(measure->itemID), height);
      measure->itemHeight = static_cast<UINT>(height > 0 ? height : 1);
      result = TRUE;
      return true;
    }
    default: return TControl::HandleParentNotify(message, wParam, lParam, result);
  }
}

LRESULT TListBox::MouseDown(UINT message, WPARAM wParam, LPARAM lParam) {
  // The first press of a double click was a click already; its second release is not one
  // (it may arrive after a dialog the double click opened, on a changed row).
  FMouseDown = message == WM_LBUTTONDOWN;
  // MouseMove measures the drag distance from this point. The list still gets the press, so it
  // selects the row as usual before a drag can start.
  FDownPoint = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return DefaultProc(message, wParam, lParam);
}

LRESULT TListBox::MouseMove(WPARAM wParam, LPARAM lParam) {
  TPoint point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (FDragging) {
    // Each move starts out accepted, so a list without OnDragOver shows the accepting cursor
    // everywhere.
    FDragAccepted = true;
    if (OnDragOver) OnDragOver(point.X, point.Y, FDragAccepted);
    SetCursor(LoadCursorW(nullptr, FDragAccepted ? IDC_ARROW : IDC_NO));
    return 0;  // the list must not move its selection while an item is dragged
  }
  // The distance must exceed the system's threshold in one direction: if that is 4 pixels, a move
  // of 4 is still a click and 5 starts a drag.
  if (FDragAutomatic && FMouseDown && (wParam & MK_LBUTTON) &&
      (std::abs(point.X - FDownPoint.X) > GetSystemMetrics(SM_CXDRAG) ||
       std::abs(point.Y - FDownPoint.Y) > GetSystemMetrics(SM_CYDRAG))) {
    FDragging = true;
    // With the capture, moves and the release arrive even from outside the list. FDragging is
    // already set, and WndProc ignores a capture change that names this window.
    SetCapture(WindowHandle());
    if (OnStartDrag) OnStartDrag();
    // Handles the same move again as a drag, so OnDragOver hears of the first point too. If
    // OnStartDrag led to a cancelled drag, FMouseDown is clear and the move goes to the list.
    return MouseMove(wParam, lParam);
  }
  return DefaultProc(WM_MOUSEMOVE, wParam, lParam);
}

void TListBox::EndDrag(bool drop, TPoint point) {
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; with FDragging still set
  // WndProc would call EndDrag again.
  FDragging = false;
  FMouseDown = false;
  if (GetCapture() == WindowHandle()) ReleaseCapture();
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  if (!drop) return;
  bool accept = true;
  // Asked anew for the release point; this answer, not the one from the last move, decides the
  // drop.
  if (OnDragOver) OnDragOver(point.X, point.Y, accept);
  if (accept && OnDragDrop) OnDragDrop(point.X, point.Y);
}

LRESULT TListBox::MouseUp(UINT message, WPARAM wParam, LPARAM lParam) {
  TPoint point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (FDragging) {
    // Let the list end its own mouse tracking, then drop.
    DefaultProc(message, wParam, lParam);
    // EndDrag does not test FDragging, so the drop goes ahead even if the call above released the
    // capture and WM_CAPTURECHANGED already ended the drag.
    EndDrag(true, point);
    return 0;
  }
  bool wasDown = FMouseDown;
  LRESULT result = DefaultProc(message, wParam, lParam);
  FMouseDown = false;
  // Runs after the list has handled the release, so the handler sees the settled selection. A
  // release below the last row is no click.
  if (wasDown && ItemAtPos(point) >= 0 && OnClick) OnClick();
  return result;
}

LRESULT TListBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return MouseDown(message, wParam, lParam);
    case WM_MOUSEMOVE: return MouseMove(wParam, lParam);
    case WM_LBUTTONUP: return MouseUp(message, wParam, lParam);
    case WM_CAPTURECHANGED:
      // Another window took the capture, or it was released: the release of the button may never
      // arrive, so the drag ends without a drop.
      if (FDragging && reinterpret_cast<HWND>(lParam) != WindowHandle()) EndDrag(false, {});
      break;
    case WM_KEYDOWN: {
      if (FDragging && wParam == VK_ESCAPE) {
        EndDrag(false, {});
        return 0;
      }
      // A key that moves the selection counts as a click, as with the mouse.
      int before = ItemIndex();
      // The list moves its selection inside this call, so comparing the index before and after
      // shows whether the key changed it.
      LRESULT result = TControl::WndProc(message, wParam, lParam);
      if (ItemIndex() != before && OnClick) OnClick();
      return result;
    }
    case WM_CONTEXTMENU:
      if (FPopupMenu) {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (p.x == -1 && p.y == -1) {  // from the keyboard: under the list's top-left corner
          p = {0, 0};
          ClientToScreen(WindowHandle(), &p);
        }
        FPopupMenu->Popup({p.x, p.y});
        // Returning here keeps the default handling from passing the message on to the parent,
        // which could open a second menu.
        return 0;
      }
      break;
    default: break;
  }
  return TControl::WndProc(message, wParam, lParam);
}
