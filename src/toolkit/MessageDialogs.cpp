/*
 * Shows a modal message with an icon and a fixed set of buttons and returns the id of the button
 * that answers it. ShowMessageDialog tries the task dialog first and falls back to MessageBoxW
 * when that call fails, with both fed from the same button list. ShowMessageBox takes MB_ flags,
 * converts them to the same arguments and passes them on. An empty caption is replaced by a title
 * shared by the whole process.
 */
#include "toolkit/MessageDialogs.h"

#include <commctrl.h>

#include <vector>

#include "toolkit/TaskDialogBinding.h"
#include "toolkit/WinString.h"

namespace {

// The first call derives the title from the program's file name, and later calls return the same
// string, which SetMessageDialogTitle overwrites. The folder is removed before the last dot is
// sought, so dots in folder names do no harm: C:\v1.2\My.App.exe gives "My.App".
std::string& Title() {
  static std::string title = [] {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring_view name(path);
    if (std::size_t slash = name.find_last_of(L"\\/"); slash != std::wstring_view::npos)
      name.remove_prefix(slash + 1);
    if (std::size_t dot = name.rfind(L'.'); dot != std::wstring_view::npos) name = name.substr(0, dot);
    return Narrow(name);
  }();
  return title;
}

struct TButton {
  int Id;
  const wchar_t* Caption;
};

// The order matters: default buttons are matched by position, and the first entry is the fallback,
// so the list must never be empty. The captions are literals, so their pointers stay valid in the
// dialog's button array.
std::vector<TButton> ButtonsOf(TMessageButtons buttons) {
  switch (buttons) {
    case TMessageButtons::Ok: return {{IDOK, L"OK"}};
    case TMessageButtons::OkCancel: return {{IDOK, L"OK"}, {IDCANCEL, L"Cancel"}};
    case TMessageButtons::YesNo: return {{IDYES, L"&Yes"}, {IDNO, L"&No"}};
    case TMessageButtons::YesNoCancel: return {{IDYES, L"&Yes"}, {IDNO, L"&No"}, {IDCANCEL, L"Cancel"}};
  }
  return {{IDOK, L"OK"}};
}

bool HasCancel(TMessageButtons buttons) {
  return buttons == TMessageButtons::OkCancel || buttons == TMessageButtons::YesNoCancel;
}

UINT MessageBoxFlagsOf(const TMessageDialogArgs& args, const std::vector<TButton>& buttons) {
  UINT flags = 0;
  switch (args.Kind) {
    case TMessageKind::Warning: flags = MB_ICONWARNING; break;
    case TMessageKind::Information: flags = MB_ICONINFORMATION; break;
    case TMessageKind::Error: flags = MB_ICONERROR; break;
    case TMessageKind::Confirmation: flags = MB_ICONQUESTION; break;
  }
  switch (args.Buttons) {
    case TMessageButtons::Ok: flags |= MB_OK; break;
    case TMessageButtons::OkCancel: flags |= MB_OKCANCEL; break;
    case TMessageButtons::YesNo: flags |= MB_YESNO; break;
    case TMessageButtons::YesNoCancel: flags |= MB_YESNOCANCEL; break;
  }
  // Turns the default button's id into its position: IDNO among Yes, No and Cancel is at index 1
  // and gives MB_DEFBUTTON2. An id not in the list adds no flag, which leaves the first button as
  // default.
  constexpr UINT kDefaults[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3};
  for (std::size_t i = 0; i < buttons.size() && i < 3; ++i)
    if (buttons[i].Id == args.DefaultButton) flags |= kDefaults[i];
  return flags | MB_APPLMODAL;
}

}  // namespace

void SetMessageDialogTitle(std::string title) { Title() = std::move(title); }

const std::string& MessageDialogTitle() { return Title(); }

