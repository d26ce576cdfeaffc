// The edit box's placeholder text (text hint).
#include <gtest/gtest.h>

#include <string>

#include "ToolkitTestSupport.h"
#include "toolkit/Edit.h"

namespace {

constexpr UINT kGetCueBanner = 0x1502;  // EM_GETCUEBANNER of the common controls

std::wstring CueBanner(HWND edit) {
  wchar_t text[64] = {};
  SendMessageW(edit, kGetCueBanner, reinterpret_cast<WPARAM>(text), 64);
  return text;
}

bool NeedsPaint(HWND window) {
  RECT update{};
  return GetUpdateRect(window, &update, FALSE) != FALSE;
}

}  // namespace

// An empty box shows a new hint at once: it is drawn again (Wine does not do that itself).
TEST(EditTest, ANewTextHintReachesTheBoxAndRedrawsIt) {
  Application().Initialize();
  TForm96 form(ClientArgs(300, 100));
  TEditArgs args;
  args.Name = "edCurrentColor";
  args.Width = 151, args.Height = 33;
  args.TextHint = "Alt+X";
  TEdit edit(&form, args);
  form.Show();
  PumpMessages();
  EXPECT_EQ(CueBanner(edit.WindowHandle()), L"Alt+X");

  ValidateRect(edit.WindowHandle(), nullptr);
  edit.SetTextHint("Ctrl+Alt+F12");
  EXPECT_EQ(CueBanner(edit.WindowHandle()), L"Ctrl+Alt+F12");
  EXPECT_TRUE(NeedsPaint(edit.WindowHandle()));

  ValidateRect(edit.WindowHandle(), nullptr);
  edit.SetTextHint("");
  EXPECT_EQ(CueBanner(edit.WindowHandle()), L"");
  EXPECT_TRUE(NeedsPaint(edit.WindowHandle()));
  form.Hide();
}
