// What a user sees of the toolkit's question dialog (its caption, message and buttons in
// the order of the row, and which button is the default one), and a user pressing one.
#pragma once

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "toolkit/ControlId.h"
#include "toolkit/Form.h"
#include "toolkit/QuestionDialog.h"

struct TQuestionButtonView {
  std::wstring Caption;
  bool Default;
  HWND Window;
};

struct TQuestionDialogView {
  std::wstring Caption, Message;
  std::vector<TQuestionButtonView> Buttons;  // left to right

  static std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
  }

  explicit TQuestionDialogView(HWND dialog) : Caption(TextOf(dialog)) {
    Message = TextOf(GetDlgItem(dialog, ControlIdFromName(kQuestionMessageName)));
    EnumChildWindows(dialog, &TQuestionDialogView::AddButton, reinterpret_cast<LPARAM>(this));
    std::sort(Buttons.begin(), Buttons.end(), [](const TQuestionButtonView& a, const TQuestionButtonView& b) {
      RECT ra{}, rb{};
      GetWindowRect(a.Window, &ra);
      GetWindowRect(b.Window, &rb);
      return ra.left < rb.left;
    });
  }

  HWND Button(const wchar_t* caption) const {
    for (const TQuestionButtonView& button : Buttons)
      if (button.Caption == caption) return button.Window;
    return nullptr;
  }

 private:
  static BOOL CALLBACK AddButton(HWND window, LPARAM data) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (lstrcmpiW(name, L"Button") == 0 && IsWindowVisible(window)) {
      const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
      reinterpret_cast<TQuestionDialogView*>(data)->Buttons.push_back(
          {TextOf(window), (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON, window});
    }
    return TRUE;
  }
};

// Once the question dialog shows, notes what it looks like and presses the button with
// that caption.
class TQuestionDialogPress {
 public:
  explicit TQuestionDialogPress(std::wstring caption)
      : FDriver(
            [this, caption](HWND dialog) {
              Seen.emplace(dialog);
              PostMessageW(Seen->Button(caption.c_str()), BM_CLICK, 0, 0);
            },
            FormClassHooks().ClassName) {}

  bool Acted() const { return FDriver.Acted(); }
  std::optional<TQuestionDialogView> Seen;

 private:
  TDialogDriver FDriver;
};
