/*
 * Does a parent's work for its child controls: lays them out, puts their windows in tab order,
 * shares its font and background and hands their notifications on. Font and background are looked
 * up through the parents, while font and resolution changes travel down the child list. Aligned
 * children divide up the client area; anchored ones move by the difference from the last recorded
 * client size, so that record must be kept current.
 */
#include "toolkit/WinControl.h"

#include <algorithm>

#include "toolkit/Control.h"
#include "toolkit/GdiObjects.h"

TWinControl::~TWinControl() {
  // The children are not deleted here; one that outlives this window must not keep a pointer to
  // it.
  for (TControl* control : FControls) control->FParent = nullptr;
}

TControl* TWinControl::FindControl(HWND window) const {
  // A child without a window has a null handle too, so a null argument would match it.
  if (!window) return nullptr;
  for (TControl* control : FControls)
    if (control->WindowHandle() == window) return control;
  return nullptr;
}

TControl* TWinControl::FindControlById(int id) const {
  // Depth first: a child's whole subtree is searched before its next sibling, and the first match
  // wins when an id occurs twice.
  for (TControl* control : FControls) {
    if (control->Id() == id) return control;
    if (TControl* inner = control->FindControlById(id)) return inner;
  }
  return nullptr;
}

const TFont& TWinControl::Font() const {
  if (FParentFont)
    if (TWinControl* parent = ParentControl()) return parent->Font();
  return FFont;
}

void TWinControl::SetFont(const TFont& font) {
  FFont = font;
  FParentFont = false;
  FontChanged();
}

HFONT TWinControl::FontHandle() {
  if (FParentFont)
    if (TWinControl* parent = ParentControl()) return parent->FontHandle();
  int dpi = PixelsPerInch();
  if (!FFontHandle || FFontDpi != dpi) {
    FFontHandle = CreateFontHandle(FFont, dpi);
    FFontDpi = dpi;
  }
  return FFontHandle.Get();
}

void TWinControl::FontChanged() {
  // FontHandle compares only the resolution, so without this it would go on returning the handle
  // of the previous font.
  FFontHandle.Reset();
  if (HandleAllocated()) {
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
    FontHandleChanged();
  }
  for (TControl* control : FControls)
    if (control->ParentFont()) control->FontChanged();
}

void TWinControl::SetColor(TColor color) {
  FColor = color;
  Invalidate();
}

TColor TWinControl::BackgroundColor() const {
  if (FColor != clDefault) return FColor;
  if (TWinControl* parent = ParentControl()) return parent->BackgroundColor();
  return DefaultControlColors().Brush;
}

void TWinControl::Invalidate() {
  if (HandleAllocated()) InvalidateRect(Handle(), nullptr, TRUE);
}

int TWinControl::ClientWidth() {
  RECT r{};
  GetClientRect(Handle(), &r);
  return r.right - r.left;
}

int TWinControl::ClientHeight() {
  RECT r{};
  GetClientRect(Handle(), &r);
  return r.bottom - r.top;
}

void TWinControl::InsertControl(TControl* control) {
  FControls.push_back(control);
  if (HandleAllocated()) control->Handle();
}

void TWinControl::RemoveControl(TControl* control) {
  FControls.erase(std::remove(FControls.begin(), FControls.end(), control), FControls.end());
}

std::vector<TControl*> TWinControl::TabOrdered() const {
  std::vector<TControl*> order(FControls.begin(), FControls.end());
  // Negative orders compare as equal among themselves, so the stable sort leaves them as they were
  // inserted: 2, -1, 0, -1 becomes 0, 2, -1, -1.
  std::stable_sort(order.begin(), order.end(), [](TControl* a, TControl* b) {
    if (a->TabOrder() < 0 || b->TabOrder() < 0) return a->TabOrder() >= 0 && b->TabOrder() < 0;
    return a->TabOrder() < b->TabOrder();
  });
  return order;
}

void TWinControl::CreateControlHandles() {
  ResetClientSize();
  // A new child window goes below its siblings: made in tab order, the windows are in tab
  // order already, which saves reordering them (a round trip to the Wine server each).
  const std::vector<TControl*> order = TabOrdered();
  // Taken before the loop below makes the windows. If one existed already, the new ones went below
  // it whatever its tab order, and ApplyTabOrder has to sort them.
  const bool noneMadeYet =
      std::none_of(order.begin(), order.end(), [](TControl* control) { return control->HandleAllocated(); });
  for (TControl* control : order) control->Handle();
  // A form comes here again at every show: the order and the alignment change only with
  // windows made since.
  if (!FChildMade) return;
  FChildMade = false;
  if (!noneMadeYet) ApplyTabOrder();
  AlignControls();
}

void TWinControl::ApplyTabOrder() {
  HWND previous = HWND_TOP;
  for (TControl* control : TabOrdered()) {
    HWND window = control->WindowHandle();
    if (!window) continue;
    SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    previous = window;
  }
}

void TWinControl::SetBorderWidth(int width) {
  FBorderWidth = width;
  AlignControls();
}

