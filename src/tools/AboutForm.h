// The About window: the program's icon, a text the owner composes, the home-page link and
// an OK button. Modal.
#pragma once

#include <memory>

#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

// How the main window's About command uses it:
//   TfmAbout about(this);
//   about.LabelAbout->SetText(ComposeAboutText(kProductName, GetProductVersion(), *Lang));
//   about.ShowModal();
// (ComposeAboutText: tools/model/AboutText.h.) The link shows and opens the build setting
// TINTWELL_HOME_URL; an empty address shows and opens nothing.
class TfmAbout : public TForm {
 public:
  explicit TfmAbout(TForm* owner);
  ~TfmAbout() override;

  std::unique_ptr<TImage> imLogo;
  std::unique_ptr<TPanel> Panel1;
  std::unique_ptr<TLabel> LabelAbout;
  std::unique_ptr<TLabel> LabelWww;
  std::unique_ptr<TButton> ButtonOk;

  // The address the link opens.
  static const char* HomePageAddress();

 private:
  void CreateControls();
  void FormCreate();
  void LabelWwwClick();
};
