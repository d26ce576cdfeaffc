// The code box: codes in the chosen notation, their re-formatting after an option change,
// the copy button and codes typed and confirmed with Enter.
#include "app/ColorPickerForm.h"
#include "app/model/TypedCode.h"

TCodeOptions TfmColorPicker::CodeOptions() const {
  TCodeOptions options;
  options.DisplayType = cmbDisplayType->ItemIndex();
  options.SeparatorComma = acSeparatorComma->Checked();
  options.SeparatorSemicolon = acSeparatorSemicolon->Checked();
  options.SeparatorSpace = acSeparatorSpace->Checked();
  options.Lowercase = acLowercaseCode->Checked();
  return options;
}

std::string TfmColorPicker::ColorToCode(TColor color, bool css) const {
  return ::ColorToCode(color, css, CodeOptions());
}

std::string TfmColorPicker::GetSeparator() const { return ::GetSeparator(CodeOptions()); }

TColorToCodeFunc TfmColorPicker::CodeFormatter() const {
  return [this](TColor color, bool css) { return ColorToCode(color, css); };
}

void TfmColorPicker::RefreshColorCodes() {
  FMaxCodeWidth = 0;  // the comment column is measured again
  edCurrentColor->SetText(ColorToCode(FPickedColor, acShowCss->Checked()));
  lbDraw->SetFocus();
  lbDraw->Invalidate();
  if (Visible()) edCurrentColor->SetFocus();
  lbDraw->Invalidate();
  LiveCodeFormatChanged();
}

// A partial selection is copied as it is; otherwise the whole code, which stays selected.
void TfmColorPicker::bbCopyClick() {
  edCurrentColor->SetFocus();
  HWND edit = edCurrentColor->Handle();
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (end <= start) edCurrentColor->SelectAll();
  SendMessageW(edit, WM_COPY, 0, 0);
}

// Modifiers are not looked at and the key is not consumed.
void TfmColorPicker::edCurrentColorKeyDown(WORD key) {
  if (key == VK_RETURN) ParseTypedColor();
}

void TfmColorPicker::ParseTypedColor() {
  if (auto color = ::ParseTypedColor(edCurrentColor->Text())) SetPickedColor(*color, true);
}