void TWinControl::AlignControls() {
  // A call made while a pass is running returns at once, so moving a child cannot start another
  // pass inside this one.
  if (!HandleAllocated() || FAligning) return;
  FAligning = true;
  RECT client{};
  GetClientRect(WindowHandle(), &client);
  int border = Scale(FBorderWidth);
  // The space not yet taken. Top and bottom children cut their strips first and so span the full
  // width; left and right ones share the height between them, and alClient gets the rest.
  TRect free{client.left + border, client.top + border, client.right - border, client.bottom - border};
  // Each side's spacing is scaled on its own, and the same pixels are reserved and
  // placed: scaling a sum rounds differently, and every pass would change the size.
  auto spacing = [this](TControl* control) {
    // At 96 pixels per inch, sides of 5 and 5 give 3 + 3 = 6, while their sum of 10 would give 7.
    const TBorderSpacing& s = control->Spacing();
    return TRect{Scale(s.Left + s.Around), Scale(s.Top + s.Around), Scale(s.Right + s.Around),
                 Scale(s.Bottom + s.Around)};
  };
  auto place = [&spacing](TControl* control, TRect r) {
    const TRect s = spacing(control);
    r.Left += s.Left;
    r.Top += s.Top;
    r.Right -= s.Right;
    r.Bottom -= s.Bottom;
    // Spacing larger than the strip leaves an empty rectangle, never a negative size.
    if (r.Right < r.Left) r.Right = r.Left;
    if (r.Bottom < r.Top) r.Bottom = r.Top;
    if (r != control->BoundsRect()) control->SetBoundsRect(r);
  };
  auto outerHeight = [&spacing](TControl* control) {
    const TRect s = spacing(control);
    return control->Height() + s.Top + s.Bottom;
  };
  auto outerWidth = [&spacing](TControl* control) {
    const TRect s = spacing(control);
    return control->Width() + s.Left + s.Right;
  };
  for (TControl* control : FControls) {
    if (control->Align() != alTop || !control->Visible()) continue;
    // The strip is the control's height plus its spacing, and place takes the spacing off again,
    // so the height stays: 20 with 3 on both sides reserves 26 and gives back 20.
    int height = outerHeight(control);
    place(control, {free.Left, free.Top, free.Right, free.Top + height});
    free.Top += height;
  }
  // Backwards, so that the last bottom child lies at the edge and the children read downwards in
  // list order.
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* control = *it;
    if (control->Align() != alBottom || !control->Visible()) continue;
    int height = outerHeight(control);
    place(control, {free.Left, free.Bottom - height, free.Right, free.Bottom});
    free.Bottom -= height;
  }
  for (TControl* control : FControls) {
    if (control->Align() != alLeft || !control->Visible()) continue;
    int width = outerWidth(control);
    place(control, {free.Left, free.Top, free.Left + width, free.Bottom});
    free.Left += width;
  }
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* control = *it;
    if (control->Align() != alRight || !control->Visible()) continue;
    int width = outerWidth(control);
    place(control, {free.Right - width, free.Top, free.Right, free.Bottom});
    free.Right -= width;
  }
  // The space is not reduced here, so several alClient children all cover the same rectangle.
  for (TControl* control : FControls)
    if (control->Align() == alClient && control->Visible()) place(control, free);
  FAligning = false;
}

void TWinControl::ResetClientSize() {
  RECT r{};
  GetClientRect(Handle(), &r);
  FLastClientWidth = r.right;
  FLastClientHeight = r.bottom;
}

bool TWinControl::HandleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  HWND child = nullptr;
  switch (message) {
    // Null for a menu or accelerator command: no child is found and the message is left to the
    // caller.
    case WM_COMMAND: child = reinterpret_cast<HWND>(lParam); break;
    case WM_NOTIFY: child = reinterpret_cast<NMHDR*>(lParam)->hwndFrom; break;
    case WM_DRAWITEM: child = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem; break;
    case WM_HSCROLL:
    case WM_VSCROLL: child = reinterpret_cast<HWND>(lParam); break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR: child = reinterpret_cast<HWND>(lParam); break;
    case WM_MEASUREITEM: {
      // No window handle in this one: find the child by its id.
      TControl* control =
          FindControlById(static_cast<int>(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlID));
      return control && control->HandleParentNotify(message, wParam, lParam, result);
    }
    default: return false;
  }
  TControl* control = FindControl(child);
  if (control) return control->HandleParentNotify(message, wParam, lParam, result);
  // A stock control's own edit box (a combo box's) is no control of ours: it is coloured as
  // an edit box with the default colours.
  if ((message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) && child &&
      GetAncestor(child, GA_PARENT) == WindowHandle()) {
    result = reinterpret_cast<LRESULT>(SystemControlColors(message, reinterpret_cast<HDC>(wParam)));
    return true;
  }
  return false;
}

LRESULT TWinControl::EraseBackground(HDC dc) {
  RECT r{};
  GetClientRect(Handle(), &r);
  TBrushHandle brush(CreateSolidBrush(ColorToRGB(BackgroundColor())));
  FillRect(dc, &r, brush.Get());
  return 1;
}

void TWinControl::AnchorControls() {
  RECT r{};
  GetClientRect(Handle(), &r);
  if (r.right == 0 && r.bottom == 0) return;  // minimised: keep the layout for the restore
  // A negative last size means none was recorded: this call then only sets the starting point.
  // Growing from 800 to 860 gives dx = 60.
  int dx = FLastClientWidth < 0 ? 0 : r.right - FLastClientWidth;
  int dy = FLastClientHeight < 0 ? 0 : r.bottom - FLastClientHeight;
  FLastClientWidth = r.right;
  FLastClientHeight = r.bottom;
  if (dx == 0 && dy == 0) return;
  for (TControl* control : FControls) control->ParentResized(dx, dy);
}

void TWinControl::RescaleControls() {
  FFontHandle.Reset();
  if (HandleAllocated()) SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
  for (TControl* control : FControls) control->ApplyDesignBounds();
  for (TControl* control : FControls) control->RescaleControls();
  // The new size becomes the base, or the next AnchorControls would take the change of scale for a
  // resize and move the children once more.
  if (HandleAllocated()) ResetClientSize();
}
