#include "tools/SelectLanguageForm.h"

namespace {

TFormArgs SelectLanguageArgs() {
  TFormArgs args;
  args.Name = "fmSelectLanguage";
  args.Caption = "Language";
  args.ClientWidth = 497;
  args.ClientHeight = 106;
  args.BorderStyle = bsDialog;
  args.Position = poOwnerFormCenter;
  return args;
}

TButtonArgs OKButtonArgs(const char* name, const char* caption) {
  TButtonArgs args;
  args.Name = name;
  args.Text = caption;
  args.ModalResult = mrOK;
  args.AutoSize = true;
  args.MinWidth = 120;
  args.Left = 337;
  args.Top = 31;
  args.Width = 120;
  args.Height = 44;
  return args;
}

}  // namespace

TfmSelectLanguage::TfmSelectLanguage() : TForm(SelectLanguageArgs()) {
  TComboBoxArgs list;
  list.Name = "cmbLanguage";
  list.Left = 24;
  list.Top = 35;
  list.Width = 289;
  list.Height = 36;
  list.Style = csDropDownList;
  list.DropDownCount = 20;
  cmbLanguage = std::make_unique<TComboBox>(this, list);

  btnOK = std::make_unique<TButton>(this, OKButtonArgs("btnOK", "OK"));
}

TfmSelectLanguage::~TfmSelectLanguage() {
  DoDestroy();
  DestroyWindowHandle();
}

void TfmSelectLanguage::SetLanguages(const std::vector<std::string>& names, std::string_view current) {
  cmbLanguage->SetItems(names);
  cmbLanguage->SetItemIndex(cmbLanguage->IndexOf(current));
}

std::string TfmSelectLanguage::SelectedLanguage() const {
  const int index = cmbLanguage->ItemIndex();
  return index >= 0 ? cmbLanguage->Item(index).Text : std::string();
}
