// The application's modal message boxes: a warning, information, error or confirmation
// with its buttons, shown through the task-dialog binding (MessageBoxW when the system
// has no task dialog).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

enum class TMessageKind { Warning, Information, Error, Confirmation };
enum class TMessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

struct TMessageDialogArgs {
  HWND Owner = nullptr;  // null: the thread's active window
  std::string Text;
  std::string Caption;  // empty: the application's title
  TMessageKind Kind = TMessageKind::Information;
  TMessageButtons Buttons = TMessageButtons::Ok;
  int DefaultButton = 0;  // IDOK, IDCANCEL, IDYES or IDNO; 0 or a missing one: the first button
};

// Answers the button pressed: IDOK, IDCANCEL, IDYES or IDNO. Closing the box counts as
// Cancel when it has one, otherwise as OK (a Yes/No box cannot be closed otherwise).
int ShowMessageDialog(const TMessageDialogArgs& args);

// The same from MessageBox flags: MB_ICONWARNING, MB_ICONINFORMATION, MB_ICONERROR,
// MB_ICONQUESTION; MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL; MB_DEFBUTTON1 to 3.
int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT flags);

// The caption of boxes without one of their own; until set, the executable's name.
void SetMessageDialogTitle(std::string title);
const std::string& MessageDialogTitle();
