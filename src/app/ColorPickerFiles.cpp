// The Open and Save As commands of the colour list: the dialogs with their filters, and the
// readers and writers chosen by the file's ending or the chosen file type.
#include <optional>
#include <string>

#include "app/ColorPickerForm.h"
#include "app/ListBoxEntries.h"
#include "files/ColorListFiles.h"
#include "lang/Language.h"
#include "toolkit/FileDialogs.h"
#include "toolkit/MessageDialogs.h"

// The dialog does not insist on an existing file: a name without a file behind it is
// ignored when the list is opened.
void TfmColorPicker::acOpenExecute() {
  TFileDialogArgs args;
  args.Owner = Handle();
  args.Filter = Lang->Translate("Colour List") + "|*.txt;*.aco;*.gpl";
  if (const std::optional<TFileDialogResult> result = ShowOpenFileDialog(args))
    OpenColorList(result->FileName);
}

// A file that fails to read is reported and leaves the list and the comments as they were.
void TfmColorPicker::OpenColorList(const std::string& fileName) {
  const std::string error = ReadColorListFile(fileName);
  if (!error.empty()) ShowMessageBox(nullptr, error, "", MB_ICONERROR);
}

// Thousands of entries go in without a redraw and a scroll-bar update for each.
std::string TfmColorPicker::ReadColorListFile(const std::string& fileName) {
  const TListBoxUpdate update(*lbDraw);
  return ::OpenColorList(fileName, *FEntries, *FColorComments);
}

// The chosen file type picks the writer, whatever ending the name has. A writer's error
// leaves the handler and is shown by the toolkit; the file it would replace stays.
void TfmColorPicker::acSaveExecute() {
  if (lbDraw->Count() == 0) return;
  TFileDialogArgs args;
  args.Owner = Handle();
  args.Filter = Lang->Translate("Colour List") + "|*.txt|HTML|*.htm|ACO|*.aco|GPL|*.gpl";
  args.DefaultExt = "txt";
  args.OverwritePrompt = true;
  const std::optional<TFileDialogResult> result = ShowSaveFileDialog(args);
  if (!result) return;
  SaveColorListAs(result->FilterIndex, result->FileName, *FEntries, *FColorComments, CodeOptions());
}
