/*
 * Offers names in a drop-down list that takes no typing; SetLanguages fills it before the dialog
 * is shown, and SelectedLanguage reads the choice from the combo box afterwards.
 */
#include "tools/SelectLanguageForm.h"

#include "tools/ToolButton.h"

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

  btnOK = std::make_unique<TButton>(this, ToolButtonArgs("btnOK", "OK", mrOK, 337, 31));
}

TfmSelectLanguage::~TfmSelectLanguage() {
  DoDestroy();
  DestroyWindowHandle();
}

void TfmSelectLanguage::SetLanguages(const std::vector<std::string>& names, std::string_view current) {
  cmbLanguage->SetItems(names);
  // The items must be in place first, since the index is looked up among them; a name that is not
  // found leaves nothing selected.
  cmbLanguage->SetItemIndex(cmbLanguage->IndexOf(current));
}

std::string TfmSelectLanguage::SelectedLanguage() const {
  const int index = cmbLanguage->ItemIndex();
  // Without a selection the index is negative and must not reach Item.
  return index >= 0 ? cmbLanguage->Item(index).Text : std::string();
}
