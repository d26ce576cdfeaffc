// Themed text in the dark theme: the colour the replacements draw with, what they leave
// in the device context, and which calls they hand to the system's DrawThemeText.
#include <set>

#include "DarkDrawingTestSupport.h"
#include "theme/DarkDrawing.h"

namespace {

constexpr TColor kWhite = Grey(255), kDisabled = Grey(160), kToolTip = Grey(53);
const RECT kTextRect{0, 0, 60, 24};
constexpr DWORD kFlags = DT_SINGLELINE | DT_LEFT | DT_TOP;

// Text in a font without smoothing, so every drawn pixel has the text colour itself.
class TTextDib : public TDibSection {
 public:
  TTextDib() : TDibSection(60, 24) {
    FFont.Reset(CreateFontW(20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma"));
    FOld = SelectObject(DC(), FFont.Get());
    SetTextColor(DC(), RGB(200, 0, 0));
    SetBkMode(DC(), OPAQUE);
  }
  ~TTextDib() { SelectObject(DC(), FOld); }

  std::set<TColor> Colours() const {
    std::set<TColor> colours;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) colours.insert(Pixel(x, y));
    return colours;
  }

 private:
  TFontHandle FFont;
  HGDIOBJ FOld;
};

using DarkTextTest = DarkDrawingTest;

TEST_F(DarkTextTest, ToolkitTextTakesTheColourOfItsElement) {
  const HTHEME button = ElementTheme(TThemedElement::Button);
  const HTHEME menu = ElementTheme(TThemedElement::Menu);
  const HTHEME toolTip = ElementTheme(TThemedElement::ToolTip);
  struct TCase {
    const char* Name;
    HTHEME Theme;
    int Part, State;
    TColor Expected;
  };
  const TCase cases[] = {
      {"a handle that is none of the elements", FakeTheme(999), 1, 1, kWhite},
      {"disabled push button", button, BP_PUSHBUTTON, PBS_DISABLED, kDisabled},
      {"disabled check box through the same binding", button, BP_CHECKBOX, CBS_UNCHECKEDDISABLED, kWhite},
      {"disabled menu item", menu, MENU_POPUPITEM, MPI_DISABLED, kDisabled},
      {"tooltip", toolTip, 1, 1, kToolTip},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTextDib dib;
    EXPECT_EQ(DarkDrawText(c.Theme, dib.DC(), c.Part, c.State, L"WMW", -1, kFlags, 0, &kTextRect), S_OK);
    EXPECT_EQ(dib.Colours(), (std::set<TColor>{kBackground, c.Expected}))
        << "text on a transparent background";
    EXPECT_EQ(GetTextColor(dib.DC()), RGB(200, 0, 0)) << "the previous text colour is back";
    EXPECT_EQ(GetBkMode(dib.DC()), TRANSPARENT);
  }
  EXPECT_TRUE(SystemCalls().empty()) << "the toolkit's text is never handed on";
}

TEST_F(DarkTextTest, CommonControlTextByRecordedClass) {
  struct TCase {
    const char* Name;
    const char* Class;  // nullptr: not recorded
    int Part, State;
    TColor Expected;  // clNone: handed on
  };
  const TCase cases[] = {
      {"not recorded", nullptr, 1, 1, clNone},
      {"push button, any state", "DarkMode_Explorer::Button", BP_PUSHBUTTON, PBS_HOT, clNone},
      {"edit of the dark classes", "DarkMode_CFD::Edit", 1, 1, clNone},
      {"combo box of the dark classes", "darkmode_cfd::combobox", 1, 1, clNone},
      {"mixed disabled check box", "DarkMode_Explorer::Button", BP_CHECKBOX, CBS_MIXEDDISABLED, kDisabled},
      {"implicit disabled check box", "DarkMode_Explorer::Button", BP_CHECKBOX, CBS_IMPLICITDISABLED, kWhite},
      {"tooltip in any case", "tooltip", 1, 1, kToolTip},
      {"a tab", "BrowserTab::Tab", 1, 4, kWhite},
      {"a header (unmapped)", "Header", 1, 1, kWhite},
  };
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SystemCalls().clear();
    SystemAnswer() = 0x12345;
    const HTHEME theme = c.Class ? RecordedTheme(n++, c.Class) : FakeTheme(998);
    TTextDib dib;
    const HRESULT result =
        DarkDrawThemeText(theme, dib.DC(), c.Part, c.State, L"WMW", 3, kFlags, 77, &kTextRect);
    if (c.Expected == clNone) {
      EXPECT_EQ(result, 0x12345) << "the system's answer";
      ASSERT_EQ(SystemCalls().size(), 1u);
      const TSystemCall& call = SystemCalls()[0];
      EXPECT_EQ(call.Theme, theme);
      EXPECT_EQ(call.DC, dib.DC());
      EXPECT_EQ(call.Part, c.Part);
      EXPECT_EQ(call.State, c.State);
      EXPECT_EQ(call.Text, L"WMW");
      EXPECT_EQ(call.CharCount, 3);
      EXPECT_EQ(call.Flags, kFlags);
      EXPECT_EQ(call.Flags2, 77u);
      EXPECT_EQ(call.Rect, &kTextRect);
      EXPECT_EQ(dib.Colours(), std::set<TColor>{kBackground});
    } else {
      EXPECT_EQ(result, S_OK);
      EXPECT_TRUE(SystemCalls().empty());
      EXPECT_EQ(dib.Colours(), (std::set<TColor>{kBackground, c.Expected}));
      EXPECT_EQ(GetBkMode(dib.DC()), TRANSPARENT);
    }
  }
}

TEST_F(DarkTextTest, WithoutTheRecordsOrTheSystemFunction) {
  const HTHEME toolTip = RecordedTheme(0, "TOOLTIP");
  ThemeClassMap.reset();  // after finalisation every call is handed on
  TTextDib dib;
  DarkDrawThemeText(toolTip, dib.DC(), 1, 1, L"W", 1, kFlags, 0, &kTextRect);
  EXPECT_EQ(SystemCalls().size(), 1u);

  SysDrawThemeText = nullptr;
  EXPECT_EQ(DarkDrawThemeText(toolTip, dib.DC(), 1, 1, L"W", 1, kFlags, 0, &kTextRect), E_NOTIMPL);
  EXPECT_EQ(dib.Colours(), std::set<TColor>{kBackground}) << "nothing is drawn";
}

}  // namespace
