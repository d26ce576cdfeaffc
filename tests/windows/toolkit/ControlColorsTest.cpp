// Controls without colours of their own, a combo box's edit part included, get the colours
// that the system's default handling gives them, so the light theme keeps its pixels.
#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/GdiObjects.h"
#include "toolkit/ListBox.h"

namespace {

// What a colour message leaves on a device context, and the colour of the brush answered.
struct TColorAnswer {
  COLORREF Text = CLR_INVALID, Back = CLR_INVALID, Brush = CLR_INVALID;
};

TColorAnswer Answer(LRESULT brush, HDC dc) {
  LOGBRUSH logBrush{};
  TColorAnswer answer{GetTextColor(dc), GetBkColor(dc), CLR_INVALID};
  if (brush && GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof(logBrush), &logBrush))
    answer.Brush = logBrush.lbColor;
  return answer;
}

// The answer of the window's procedure, and the system's default one, each on a fresh
// device context with colours that neither gives.
std::pair<TColorAnswer, TColorAnswer> Answers(HWND window, UINT message, HWND child) {
  TMemoryDC answered, expected;
  for (HDC dc : {answered.Get(), expected.Get()}) {
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
  }
  const LRESULT brush = SendMessageW(window, message, reinterpret_cast<WPARAM>(answered.Get()),
                                     reinterpret_cast<LPARAM>(child));
  const LRESULT systemBrush = DefWindowProcW(window, message, reinterpret_cast<WPARAM>(expected.Get()),
                                             reinterpret_cast<LPARAM>(child));
  return {Answer(brush, answered.Get()), Answer(systemBrush, expected.Get())};
}

}  // namespace

TEST(ControlColorsTest, ControlsWithoutColoursOfTheirOwnAreColouredAsTheSystemDoes) {
  Application().Initialize();
  TForm96 form(ClientArgs(400, 200));
  TEditArgs editArgs;
  editArgs.Width = 150, editArgs.Height = 33;
  TEdit edit(&form, editArgs);
  TListBoxArgs listArgs;
  listArgs.Top = 40, listArgs.Width = 150, listArgs.Height = 100;
  TListBox list(&form, listArgs);
  TComboBoxArgs comboArgs;
  comboArgs.Left = 200, comboArgs.Width = 150, comboArgs.Height = 33;
  comboArgs.Style = csDropDown;
  comboArgs.Items = {"12"};
  TComboBox combo(&form, comboArgs);
  form.Show();
  PumpMessages();
  HWND comboEdit = FindWindowExW(combo.WindowHandle(), nullptr, L"Edit", nullptr);
  ASSERT_NE(comboEdit, nullptr);

  struct TCase {
    const char* Name;
    HWND Window;  // where the message goes: the control's parent
    UINT Message;
    HWND Child;
  };
  const TCase cases[] = {
      {"edit box", form.WindowHandle(), WM_CTLCOLOREDIT, edit.WindowHandle()},
      {"read-only or disabled edit box", form.WindowHandle(), WM_CTLCOLORSTATIC, edit.WindowHandle()},
      {"list box", form.WindowHandle(), WM_CTLCOLORLISTBOX, list.WindowHandle()},
      {"combo box", form.WindowHandle(), WM_CTLCOLOREDIT, combo.WindowHandle()},
      {"the combo box's edit part", combo.WindowHandle(), WM_CTLCOLOREDIT, comboEdit},
      {"the combo box's read-only edit part", combo.WindowHandle(), WM_CTLCOLORSTATIC, comboEdit},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto [answered, expected] = Answers(c.Window, c.Message, c.Child);
    EXPECT_EQ(answered.Text, expected.Text);
    EXPECT_EQ(answered.Back, expected.Back);
    EXPECT_EQ(answered.Brush, expected.Brush);
    EXPECT_NE(answered.Brush, CLR_INVALID);
  }
  form.Hide();
}
