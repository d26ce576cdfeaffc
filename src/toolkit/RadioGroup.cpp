#include "toolkit/RadioGroup.h"

#include "toolkit/GdiObjects.h"

TRadioGroup::TRadioGroup(TWinControl* parent, const TRadioGroupArgs& args)
    : TControl(parent, TControlKind::GroupBox, args),
      FItems(args.Items),
      FColumns(args.Columns > 0 ? args.Columns : 1) {
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    TRadioButtonArgs buttonArgs;
    buttonArgs.Name = Name().empty() ? std::string() : Name() + "." + std::to_string(i);
    buttonArgs.Text = FItems[i];
    buttonArgs.Enabled = args.Enabled;
    FButtons.push_back(std::make_unique<TRadioButton>(this, buttonArgs));
    int index = static_cast<int>(i);
    // The index is captured by value, and this stays valid because the group owns its buttons.
    FButtons.back()->OnClick = [this, index] { ButtonClicked(index); };
  }
  if (args.ItemIndex >= 0 && args.ItemIndex < Count()) {
    // Set directly and not through SetItemIndex, so the initial choice raises no event.
    FItemIndex = args.ItemIndex;
    FButtons[static_cast<std::size_t>(FItemIndex)]->SetChecked(true);
  }
}

TRadioGroup::~TRadioGroup() {
  // The buttons must go first, while the group they have as parent and its window still exist;
  // left to the member destructors, they would go after DestroyHandle.
  FButtons.clear();
  DestroyHandle();
}

void TRadioGroup::AdjustCreateParams(TCreateControlParams& params) {
  params.ClassName = L"BUTTON";
  params.Style |= BS_GROUPBOX | WS_CLIPCHILDREN;
  params.ExStyle |= WS_EX_CONTROLPARENT | WS_EX_NOPARENTNOTIFY;
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) index = -1;
  // Clicking the button that is already chosen ends here, without events.
  if (index == FItemIndex) return;
  // Stored before the events, so a handler that asks for ItemIndex gets the new value.
  FItemIndex = index;
  if (index >= 0) {
    // After a click the button is already checked and this changes nothing; from code it also
    // unchecks the siblings.
    FButtons[static_cast<std::size_t>(index)]->SetChecked(true);
  } else {
    for (auto& button : FButtons) button->SetChecked(false);
  }
  // Set from code or chosen by the user: the same events.
  if (OnClick) OnClick();
  if (OnChange) OnChange();
}

void TRadioGroup::ButtonClicked(int index) { SetItemIndex(index); }

void TRadioGroup::ArrangeButtons() {
  if (FButtons.empty() || !HandleAllocated()) return;
  RECT client{};
  GetClientRect(WindowHandle(), &client);
  // Below the frame's caption line, inside its border.
  int captionHeight = 0;
  {
    TMemoryDC dc;  // the font's metrics, without a window device context
    TSelectObject font(dc.Get(), FontHandle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);
    captionHeight = metrics.tmHeight;
  }
  int inset = Scale(9);
  int left = client.left + inset, right = client.right - inset;
  int top = client.top + captionHeight, bottom = client.bottom - Scale(6);
  int rows = (Count() + FColumns - 1) / FColumns;
  int cellWidth = (right - left) / FColumns;
  int cellHeight = rows > 0 ? (bottom - top) / rows : 0;
  for (int i = 0; i < Count(); ++i) {
    int row = i / FColumns, column = i % FColumns;
    FButtons[static_cast<std::size_t>(i)]->SetBoundsRect(
        Bounds(left + column * cellWidth, top + row * cellHeight, cellWidth, cellHeight));
  }
}

LRESULT TRadioGroup::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE: ArrangeButtons(); break;
    // A group box paints only its frame and caption; the area inside is ours.
    case WM_ERASEBKGND: return EraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_SHOWWINDOW:
      if (wParam) ArrangeButtons();
      break;
    default: break;
  }
  return TControl::WndProc(message, wParam, lParam);
}
