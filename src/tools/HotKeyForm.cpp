/*
 * Builds the hotkey editor and turns key presses into shortcut words. The constructor creates the
 * controls with English captions and then hooks the events; FormCreate puts the translated
 * captions in their place. A key press goes through RecordedShortCut, the resulting word lands in
 * the field of the checked radio button, and UpdateKeyLabels rewrites the three labels from the
 * fields. The fields are the only state shared with the caller, who sets them before showing the
 * dialog and copies them back only after OK, so Cancel has nothing to undo here.
 */
#include "tools/HotKeyForm.h"

#include <optional>
#include <string>

#include "tools/ToolButton.h"
#include "tools/ToolText.h"
#include "tools/model/HotKeyRecording.h"

namespace {

// Design units (144 pixels per inch).
constexpr int kButtonGap = 12;

TFormArgs HotKeyArgs() {
  TFormArgs args;
  args.Name = "fmHotKey";
  args.Caption = "Hotkeys";
  args.ClientWidth = 408;
  args.ClientHeight = 412;
  args.BorderWidth = 10;
  args.BorderStyle = bsDialog;
  args.Position = poOwnerFormCenter;
  // The form sees a key press before the focused control does; without this, FormKeyDown would
  // miss keys pressed while a radio button or push button has the focus.
  args.KeyPreview = true;
  return args;
}

TRadioButtonArgs ActionRadioArgs(const char* name, const char* caption, bool checked) {
  TRadioButtonArgs args;
  args.Name = name;
  args.Text = caption;
  args.Height = 36;
  args.Align = alTop;
  args.Spacing.Top = 12;
  args.Checked = checked;
  // The shortcut labels stand between the options: each is reached by Tab on its own.
  args.TabStop = true;
  return args;
}

TLabelArgs KeysLabelArgs(const char* name) {
  TLabelArgs args;
  args.Name = name;
  args.Align = alTop;
  args.Alignment = taCenter;
  args.Spacing.Top = 14;
  return args;
}

TButtonArgs DialogButtonArgs(const char* name, const char* caption, TModalResult result, int left) {
  // The top is 412 - 20 - 44 = 348, counted inside the border. 412 and 10 repeat ClientHeight and
  // BorderWidth from HotKeyArgs, so change them together.
  TButtonArgs args = ToolButtonArgs(name, caption, result, left, 412 - 2 * 10 - kToolButtonHeight);
  args.Anchors = akLeft | akBottom;
  return args;
}

// Callers add the colon after the translation.
std::string CaptionWithColon(const char* english) {
  std::string caption = ToolText(english);
  caption += ':';
  return caption;
}

}  // namespace

TfmHotKey::TfmHotKey() : TForm(HotKeyArgs()) {
  CreateControls();
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnKeyDown = [this](WORD& key, TShiftState shift) { FormKeyDown(key, shift); };
}

TfmHotKey::~TfmHotKey() {
  // Members are destroyed only after this body, so the controls still exist while the form and its
  // window are taken down.
  DoDestroy();
  DestroyWindowHandle();
}

void TfmHotKey::CreateControls() {
  TLabelArgs hint;
  hint.Name = "lbHotKeys";
  hint.Align = alTop;
  hint.WordWrap = true;
  lbHotKeys = std::make_unique<TLabel>(this, hint);

  TFont bold;
  bold.Bold = true;
  rbColorCapture =
      std::make_unique<TRadioButton>(this, ActionRadioArgs("rbColorCapture", "Colour capture:", true));
  lbColorCaptureKeys = std::make_unique<TLabel>(this, KeysLabelArgs("lbColorCaptureKeys"));
  lbColorCaptureKeys->SetFont(bold);
  rbScreenFreeze =
      std::make_unique<TRadioButton>(this, ActionRadioArgs("rbScreenFreeze", "Screen freeze:", false));
  lbScreenFreezeKeys = std::make_unique<TLabel>(this, KeysLabelArgs("lbScreenFreezeKeys"));
  lbScreenFreezeKeys->SetFont(bold);
  rbTargetLock = std::make_unique<TRadioButton>(this, ActionRadioArgs("rbTargetLock", "Point lock:", false));
  lbTargetLockKeys = std::make_unique<TLabel>(this, KeysLabelArgs("lbTargetLockKeys"));
  lbTargetLockKeys->SetFont(bold);

  // The pair centred at the bottom, OK on the left.
  const int inner = 408 - 2 * 10;
  // With 388 units inside the border this is (388 - 240 - 12) / 2 = 68, which puts Cancel at 68 +
  // 120 + 12 = 200 and leaves 68 free on its right as well.
  const int left = (inner - 2 * kToolButtonWidth - kButtonGap) / 2;
  btnOK = std::make_unique<TButton>(this, DialogButtonArgs("btnOK", "OK", mrOK, left));
  btnCancel = std::make_unique<TButton>(
      this, DialogButtonArgs("btnCancel", "Cancel", mrCancel, left + kToolButtonWidth + kButtonGap));
}

void TfmHotKey::FormCreate() {
  SetCaption(ToolText("Hotkeys"));
  lbHotKeys->SetText(ToolText("Select a new hotkey combination by pressing the keys."));
  rbColorCapture->SetText(CaptionWithColon("Colour capture"));
  rbScreenFreeze->SetText(CaptionWithColon("Screen freeze"));
  rbTargetLock->SetText(CaptionWithColon("Point lock"));
  btnOK->SetText(ToolText("OK"));
  btnCancel->SetText(ToolText("Cancel"));
}

// The caller assigns the key fields after construction, so the labels are filled when the window
// is shown.
void TfmHotKey::FormShow() { UpdateKeyLabels(); }

void TfmHotKey::FormKeyDown(WORD& key, TShiftState shift) {
  // No value means a press that is not recorded, such as Ctrl on its way to Ctrl+K, and the fields
  // keep their words. A word of 0 does count as a result: it is stored and shown as "-".
  std::optional<TShortCut> word = RecordedShortCut(key, shift);
  if (!word) return;
  if (rbColorCapture->Checked())
    FColorCaptureKey = *word;
  else if (rbScreenFreeze->Checked())
    FScreenFreezeKey = *word;
  else if (rbTargetLock->Checked())
    FPointLockKey = *word;
  UpdateKeyLabels();
  // The key is not consumed: after being recorded it also reaches the focused control.
}

void TfmHotKey::UpdateKeyLabels() {
  lbColorCaptureKeys->SetText(HotKeyLabelText(FColorCaptureKey));
  lbScreenFreezeKeys->SetText(HotKeyLabelText(FScreenFreezeKey));
  lbTargetLockKeys->SetText(HotKeyLabelText(FPointLockKey));
}
