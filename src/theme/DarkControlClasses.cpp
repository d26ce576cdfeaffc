#include "theme/DarkControlClasses.h"

#include <commctrl.h>

#include "theme/DarkFormFrame.h"
#include "theme/DarkMode.h"
#include "theme/DarkPalette.h"
#include "theme/DarkSubclassProcs.h"
#include "theme/DarkWindows.h"
#include "toolkit/Form.h"

namespace {
// The list and combo boxes' subclasses; the form's is 0.
constexpr UINT_PTR kListBoxSubclass = 2;
constexpr UINT_PTR kComboBoxSubclass = 3;
constexpr UINT_PTR kFormSubclass = 0;

// The sunken client edge and the border go: the dark styles draw flat.
TCreateControlParams Borderless(const TCreateControlParams& params) {
  TCreateControlParams flat = params;
  flat.ExStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
  flat.Style &= ~static_cast<DWORD>(WS_BORDER);
  return flat;
}
}  // namespace

HWND DarkCreateWinControl(const TCreateControlParams& params) {
  HWND window = DefaultCreateControl(Borderless(params));
  if (window) AllowDarkWindow(window);
  return window;
}

HWND DarkCreateComboBox(const TCreateControlParams& params) {
  params.Control->SetColor(DarkSysColors[COLOR_BTNFACE]);
  params.Control->SetFontColor(DarkSysColors[COLOR_BTNTEXT]);
  HWND window = DefaultCreateControl(params);
  if (!window) return window;
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (GetComboBoxInfo(window, &info)) AllowDarkWindow(info.hwndList);
  // Dark, but without a window theme of its own: its parts take the dark combo-box theme.
  if (UxAllowDarkWindow) UxAllowDarkWindow(window, kTrueAllBits);
  SetWindowSubclass(window, &DarkComboBoxSubclassProc, kComboBoxSubclass, 0);
  return window;
}

HWND DarkCreateListBox(const TCreateControlParams& params) {
  HWND window = DefaultCreateControl(Borderless(params));
  if (!window) return window;
  AllowDarkWindow(window);
  SetWindowSubclass(window, &DarkListBoxSubclassProc, kListBoxSubclass, 0);
  params.Control->SetColor(DarkSysColors[COLOR_WINDOW]);
  params.Control->SetFontColor(DarkSysColors[COLOR_WINDOWTEXT]);
  return window;
}

void DarkFormCreated(HWND form) {
  // The form's background and text already come from the dark default colours.
  SetWindowSubclass(form, &DarkFormSubclassProc, kFormSubclass, 0);
}

void RegisterDarkControlClasses() {
  for (TControlKind kind : {TControlKind::Panel, TControlKind::PaintBox, TControlKind::Image})
    SetCreateControlFunc(kind, &DarkCreateWinControl);
  SetCreateControlFunc(TControlKind::ComboBox, &DarkCreateComboBox);
  SetCreateControlFunc(TControlKind::ListBox, &DarkCreateListBox);
  FormClassHooks().ClassName = DarkFormClassName;
  FormClassHooks().WindowCreated = &DarkFormCreated;
}
