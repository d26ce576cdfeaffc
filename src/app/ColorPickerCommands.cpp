// The translated captions and the commands that change the window itself or open pages.
#include "app/ColorPickerForm.h"
#include "lang/Language.h"
#include "toolkit/OpenURL.h"

// Action captions are English keys that menus translate when they show them; the
// submenu headings, the button and the link are set here.
void TfmColorPicker::TranslateUI() {
  MainMenu->Recaption();
  pmColorOperations->Recaption();
  bbCopy->SetText(Lang->Translate("Copy Value"));
  bbCopy->SetHint(Lang->Translate("Copy current colour value to clipboard"));
  lbVelmora->SetText(Lang->Translate(kPartnerLinkCaption));
  FitPartnerLink();
  UpdateHotkeyHint();
}

// Posted at start when the stored language could not be set.
void TfmColorPicker::WMSelectLanguage() { SelectLanguage(); }

void TfmColorPicker::ApplyStayOnTop() { SetStayOnTop(acStayOnTop->Checked()); }

int TfmColorPicker::GetNumberOfColours() const {
  if (acNumberOfColors6->Checked()) return 6;
  if (acNumberOfColors18->Checked()) return 18;
  if (acNumberOfColors36->Checked()) return 36;
  if (acNumberOfColors54->Checked()) return 54;
  return 0;
}

void TfmColorPicker::SetNumberOfColours(int value) {
  switch (value) {
    case 6: acNumberOfColors6->SetChecked(true); break;
    case 18: acNumberOfColors18->SetChecked(true); break;
    case 36: acNumberOfColors36->SetChecked(true); break;
    case 54: acNumberOfColors54->SetChecked(true); break;
    default: break;
  }
}

void TfmColorPicker::acHelpExecute() { OpenURL(TINTWELL_HELP_URL); }

void TfmColorPicker::lbVelmoraClick() { OpenURL(TINTWELL_PARTNER_URL); }

// One entry for the text, one for the background.
void TfmColorPicker::acTextUpdate(TAction& action) { action.SetEnabled(lbDraw->Count() >= 2); }
