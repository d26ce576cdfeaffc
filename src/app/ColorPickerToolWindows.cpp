// The commands that open the tool windows: About, the language choice, the colour wheels
// and the text sample.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/ColorPickerForm.h"
#include "app/ProductName.h"
#include "colour/ColorConv.h"
#include "lang/Language.h"
#include "toolkit/FileVersionInfo.h"
#include "toolkit/MessageDialogs.h"
#include "tools/AboutForm.h"
#include "tools/FontSampleForm.h"
#include "tools/SelectLanguageForm.h"
#include "tools/WheelsForm.h"
#include "tools/model/AboutText.h"
#include "tools/model/WheelColors.h"

namespace {

constexpr char kNoHueText[] =
    "Colour wheel cannot be created for black, white and neutral greys (they do not contain colour), or if "
    "there is no colour picked by the user.";

// The catalogue's own order of language names.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string TfmColorPicker::GetProductVersion() const { return TFileVersionInfo().ProductVersion(); }

void TfmColorPicker::acAboutExecute() {
  TfmAbout about(this);
  about.LabelAbout->SetText(ComposeAboutText(kProductName, GetProductVersion(), *Lang));
  about.ShowModal();
}

// The list offers only the catalogue's names, so SetLanguage cannot fail here.
void TfmColorPicker::SelectLanguage() {
  TfmSelectLanguage dialog;
  std::vector<std::string> names;
  Lang->GetLanguageNames(names);
  std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
  dialog.SetLanguages(names, Lang->FLanguageName);
  if (dialog.ShowModal() != mrOK) return;
  const std::string chosen = dialog.SelectedLanguage();
  if (chosen.empty()) return;
  Lang->SetLanguage(chosen);
  TranslateUI();
}

// The picked colour, not the mixed one. A colour without hue (clNone included, whose low
// bytes are FF FF FF) is refused; a hand-edited segment count that checks no action
// gives the default count rather than a wheel of no segments.
void TfmColorPicker::ShowColorWheels(bool ryb) {
  const TRGB rgb = RGBFromColor(FPickedColor);
  if (rgb.R == rgb.G && rgb.G == rgb.B) {
    ShowMessageBox(nullptr, Lang->Translate(kNoHueText), "", MB_ICONINFORMATION);
    return;
  }
  TfmWheels::ShowWheel(FPickedColor, WheelSegmentCount(GetNumberOfColours()), ryb ? wtRYB : wtRGB, this);
}

void TfmColorPicker::acRGBWheelExecute() { ShowColorWheels(false); }

void TfmColorPicker::acRYBWheelExecute() { ShowColorWheels(true); }

// The window copies the entries; the comment store and the formatter outlive it, since the
// application destroys its tool windows before the main window.
void TfmColorPicker::acTextExecute() {
  TfmFontSample* sample = TfmFontSample::Create(*FColorComments, lbDraw->Items(), CodeFormatter());
  if (!sample) return;
  sample->SetCaption(acText->DisplayCaption());  // the command's caption as the menu shows it
  sample->lbFore->SetText(Lang->Translate("Text"));
  sample->lbBack->SetText(Lang->Translate("Background"));
  sample->Show();
}
