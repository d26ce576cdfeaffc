// The hotkey editor: the user picks colour capture, screen freeze or point lock and presses
// a key combination, which becomes that action's hotkey. Modal; it never touches the
// grabbers or the settings itself.
#pragma once

#include <memory>

#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/RadioButton.h"
#include "toolkit/ShortCut.h"

// How the main window's Hotkeys command uses it:
//   TfmHotKey dialog;
//   dialog.FColorCaptureKey = FHotkey; dialog.FScreenFreezeKey = FHotkeyFreeze;
//   dialog.FPointLockKey = FHotkeyLock;
//   <release the three global hotkeys>
//   if (dialog.ShowModal() == mrOK) { <copy the three fields back> }
//   <register the hotkeys again with the new or the old words>
class TfmHotKey : public TForm {
 public:
  TfmHotKey();
  ~TfmHotKey() override;

  TShortCut FPointLockKey = 0;
  TShortCut FColorCaptureKey = 0;
  TShortCut FScreenFreezeKey = 0;

  std::unique_ptr<TLabel> lbHotKeys;
  std::unique_ptr<TRadioButton> rbColorCapture;
  std::unique_ptr<TLabel> lbColorCaptureKeys;
  std::unique_ptr<TRadioButton> rbScreenFreeze;
  std::unique_ptr<TLabel> lbScreenFreezeKeys;
  std::unique_ptr<TRadioButton> rbTargetLock;
  std::unique_ptr<TLabel> lbTargetLockKeys;
  std::unique_ptr<TButton> btnOK;
  std::unique_ptr<TButton> btnCancel;

  // The three shortcut labels from the fields.
  void UpdateKeyLabels();

 private:
  void CreateControls();
  void FormCreate();
  void FormShow();
  void FormKeyDown(WORD& key, TShiftState shift);
};
