#include "toolkit/InputQuery.h"

#include <vector>

#include "toolkit/ExceptionBarrier.h"
#include "toolkit/WinString.h"

namespace {

// An in-memory dialog template: a DLGTEMPLATE and its DLGITEMTEMPLATEs, each item
// aligned to a DWORD, as DialogBoxIndirectParam expects.
class TTemplate {
 public:
  TTemplate(DWORD style, short width, short height, std::wstring_view title, WORD pointSize,
            std::wstring_view font) {
    Add(LOWORD(style));
    Add(HIWORD(style));
    Add(0);  // extended style
    Add(0);
    // An index rather than a pointer, since later words may make the vector move its storage.
    FCountAt = FWords.size();
    Add(0);  // item count, filled in as items arrive
    Add(0);  // x, y: DS_CENTER places the dialog
    Add(0);
    Add(static_cast<WORD>(width));
    Add(static_cast<WORD>(height));
    Add(0);  // no menu
    Add(0);  // the standard dialog class
    AddText(title);
    // Size and font name belong in the template only with DS_SETFONT, so the style passed in must
    // contain it.
    Add(pointSize);
    AddText(font);
  }

  // classAtom: 0x0080 button, 0x0081 edit, 0x0082 static.
  void AddItem(DWORD style, short x, short y, short width, short height, WORD id, WORD classAtom,
               std::wstring_view text) {
    while (FWords.size() % 2 != 0) Add(0);
    // The texts before this point vary in length, so an odd number of words has just been padded
    // with a zero word to reach a four-byte boundary.
    Add(LOWORD(style));
    Add(HIWORD(style));
    Add(0);  // extended style
    Add(0);
    Add(static_cast<WORD>(x));
    Add(static_cast<WORD>(y));
    Add(static_cast<WORD>(width));
    Add(static_cast<WORD>(height));
    Add(id);
    // This marker says that the class follows as an atom and not as a name.
    Add(0xFFFF);
    Add(classAtom);
    AddText(text);
    Add(0);  // no creation data
    ++FWords[FCountAt];
  }

  // The pointer goes stale when another item is added, so take it after the last AddItem.
  const DLGTEMPLATE* Data() const { return reinterpret_cast<const DLGTEMPLATE*>(FWords.data()); }

 private:
  void Add(WORD word) { FWords.push_back(word); }
  void AddText(std::wstring_view text) {
    for (wchar_t c : text) Add(static_cast<WORD>(c));
    Add(0);
  }

  // WORD elements keep the two-byte alignment; the vector's storage starts DWORD-aligned.
  std::vector<WORD> FWords;
  std::size_t FCountAt = 0;
};

struct TState {
  std::wstring Text;
};

INT_PTR DialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* state = reinterpret_cast<TState*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetDlgItemTextW(dialog, kInputQueryEditId, state->Text.c_str());
      SendDlgItemMessageW(dialog, kInputQueryEditId, EM_SETSEL, 0, -1);
      return TRUE;  // the focus goes to the first tab stop, the edit box
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        auto* state = reinterpret_cast<TState*>(GetWindowLongPtrW(dialog, DWLP_USER));
        HWND edit = GetDlgItem(dialog, kInputQueryEditId);
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(
            static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
        state->Text = std::move(text);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

// Not handled after an exception: the dialog's default handling goes on.
INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallGuarded(
      TExceptionReport::Now, [&] { return DialogMessage(dialog, message, wParam, lParam); },
      [] { return INT_PTR{FALSE}; });
}

}  // namespace

bool InputQuery(HWND owner, std::string_view caption, std::string_view prompt, std::string& value) {
  // Dialog units; the font decides the pixels.
  constexpr short kMargin = 7, kWidth = 220, kInner = kWidth - 2 * kMargin;
  constexpr short kButtonWidth = 50, kButtonHeight = 14, kGap = 4;
  const bool hasPrompt = !prompt.empty();
  // With a prompt the edit box starts at 20, the buttons at 43, and the height is 64; without one
  // these are 7, 30 and 51.
  const short editTop = hasPrompt ? kMargin + 13 : kMargin;
  const short buttonTop = editTop + 14 + 9;
  const short height = buttonTop + kButtonHeight + kMargin;

  TTemplate dialog(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, kWidth,
                   height, Widen(caption), 8, L"MS Shell Dlg");
  if (hasPrompt)
    dialog.AddItem(WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, kMargin, kMargin, kInner, 10,
                   kInputQueryPromptId, 0x0082, Widen(prompt));
  dialog.AddItem(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kMargin, editTop, kInner,
                 14, kInputQueryEditId, 0x0081, L"");
  // Placed from the right edge: OK starts at 109 and Cancel at 163, which ends at 213 and leaves
  // the margin of 7.
  dialog.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                 kWidth - kMargin - 2 * kButtonWidth - kGap, buttonTop, kButtonWidth, kButtonHeight, IDOK,
                 0x0080, L"OK");
  dialog.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, kWidth - kMargin - kButtonWidth,
                 buttonTop, kButtonWidth, kButtonHeight, IDCANCEL, 0x0080, L"Cancel");

  // The call below returns only when the dialog has ended, so the state and the template can both
  // live on this stack frame.
  TState state{Widen(value)};
  INT_PTR result =
      DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.Data(), owner ? owner : GetActiveWindow(),
                              DialogProc, reinterpret_cast<LPARAM>(&state));
  // This also covers a dialog that could not be created, where the result is -1 or 0.
  if (result != IDOK) return false;
  value = Narrow(state.Text);
  return true;
}
