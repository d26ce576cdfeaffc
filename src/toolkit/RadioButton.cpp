#include "toolkit/RadioButton.h"

#include <algorithm>
#include <cwchar>

#include "toolkit/DrawnText.h"
#include "toolkit/GdiObjects.h"
#include "toolkit/WinString.h"

TRadioButton::TRadioButton(TWinControl* parent, const TRadioButtonArgs& args)
    : TControl(parent, TControlKind::RadioButton, args), FChecked(false), FTabStop(args.TabStop) {
  if (args.Checked) SetChecked(true);
}

TRadioButton::~TRadioButton() { DestroyHandle(); }

void TRadioButton::AdjustCreateParams(TCreateControlParams& params) {
  params.ClassName = L"BUTTON";
  params.Style |= BS_AUTORADIOBUTTON;
  // The first radio button of a parent opens the group that the dialog keys and the
  // automatic unchecking use; other kinds of control close it again.
  bool first = true;
  for (TControl* sibling : ParentControl()->Controls()) {
    if (sibling == this) break;
    if (sibling->Kind() == TControlKind::RadioButton) first = false;
  }
  if (first) params.Style |= WS_GROUP | WS_TABSTOP;
  if (FTabStop) params.Style |= WS_TABSTOP;
  params.ExStyle |= WS_EX_NOPARENTNOTIFY;
}

void TRadioButton::HandleCreated() {
  SendMessageW(WindowHandle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TRadioButton::Checked() const {
  if (!HandleAllocated()) return FChecked;
  return SendMessageW(WindowHandle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TRadioButton::SetChecked(bool checked) {
  FChecked = checked;
  if (HandleAllocated()) SendMessageW(WindowHandle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  if (!checked || !ParentControl()) return;
  // The nested calls pass false and return before reaching this loop, so the recursion is one
  // level deep.
  for (TControl* sibling : ParentControl()->Controls())
    if (sibling != this && sibling->Kind() == TControlKind::RadioButton)
      if (auto* radio = dynamic_cast<TRadioButton*>(sibling)) radio->SetChecked(false);
}

bool TRadioButton::HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    // The automatic button has changed its check mark before BN_CLICKED arrives, so the state is
    // read back here and the siblings need only their copies cleared, without messages.
    FChecked = Checked();
    if (FChecked)
      for (TControl* sibling : ParentControl()->Controls())
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this)
          radio->FChecked = false;
    if (OnClick) OnClick();
    return true;
  }
  return TControl::HandleParentNotify(message, wParam, lParam, result);
}

LRESULT TRadioButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_SETCHECK: {
      // The system moves the tab stop of a group to its checked button; a stop of its own stays.
      const LRESULT result = TControl::WndProc(message, wParam, lParam);
      if (FTabStop) {
        const LONG_PTR style = GetWindowLongPtrW(WindowHandle(), GWL_STYLE);
        if (!(style & WS_TABSTOP)) SetWindowLongPtrW(WindowHandle(), GWL_STYLE, style | WS_TABSTOP);
      }
      return result;
    }
    case WM_SETFOCUS:
      if (FTabStop && !Checked()) SetChecked(true);
      break;
    case WM_SETTEXT: FPaintedCaption.clear(); break;
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      ++FPainting;
      const LRESULT result = TControl::WndProc(message, wParam, lParam);
      --FPainting;
      return result;
    }
    default: {
      LRESULT result = 0;
      if (AnswerTextRequest(message, wParam, lParam, result)) return result;
      break;
    }
  }
  return TControl::WndProc(message, wParam, lParam);
}

// The system draws the focus rectangle round the box that the caption's extent gives it,
// so a caption drawn wider runs into the rectangle's edge (a last colon vanishes in it).
// The system asks for the caption while it paints: then it gets one with the trailing
// spaces that make the box as wide as the drawing. Everyone else reads the caption itself.
void TRadioButton::AdjustSize() {
  if (!HandleAllocated()) return;
  const std::wstring text = Widen(Text());
  std::wstring painted;
  if (!text.empty()) {
    const int drawn = DrawnTextWidth(FontHandle(), text, 0);
    TMemoryDC dc;
    TSelectObject font(dc.Get(), FontHandle());
    painted = text;
    constexpr std::size_t kMostSpaces = 8;
    while (LineExtent(dc.Get(), painted, 0).cx < drawn && painted.size() < text.size() + kMostSpaces)
      painted += L' ';
    if (painted == text) painted.clear();
  }
  if (painted == FPaintedCaption) return;
  FPaintedCaption = std::move(painted);
  InvalidateRect(WindowHandle(), nullptr, TRUE);
}

bool TRadioButton::AnswerTextRequest(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const {
  if (FPainting == 0 || FPaintedCaption.empty()) return false;
  if (message == WM_GETTEXTLENGTH) {
    result = static_cast<LRESULT>(FPaintedCaption.size());
    return true;
  }
  if (message != WM_GETTEXT) return false;
  auto* buffer = reinterpret_cast<wchar_t*>(lParam);
  const std::size_t room = static_cast<std::size_t>(wParam);
  result = 0;
  if (!buffer || room == 0) return true;
  const std::size_t copied = std::min(FPaintedCaption.size(), room - 1);
  std::wmemcpy(buffer, FPaintedCaption.data(), copied);
  buffer[copied] = L'\0';
  result = static_cast<LRESULT>(copied);
  return true;
}
