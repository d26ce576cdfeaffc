// The toolkit's own question dialog: a form with a caption, the icon of its kind, a
// message and a row of buttons, one of them the default. Being a form, it takes the
// program's form class and colours (so dark mode draws it dark), unlike the system's boxes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Form.h"

enum class TDialogKind { Warning, Error, Information, Confirmation, Shield };

struct TDialogButton {
  std::string Caption;
  TModalResult ModalResult = mrNone;
  bool Default = false;  // the first default one takes Enter and the focus
};
using TDialogButtons = std::vector<TDialogButton>;

// Shown modally; answers the modal result of the button pressed. Escape and the close box
// answer mrCancel, whatever the buttons are.
TModalResult QuestionDlg(std::string_view caption, std::string_view message, TDialogKind kind,
                         const TDialogButtons& buttons);

// Control names inside the dialog (buttons are "QuestionButton" and their position, from 0).
constexpr char kQuestionMessageName[] = "QuestionMessage";
constexpr char kQuestionIconName[] = "QuestionIcon";
