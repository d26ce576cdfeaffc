// Every form of the program laid out in every language at the resolution this process
// runs at (the test script starts one process per resolution, since Wine reads it at the
// start): the main window after a language change, and each tool window as its command
// opens it. No control outside its window, none over another, no text wider than its
// control, no caption drawn beyond its room, and a second layout pass moves nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <cwctype>
#include <functional>
#include <string>
#include <vector>

#include "../../support/ShippedData.h"
#include "../app/MainWindowSupport.h"
#include "../theme/DibSection.h"
#include "FormLayoutChecks.h"
#include "lang/Language.h"
#include "toolkit/Canvas.h"
#include "toolkit/GdiObjects.h"
#include "toolkit/SystemColors.h"
#include "toolkit/WinString.h"
#include "tools/AboutForm.h"
#include "tools/FontSampleForm.h"
#include "tools/HotKeyForm.h"
#include "tools/SelectLanguageForm.h"
#include "tools/WheelsForm.h"

namespace {

using namespace FormLayout;
using MainWindowTest::Pump;

// The shown form of type T among this thread's windows (the newest first), or nullptr.
template <class T>
T* FindShownForm() {
  T* found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* form = dynamic_cast<T*>(TWindow::FromHandle(window));
        if (!form || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<T**>(data) = form;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Ends any modal loop still running after a while, so that a failing check cannot hang.
void CALLBACK EndModalLoops(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) -> BOOL {
        if (auto* form = dynamic_cast<TForm*>(TWindow::FromHandle(window)); form && form->Modal())
          form->SetModalResult(mrAbort);
        return TRUE;
      },
      0);
}

// Runs a command that shows a modal window of type T, checks the window (and what more a
// form of its kind needs) from inside its loop and ends it with Cancel.
template <class T>
void ExpectModalLaidOut(const std::function<void()>& command, const std::function<void(T&)>& more = {}) {
  bool checked = false;
  Application().QueueAsyncCall([&checked, &more] {
    T* form = FindShownForm<T>();
    if (!form) return;
    ExpectLaidOut(*form);
    if (more) more(*form);
    checked = true;
    form->SetModalResult(mrCancel);
  });
  const UINT_PTR guard = SetTimer(nullptr, 0, 10000, &EndModalLoops);
  command();
  KillTimer(nullptr, guard);
  EXPECT_TRUE(checked) << "the window was not found shown";
}

// Runs a command that opens a modeless window of type T, checks it (and what more a form
// of its kind needs) and closes it.
template <class T>
void ExpectModelessLaidOut(const std::function<void()>& command, const std::function<void(T&)>& more = {}) {
  command();
  Pump();
  T* form = FindShownForm<T>();
  ASSERT_NE(form, nullptr);
  ExpectLaidOut(*form);
  if (more) more(*form);
  HWND window = form->Handle();
  form->Close();
  for (int i = 0; i < 100 && IsWindow(window); ++i) Pump();
  EXPECT_FALSE(IsWindow(window));
}

// The wheel and its labels in this language draw inside the paint box: drawn for the box's
// client area in the middle of a larger white bitmap, with that area whitened afterwards,
// nothing is left.
void ExpectWheelDrawnInside(TfmWheels& wheel) {
  constexpr int kMargin = 100;
  const int width = wheel.pbWheels->ClientWidth(), height = wheel.pbWheels->ClientHeight();
  const TRect inside{kMargin, kMargin, kMargin + width, kMargin + height};
  TDibSection drawn(width + 2 * kMargin, height + 2 * kMargin, clWhite);
  TCanvas canvas(drawn.DC());
  wheel.DrawWheel(canvas, inside);
  canvas.FillRect(inside, clWhite);
  EXPECT_TRUE(drawn.SameAs(TDibSection(drawn.Width(), drawn.Height(), clWhite)))
      << "the wheel's drawing reaches outside its " << width << " x " << height << " paint box";
}

// The keys the hotkey editor shows stand out in bold, at every resolution. Read from the
// font selected, not from pixels: Wine's own Tahoma Bold has bold glyphs only up to 12 px.
void ExpectKeysPaintedBold(TfmHotKey& editor) {
  for (TLabel* keys :
       {editor.lbColorCaptureKeys.get(), editor.lbScreenFreezeKeys.get(), editor.lbTargetLockKeys.get()}) {
    SCOPED_TRACE(keys->Name());
    const std::vector<LOGFONTW> painted = FontsOfPaintedTexts(keys->Handle());
    EXPECT_FALSE(painted.empty());
    for (const LOGFONTW& font : painted) EXPECT_GE(font.lfWeight, FW_BOLD);
  }
}

// Whether character draws in font exactly as another one does.
bool DrawnAlike(HFONT font, wchar_t character, wchar_t other) {
  auto draw = [font](TDibSection& dib, wchar_t c) {
    TSelectObject select(dib.DC(), font);
    SetBkMode(dib.DC(), TRANSPARENT);
    SetTextColor(dib.DC(), RGB(0, 0, 0));
    TextOutW(dib.DC(), 4, 4, &c, 1);
  };
  TDibSection first(64, 64, clWhite), second(64, 64, clWhite);
  draw(first, character);
  draw(second, other);
  return first.SameAs(second);
}

// Each character of text draws as a glyph of its own in font, none as the box that
// stands for a character the font and its linked fonts lack (an unassigned code point).
void ExpectDrawnAsGlyphs(HFONT font, const std::string& text) {
  constexpr wchar_t kUnassigned = L'\x0378';
  std::string boxes;
  for (wchar_t character : Widen(text))
    if (!std::iswspace(character) && DrawnAlike(font, character, kUnassigned))
      boxes += Narrow(std::wstring(1, character));
  EXPECT_EQ(boxes, "") << "these characters of \"" << text << "\" draw as boxes";
}

std::string MenuHeading(HMENU menu, int index) {
  wchar_t text[128]{};
  GetMenuStringW(menu, static_cast<UINT>(index), text, 128, MF_BYPOSITION);
  return Narrow(text);
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

class FormLayoutTest : public testing::TestWithParam<std::string> {
 protected:
  // One main window for the whole run, as a user who changes the language has.
  static void SetUpTestSuite() {
    Main = MainWindowTest::OpenMainWindow();
    ASSERT_NE(Main, nullptr);
    // Two colours in the list: the text sample has both, the wheel a colour with a hue.
    TColorPickerProbe::Pick(*Main, 0xFF0000);
    TColorPickerProbe::Pick(*Main, 0x0000FF);
    Pump();
  }
  static void TearDownTestSuite() {
    MainWindowTest::CloseMainWindow();
    Main = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(Main, nullptr);
    Lang->SetLanguage(GetParam());
    ASSERT_EQ(Lang->FLanguageName, GetParam());
    TColorPickerProbe::TranslateUI(*Main);
    Pump();
  }

  static TfmColorPicker* Main;
};

TfmColorPicker* FormLayoutTest::Main = nullptr;

TEST(FormLayoutResolutionTest, RunsAtTheResolutionAskedFor) {
  const char* asked = std::getenv("TINTWELL_LAYOUT_DPI");
  if (!asked) GTEST_SKIP() << "no resolution asked for";
  EXPECT_EQ(static_cast<int>(GetDpiForSystem()), std::atoi(asked));
}

TEST_P(FormLayoutTest, MainWindow) {
  ExpectLaidOut(*Main);
  // The menu bar stays one line, and the docked strips keep their design heights.
  EXPECT_EQ(Main->ClientHeight(), Main->Scale(660));
  EXPECT_EQ(TColorPickerProbe::Gradient(*Main).Height(), Main->Scale(60));
  EXPECT_EQ(TColorPickerProbe::Harmonies(*Main).Height(), Main->Scale(60));
  EXPECT_EQ(TColorPickerProbe::PartnerLink(*Main).Height(), Main->Scale(25));
}

// The fonts of the prefix cover every language: captions in the controls' font and the
// menu headings in the menu font.
TEST_P(FormLayoutTest, CaptionsDrawAsGlyphsNotBoxes) {
  TLabel& link = TColorPickerProbe::PartnerLink(*Main);
  ExpectDrawnAsGlyphs(link.FontHandle(), link.Text());
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  ASSERT_TRUE(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0,
                                         static_cast<UINT>(Main->PixelsPerInch())));
  TFontHandle menuFont(CreateFontIndirectW(&metrics.lfMenuFont));
  HMENU menu = GetMenu(Main->Handle());
  for (int i = 0; i < GetMenuItemCount(menu); ++i) ExpectDrawnAsGlyphs(menuFont.Get(), MenuHeading(menu, i));
}

TEST_P(FormLayoutTest, ToolWindows) {
  {
    SCOPED_TRACE("text sample");
    ExpectModelessLaidOut<TfmFontSample>([] { TColorPickerProbe::OpenTextSample(*Main); });
  }
  {
    SCOPED_TRACE("colour wheel");
    ExpectModelessLaidOut<TfmWheels>([] { TColorPickerProbe::OpenWheel(*Main); }, ExpectWheelDrawnInside);
  }
  {
    SCOPED_TRACE("About");
    ExpectModalLaidOut<TfmAbout>([] { TColorPickerProbe::OpenAbout(*Main); });
  }
  {
    SCOPED_TRACE("hotkey editor");
    ExpectModalLaidOut<TfmHotKey>([] { TColorPickerProbe::OpenHotkeys(*Main); }, ExpectKeysPaintedBold);
  }
  {
    SCOPED_TRACE("language choice");
    ExpectModalLaidOut<TfmSelectLanguage>([] { TColorPickerProbe::OpenLanguages(*Main); });
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, FormLayoutTest, testing::ValuesIn(kSortedLanguageNames), TestName);

}  // namespace
