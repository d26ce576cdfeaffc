/*
 * Builds a dialog with an icon on the left and a panel beside it holding the text, the link and
 * the button. The constructor creates the controls first and then hooks up OnCreate, whose handler
 * fills in the translated caption and the icon. The body text is left to the caller, who sets it
 * between construction and showing the window.
 */
#include "tools/AboutForm.h"

#include "toolkit/OpenURL.h"
#include "tools/ToolButton.h"
#include "tools/ToolText.h"

namespace {

constexpr char kHomePageAddress[] = TINTWELL_HOME_URL;
constexpr TColor kLinkColor = 15963681;  // $F39621, a blue
// Design units (144 pixels per inch).
constexpr int kClientHeight = 202;
constexpr int kBorderWidth = 10;
constexpr int kIconSize = 48;

TFormArgs AboutArgs() {
  TFormArgs args;
  args.Name = "fmAbout";
  args.Caption = "About";
  args.ClientWidth = 331;
  args.ClientHeight = kClientHeight;
  args.BorderWidth = kBorderWidth;
  args.BorderStyle = bsDialog;
  args.Position = poOwnerFormCenter;
  return args;
}

}  // namespace

TfmAbout::TfmAbout(TForm* owner) : TForm(AboutArgs()) {
  SetOwnerForm(owner);
  CreateControls();
  OnCreate = [this] { FormCreate(); };
}

TfmAbout::~TfmAbout() {
  // Runs while the controls still exist, because the unique_ptr members are released only after
  // this body ends.
  DoDestroy();
  DestroyWindowHandle();
}

const char* TfmAbout::HomePageAddress() { return kHomePageAddress; }

void TfmAbout::CreateControls() {
  TImageArgs logo;
  logo.Name = "imLogo";
  logo.Align = alLeft;
  logo.Width = kIconSize;
  logo.AutoSize = true;
  imLogo = std::make_unique<TImage>(this, logo);

  TPanelArgs panel;
  panel.Name = "Panel1";
  panel.Align = alClient;
  panel.Spacing.Left = 14;
  Panel1 = std::make_unique<TPanel>(this, panel);

  TLabelArgs about;
  about.Name = "LabelAbout";
  // Placeholder that the caller replaces before showing the window.
  about.Text = "See code";
  about.Align = alTop;
  about.WordWrap = true;
  LabelAbout = std::make_unique<TLabel>(Panel1.get(), about);

  TLabelArgs link;
  link.Name = "LabelWww";
  link.Text = kHomePageAddress;
  link.Align = alTop;
  link.HandCursor = true;
  LabelWww = std::make_unique<TLabel>(Panel1.get(), link);
  TFont underlined;
  underlined.Underline = true;
  LabelWww->SetFont(underlined);
  LabelWww->SetFontColor(kLinkColor);
  LabelWww->OnClick = [this] { LabelWwwClick(); };

  // "&OK" stays English in every language.
  TButtonArgs ok =
      ToolButtonArgs("ButtonOk", "&OK", mrOK, 120, kClientHeight - 2 * kBorderWidth - kToolButtonHeight);
  // The panel is 202 - 2 * 10 = 182 units high, so a top of 182 - 44 = 138 puts the button on its
  // bottom edge, and the bottom anchor holds it there.
  ok.Anchors = akLeft | akBottom;
  ButtonOk = std::make_unique<TButton>(Panel1.get(), ok);
}

void TfmAbout::FormCreate() {
  SetCaption(ToolText("About"));
  const int size = Scale(kIconSize);
  if (HICON icon = static_cast<HICON>(
          LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR))) {
    imLogo->SetIcon(icon);  // the image keeps its own copy
    // Loaded without LR_SHARED, so this handle is ours to destroy.
    DestroyIcon(icon);
  }
}

void TfmAbout::LabelWwwClick() { OpenURL(kHomePageAddress); }
