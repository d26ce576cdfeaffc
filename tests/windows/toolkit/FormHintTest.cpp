// Hints of a form's controls: the tooltip window comes with the first mouse move over a
// control that has one, and holds every hint set before and after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
// After <windows.h>, which the support header brings.
#include <commctrl.h>

#include "toolkit/Button.h"
#include "toolkit/WinString.h"

namespace {

// The tooltip windows the form owns.
std::vector<HWND> ToolTipsOf(HWND form) {
  // The enumeration callback is a plain function pointer, so its lambda can capture nothing; the
  // owner and the result list travel through the LPARAM instead.
  struct TSearch {
    HWND Owner;
    std::vector<HWND> Found;
  } search{form, {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* search = reinterpret_cast<TSearch*>(data);
        wchar_t name[64]{};
        GetClassNameW(window, name, 64);
        // Checking the owner as well as the class leaves out tooltips that belong to other windows
        // of this thread.
        if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(window, GW_OWNER) == search->Owner)
          search->Found.push_back(window);
        // Goes on after a match, so that a second tooltip would be counted; the checks for exactly
        // one depend on it.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

std::string ToolText(HWND toolTip, HWND form, HWND control) {
  wchar_t text[256]{};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = form;
  // A tool is identified by the pair of hwnd and uId. The lookup therefore works for tools
  // registered with the form as hwnd and the control's own handle as id.
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text;
  // 256 is the size of the text buffer in characters, terminating null included.
  SendMessageW(toolTip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
  return Narrow(text);
}

TButtonArgs ButtonAt(const char* name, int left, const char* hint) {
  TButtonArgs args;
  args.Name = name;
  args.Text = name;
  args.Left = left, args.Width = 90, args.Height = 30;
  args.Hint = hint;
  return args;
}

}  // namespace

TEST(FormHintTest, TheToolTipComesWithTheFirstMoveOverAControlWithAHint) {
  Application().Initialize();
  TForm96 form(ClientArgs(300, 100));
  TButton plain(&form, ButtonAt("btnPlain", 0, ""));
  TButton copy(&form, ButtonAt("btnCopy", 100, "Copy the value"));
  TButton later(&form, ButtonAt("btnLater", 200, ""));
  form.Show();
  // No tooltip exists yet, so this text has to be kept until one is made and then be added to it.
  later.SetHint("Set after the show");
  EXPECT_TRUE(ToolTipsOf(form.Handle()).empty()) << "made before anything needed it";

  SendMessageW(plain.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(ToolTipsOf(form.Handle()).empty()) << "a control without a hint needs no tooltip";

  // SendMessageW returns after the move has been handled, so the tooltip can be looked for at
  // once, without pumping messages.
  SendMessageW(copy.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  const std::vector<HWND> toolTips = ToolTipsOf(form.Handle());
  ASSERT_EQ(toolTips.size(), 1u);
  // Two of the three buttons count: btnCopy and btnLater. The latter was never under the mouse, so
  // the first move registers the hints of all controls, not just the one pointed at.
  EXPECT_EQ(SendMessageW(toolTips[0], TTM_GETTOOLCOUNT, 0, 0), 2);
  EXPECT_EQ(ToolText(toolTips[0], form.Handle(), copy.Handle()), "Copy the value");
  EXPECT_EQ(ToolText(toolTips[0], form.Handle(), later.Handle()), "Set after the show");

  // Changed and cleared hints reach the tooltip that exists now.
  copy.SetHint("Copy it");
  // An empty hint takes the tool out instead of leaving it with an empty text, so the count drops
  // from 2 to 1.
  later.SetHint("");
  EXPECT_EQ(ToolText(toolTips[0], form.Handle(), copy.Handle()), "Copy it");
  EXPECT_EQ(SendMessageW(toolTips[0], TTM_GETTOOLCOUNT, 0, 0), 1);
  SendMessageW(copy.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(6, 6));
  EXPECT_EQ(ToolTipsOf(form.Handle()).size(), 1u);
}
