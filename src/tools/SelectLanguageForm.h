// The language choice: the catalogue's languages in a drop-down list and an OK button.
// Modal; its texts stay English in every language.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"

// How the main window's SelectLanguage uses it:
//   TfmSelectLanguage dialog;
//   dialog.SetLanguages(<sorted names from Lang->GetLanguageNames>, Lang->FLanguageName);
//   if (dialog.ShowModal() == mrOK && !dialog.SelectedLanguage().empty()) { <SetLanguage, TranslateUI> }
// The title bar's close button ends it with mrCancel; only btnOK gives mrOK.
class TfmSelectLanguage : public TForm {
 public:
  TfmSelectLanguage();
  ~TfmSelectLanguage() override;

  // The list as given, with current selected (nothing when it is not in the list).
  void SetLanguages(const std::vector<std::string>& names, std::string_view current);
  // The selected name, empty when none is selected.
  std::string SelectedLanguage() const;

  std::unique_ptr<TComboBox> cmbLanguage;
  std::unique_ptr<TButton> btnOK;
};
