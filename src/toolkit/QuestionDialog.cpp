#include "toolkit/QuestionDialog.h"

#include <algorithm>
#include <memory>

#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/GdiObjects.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/WinString.h"

namespace {

// Design units (144 pixels per inch).
constexpr int kMargin = 24, kIconSize = 48, kIconGap = 24, kTextWidth = 480;
constexpr int kButtonHeight = 44, kButtonMinWidth = 120, kButtonPadding = 30, kButtonGap = 12;

const wchar_t* IconOf(TDialogKind kind) {
  switch (kind) {
    case TDialogKind::Warning: return IDI_WARNING;
    case TDialogKind::Error: return IDI_ERROR;
    case TDialogKind::Confirmation: return IDI_QUESTION;
    case TDialogKind::Shield: return IDI_SHIELD;
    case TDialogKind::Information: break;
  }
  return IDI_INFORMATION;
}

class TQuestionDialog : public TForm {
 public:
  TQuestionDialog(std::string_view caption, std::string_view message, TDialogKind kind,
                  const TDialogButtons& buttons);
  ~TQuestionDialog() override { DestroyWindowHandle(); }

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static TFormArgs Args(std::string_view caption);
  // Pixels of text in the dialog's font: the wrapped message, or one line.
  SIZE TextSize(std::string_view text, int wrapWidth);

  std::unique_ptr<TImage> FIcon;
  std::unique_ptr<TLabel> FMessage;
  std::vector<std::unique_ptr<TButton>> FButtons;
  TButton* FDefaultButton = nullptr;
  bool FFocusPlaced = false;
};

TFormArgs TQuestionDialog::Args(std::string_view caption) {
  TFormArgs args;
  args.Name = "QuestionDlg";
  args.Caption = std::string(caption);
  args.BorderStyle = bsDialog;
  TForm* main = Application().MainForm();
  args.Position = main && main->Visible() ? poMainFormCenter : poScreenCenter;
  return args;
}

SIZE TQuestionDialog::TextSize(std::string_view text, int wrapWidth) {
  std::wstring wide = Widen(text.empty() ? std::string_view(" ") : text);
  TWindowDC dc(nullptr);
  TSelectObject font(dc.Get(), FontHandle());
  RECT r{0, 0, wrapWidth, 0};
  DrawTextW(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &r,
            DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
  return {r.right - r.left, r.bottom - r.top};
}

TQuestionDialog::TQuestionDialog(std::string_view caption, std::string_view message, TDialogKind kind,
                                 const TDialogButtons& buttons)
    : TForm(Args(caption)) {
  const int textHeight = Unscale(TextSize(message, Scale(kTextWidth)).cy) + 1;
  const int blockHeight = std::max(kIconSize, textHeight);
  const int buttonTop = kMargin + blockHeight + kMargin;

  std::vector<int> widths;
  int rowWidth = 0;
  for (const TDialogButton& button : buttons) {
    widths.push_back(std::max(kButtonMinWidth, Unscale(TextSize(button.Caption, 0).cx) + kButtonPadding));
    rowWidth += widths.back() + (widths.size() > 1 ? kButtonGap : 0);
  }
  const int clientWidth = std::max(kMargin + kIconSize + kIconGap + kTextWidth, rowWidth) + kMargin;

  TImageArgs icon;
  icon.Name = kQuestionIconName;
  icon.Left = kMargin;
  icon.Top = kMargin;
  icon.Width = icon.Height = kIconSize;
  FIcon = std::make_unique<TImage>(this, icon);
  const int iconPixels = Scale(kIconSize);
  if (HICON handle = static_cast<HICON>(
          LoadImageW(nullptr, IconOf(kind), IMAGE_ICON, iconPixels, iconPixels, LR_SHARED)))
    FIcon->SetIcon(handle);  // the image keeps a copy; a shared icon is not destroyed

  TLabelArgs text;
  text.Name = kQuestionMessageName;
  text.Text = std::string(message);
  text.Left = kMargin + kIconSize + kIconGap;
  text.Top = kMargin + (blockHeight - textHeight) / 2;
  text.Width = kTextWidth;
  text.Height = textHeight;
  text.WordWrap = true;
  text.AutoSize = false;
  FMessage = std::make_unique<TLabel>(this, text);

  // The row ends at the right margin, in the request's order.
  int left = clientWidth - kMargin - rowWidth;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    TButtonArgs args;
    args.Name = "QuestionButton" + std::to_string(i);
    args.Text = buttons[i].Caption;
    args.ModalResult = buttons[i].ModalResult;
    args.Default = buttons[i].Default && !FDefaultButton;
    args.Left = left;
    args.Top = buttonTop;
    args.Width = widths[i];
    args.Height = kButtonHeight;
    FButtons.push_back(std::make_unique<TButton>(this, args));
    if (args.Default) FDefaultButton = FButtons.back().get();
    left += widths[i] + kButtonGap;
  }
  const int clientHeight = buttonTop + (buttons.empty() ? 0 : kButtonHeight + kMargin);
  SetClientSize(Scale(clientWidth), Scale(clientHeight));
}

LRESULT TQuestionDialog::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Escape comes from the dialog keys as IDCANCEL without a control: none of the buttons
  // need be a cancel button for it to close the dialog.
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && lParam == 0) {
    SetModalResult(mrCancel);
    return 0;
  }
  LRESULT result = TForm::WndProc(message, wParam, lParam);
  // The form focuses its first control; the default button should have the focus, so that
  // Enter presses it and not the first one.
  if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && !FFocusPlaced) {
    FFocusPlaced = true;
    if (FDefaultButton) FDefaultButton->SetFocus();
  }
  return result;
}

}  // namespace

TModalResult QuestionDlg(std::string_view caption, std::string_view message, TDialogKind kind,
                         const TDialogButtons& buttons) {
  TQuestionDialog dialog(caption, message, kind, buttons);
  return dialog.ShowModal();
}
