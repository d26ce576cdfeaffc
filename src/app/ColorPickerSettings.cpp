// The settings file beside the executable, read into the window's check marks and controls
// at start and written from them at exit, and the stored colour list.
#include "app/ColorPickerForm.h"
#include "app/ListBoxEntries.h"
#include "app/model/StartupLanguage.h"
#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/StoredList.h"
#include "files/TxtColorList.h"
#include "lang/Language.h"
#include "toolkit/MessageDialogs.h"

namespace {

TCalendarTime LocalCalendarTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace

void TfmColorPicker::LoadSettings() {
  FSettingsLoaded = false;
  // All beside the executable; the folder test names its file after the executable.
  const std::string program = ExecutablePath();
  RemoveLeftoverTemporaryFiles(FolderOf(program), {FileNameOf(program), FileNameOf(SettingsPath(program)),
                                                   FileNameOf(StoredListPath(program))});
  const TSettingsLoad load = LoadSettingsFile(SettingsPath(ExecutablePath()));
  ApplySettings(load.Settings);
  if (SetStartupLanguage(*Lang, load.Settings.Language, GetThreadLocale()))
    PostMessageA(Handle(), WM_SELECTLANGUAGE, 0, 0);
  // Settings that could not be read must not be replaced by the defaults at exit; nor
  // those whose applying failed half-way.
  FSettingsLoaded = load.FileRead;
  ApplyStayOnTop();
  if (acAutoSave->Checked()) LoadStoredList();
}

// In the file's reading order; checking a group member unchecks the others, and a value
// that names no member leaves the group unchecked.
void TfmColorPicker::ApplySettings(const TSettings& s) {
  lbVelmora->SetVisible(s.PartnerLink);
  acSeparatorComma->SetChecked(s.Separator == TSeparatorChoice::Comma);
  acSeparatorSemicolon->SetChecked(s.Separator == TSeparatorChoice::Semicolon);
  acSeparatorSpace->SetChecked(s.Separator == TSeparatorChoice::Space);
  acAutoCopy->SetChecked(s.AutoCopy);
  acAutoSave->SetChecked(s.AutoSave);
  if (s.MouseColorCapture) acMouseColorCapture->Execute();  // checks it and installs the hook
  SetNumberOfColours(s.NumberOfColours);
  cmbDisplayType->SetItemIndex(s.ColorChart);
  FHotkey = s.Hotkey;
  FHotkeyFreeze = s.HotkeyFreeze;
  FHotkeyLock = s.HotkeyLock;
  switch (s.ZoomState) {
    case 1: acZoom3x->SetChecked(true); break;
    case 2: acZoom9x->SetChecked(true); break;
    case 3: acZoom15x->SetChecked(true); break;
    default: acZoomDisable->SetChecked(true); break;
  }
  acStayOnTop->SetChecked(s.EnableOnTop);
  rgMixingMode->SetItemIndex(s.MixMode);  // raises rgMixingModeClick as a user choice does
  acShowCss->SetChecked(s.ShowCssCode);
  acLowercaseCode->SetChecked(s.LowercaseCode);
  TAction* areas[] = {acColorPickingArea1Px, acColorPickingArea3Px, acColorPickingArea5Px,
                      acColorPickingArea7Px};
  if (s.PickingArea >= 0 && s.PickingArea <= 3) areas[s.PickingArea]->SetChecked(true);
}

TSettings TfmColorPicker::CollectSettings() const {
  TSettings s;
  s.PartnerLink = lbVelmora->Visible();
  s.Separator = acSeparatorComma->Checked()       ? TSeparatorChoice::Comma
                : acSeparatorSemicolon->Checked() ? TSeparatorChoice::Semicolon
                : acSeparatorSpace->Checked()     ? TSeparatorChoice::Space
                                                  : TSeparatorChoice::None;
  s.AutoCopy = acAutoCopy->Checked();
  s.AutoSave = acAutoSave->Checked();
  s.MouseColorCapture = acMouseColorCapture->Checked();
  s.ColorChart = cmbDisplayType->ItemIndex();
  s.Hotkey = FHotkey;
  s.HotkeyFreeze = FHotkeyFreeze;
  s.HotkeyLock = FHotkeyLock;
  s.ZoomState = acZoom3x->Checked() ? 1 : acZoom9x->Checked() ? 2 : acZoom15x->Checked() ? 3 : 0;
  s.EnableOnTop = acStayOnTop->Checked();
  s.Language = Lang->FLanguageName;
  s.MixMode = rgMixingMode->ItemIndex();
  s.ShowCssCode = acShowCss->Checked();
  s.LowercaseCode = acLowercaseCode->Checked();
  s.NumberOfColours = GetNumberOfColours();
  s.PickingArea = acColorPickingArea1Px->Checked()   ? 0
                  : acColorPickingArea3Px->Checked() ? 1
                  : acColorPickingArea5Px->Checked() ? 2
                  : acColorPickingArea7Px->Checked() ? 3
                                                     : -1;
  return s;
}

void TfmColorPicker::SaveSettings() {
  if (!FSettingsLoaded || !FolderWritable()) return;
  SaveSettingsFile(SettingsPath(ExecutablePath()), CollectSettings());
}

// A missing stored list is no error; an unreadable one is reported, and the list then stays
// empty and the file is not written over at exit.
void TfmColorPicker::LoadStoredList() {
  const std::string error = ReadColorListFile(StoredListPath(ExecutablePath()));
  if (error.empty()) return;
  FStoredListFailed = true;
  ShowMessageBox(nullptr, error, "", MB_ICONERROR);
}

// Saved even when the list is empty, so that the next start begins with an empty list. A
// stored list that could not be read stays as it is for the user to look at; the colours
// of this run go into a file of their own beside it, as they do when the stored list
// cannot be written.
void TfmColorPicker::SaveAutoList() {
  if (!FColorComments || !FolderWritable()) return;
  const TStoredListSave save = SaveStoredList(StoredListPath(ExecutablePath()), FStoredListFailed, *FEntries,
                                              *FColorComments, LocalCalendarTime());
  if (!save.Message.empty())
    ShowMessageBox(nullptr, save.Message, "", save.Lost ? MB_ICONERROR : MB_ICONWARNING);
}