int ShowMessageDialog(const TMessageDialogArgs& args) {
  HWND owner = args.Owner ? args.Owner : GetActiveWindow();
  // The dialog configuration keeps only raw pointers, so caption, text and button list have to
  // live in locals until the call returns.
  std::wstring caption = Widen(args.Caption.empty() ? Title() : args.Caption);
  std::wstring text = Widen(args.Text);
  std::vector<TButton> buttons = ButtonsOf(args.Buttons);
  // A requested default that is not among the buttons, such as IDCANCEL in a Yes/No box, gives way
  // to the first button.
  int defaultButton = buttons.front().Id;
  for (const TButton& button : buttons)
    if (button.Id == args.DefaultButton) defaultButton = button.Id;

  // Own buttons rather than common-button flags: a replacement of the binding reads only
  // the button list.
  std::vector<TASKDIALOG_BUTTON> list;
  for (const TButton& button : buttons) list.push_back({button.Id, button.Caption});

  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof(config);
  config.hwndParent = owner;
  config.hInstance = GetModuleHandleW(nullptr);
  config.pszWindowTitle = caption.c_str();
  config.pszContent = text.c_str();
  config.cButtons = static_cast<UINT>(list.size());
  config.pButtons = list.data();
  config.nDefaultButton = defaultButton;
  // An OK box closes with Escape like a message box; Yes/No has to be answered.
  if (args.Buttons == TMessageButtons::Ok) config.dwFlags |= TDF_ALLOW_DIALOG_CANCELLATION;
  switch (args.Kind) {
    case TMessageKind::Warning: config.pszMainIcon = TD_WARNING_ICON; break;
    case TMessageKind::Information: config.pszMainIcon = TD_INFORMATION_ICON; break;
    case TMessageKind::Error: config.pszMainIcon = TD_ERROR_ICON; break;
    case TMessageKind::Confirmation:
      // The task dialog has no question icon of its own.
      config.dwFlags |= TDF_USE_HICON_MAIN;
      // The icon handle and the icon name share a union; the flag set above makes the dialog read
      // the handle. A system icon loaded this way is shared and must not be destroyed.
      config.hMainIcon = LoadIconW(nullptr, IDI_QUESTION);
      break;
  }

  int pressed = 0;
  int result = 0;
  if (SUCCEEDED(TaskDialogIndirectBinding(&config, &pressed, nullptr, nullptr))) {
    result = pressed;
  } else {
    result = MessageBoxW(owner, text.c_str(), caption.c_str(), MessageBoxFlagsOf(args, buttons));
  }

  // The result may be an id that has no button: Escape in an OK box reports IDCANCEL, which is
  // turned into IDOK here.
  for (const TButton& button : buttons)
    if (button.Id == result) return result;
  return HasCancel(args.Buttons) ? IDCANCEL : buttons.front().Id;
}

int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT flags) {
  TMessageDialogArgs args;
  args.Owner = owner;
  args.Text = std::string(text);
  args.Caption = std::string(caption);
  switch (flags & MB_ICONMASK) {
    case MB_ICONWARNING: args.Kind = TMessageKind::Warning; break;
    case MB_ICONERROR: args.Kind = TMessageKind::Error; break;
    case MB_ICONQUESTION: args.Kind = TMessageKind::Confirmation; break;
    // Flags without an icon end here too and get the information icon.
    default: args.Kind = TMessageKind::Information; break;
  }
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: args.Buttons = TMessageButtons::OkCancel; break;
    case MB_YESNO: args.Buttons = TMessageButtons::YesNo; break;
    case MB_YESNOCANCEL: args.Buttons = TMessageButtons::YesNoCancel; break;
    default: args.Buttons = TMessageButtons::Ok; break;
  }
  std::vector<TButton> buttons = ButtonsOf(args.Buttons);
  // MB_DEFBUTTON2 with MB_YESNO gives index 1 and so IDNO. An index past the list, such as
  // MB_DEFBUTTON3 with two buttons, leaves DefaultButton at its initial value.
  std::size_t index = (flags & MB_DEFMASK) == MB_DEFBUTTON2   ? 1
                      : (flags & MB_DEFMASK) == MB_DEFBUTTON3 ? 2
                                                              : 0;
  if (index < buttons.size()) args.DefaultButton = buttons[index].Id;
  return ShowMessageDialog(args);
}
