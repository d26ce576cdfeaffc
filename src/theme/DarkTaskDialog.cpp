#include "theme/DarkTaskDialog.h"

#include <cstddef>
#include <string>

#include "toolkit/ExceptionBarrier.h"
#include "toolkit/TaskDialogBinding.h"
#include "toolkit/WinString.h"

namespace {

// The request is read as the byte-packed 64-bit layout the system defines.
static_assert(offsetof(TASKDIALOGCONFIG, dwFlags) == 0x14);
static_assert(offsetof(TASKDIALOGCONFIG, pszWindowTitle) == 0x1C);
static_assert(offsetof(TASKDIALOGCONFIG, hMainIcon) == 0x24);
static_assert(offsetof(TASKDIALOGCONFIG, pszContent) == 0x34);
static_assert(offsetof(TASKDIALOGCONFIG, cButtons) == 0x3C);
static_assert(offsetof(TASKDIALOGCONFIG, pButtons) == 0x40);
static_assert(offsetof(TASKDIALOGCONFIG, nDefaultButton) == 0x48);
static_assert(sizeof(TASKDIALOG_BUTTON) == 12 && offsetof(TASKDIALOG_BUTTON, pszButtonText) == 4);

std::string Text(PCWSTR text) { return text ? Narrow(text) : std::string(); }

}  // namespace

TDialogKind TaskDialogKind(const TASKDIALOGCONFIG& config) {
  const PCWSTR icon = config.pszMainIcon;
  if (icon == TD_WARNING_ICON) return TDialogKind::Warning;
  if (icon == TD_ERROR_ICON) return TDialogKind::Error;
  if (icon == TD_INFORMATION_ICON) return TDialogKind::Information;
  if (icon == TD_SHIELD_ICON) return TDialogKind::Shield;
  // The task dialog has no question icon of its own: a request asks for one by handle.
  if ((config.dwFlags & TDF_USE_HICON_MAIN) &&
      config.hMainIcon == LoadIconA(nullptr, MAKEINTRESOURCEA(32514)))
    return TDialogKind::Confirmation;
  return TDialogKind::Information;
}

namespace {
HRESULT ShowQuestionDialog(const TASKDIALOGCONFIG* config, int* pressedButton) {
  TDialogButtons buttons;
  for (UINT i = 0; i < config->cButtons; ++i) {
    const TASKDIALOG_BUTTON& button = config->pButtons[i];
    buttons.push_back({Text(button.pszButtonText), button.nButtonID + TaskDialogButtonBase,
                       button.nButtonID == config->nDefaultButton});
  }
  const TModalResult result =
      QuestionDlg(Text(config->pszWindowTitle), Text(config->pszContent), TaskDialogKind(*config), buttons);
  if (pressedButton) *pressedButton = result >= TaskDialogButtonBase ? result - TaskDialogButtonBase : result;
  return S_OK;
}
}  // namespace

// After an exception the system's task dialog asks, as if nothing had been replaced.
HRESULT WINAPI DarkTaskDialogIndirect(const TASKDIALOGCONFIG* config, int* pressedButton, int* radioButton,
                                      BOOL* verificationChecked) {
  return CallGuarded(
      TExceptionReport::None, [&] { return ShowQuestionDialog(config, pressedButton); },
      [&] { return SystemTaskDialogIndirect(config, pressedButton, radioButton, verificationChecked); });
}
