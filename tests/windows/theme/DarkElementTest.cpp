// The toolkit's themed elements drawn dark: header items, menu parts and tool-bar buttons
// on a DIB section; button elements handed to the button painter.
#include "DarkDrawingTestSupport.h"
#include "theme/DarkDrawing.h"

namespace {

using DarkElementTest = DarkDrawingTest;

int Red(TColor c) { return static_cast<int>(c & 0xFF); }

TEST_F(DarkElementTest, HandlesOfNoElementPaintNothing) {
  TDibSection dib(20, 20);
  const RECT r{0, 0, 20, 20};
  EXPECT_EQ(DarkDrawElement(FakeTheme(999), dib.DC(), HP_HEADERITEM, HIS_NORMAL, &r, nullptr), S_OK);
  EXPECT_EQ(DarkDrawElement(ElementTheme(TThemedElement::Edit), dib.DC(), 1, 1, &r, nullptr), S_OK);
  EXPECT_EQ(dib.Count(kBackground), 400);
  EXPECT_TRUE(SystemCalls().empty());
}

TEST_F(DarkElementTest, HeaderItem) {
  const HTHEME header = ElementTheme(TThemedElement::Header);
  const RECT r{0, 0, 100, 20};
  for (int state : {HIS_NORMAL, HIS_PRESSED, HIS_SORTEDPRESSED}) {
    SCOPED_TRACE(state);
    TDibSection dib(100, 20);
    EXPECT_EQ(DarkDrawElement(header, dib.DC(), HP_HEADERITEM, state, &r, nullptr), S_OK);
    for (int x = 0; x < 100; ++x) {
      ASSERT_EQ(dib.Pixel(x, 0), Grey(87)) << x;
      ASSERT_EQ(dib.Pixel(x, 19), Grey(38)) << x;
    }
    for (int y = 1; y < 19; ++y) {
      ASSERT_EQ(dib.Pixel(99, y), Grey(55)) << y;
      ASSERT_EQ(dib.Pixel(98, y), Grey(84)) << y;
    }
    EXPECT_NEAR(Red(dib.Pixel(50, 1)), 66, 1);
    EXPECT_NEAR(Red(dib.Pixel(50, 18)), 61, 1);
  }

  TDibSection hot(100, 20);
  DarkDrawElement(header, hot.DC(), HP_HEADERITEMRIGHT, HIRS_HOT, &r, nullptr);
  EXPECT_EQ(hot.Pixel(50, 0), Grey(87));
  EXPECT_EQ(hot.Pixel(50, 19), Grey(38));
  EXPECT_NEAR(Red(hot.Pixel(50, 1)), 92, 1);
  EXPECT_NEAR(Red(hot.Pixel(50, 18)), 88, 1);
  EXPECT_EQ(hot.Pixel(99, 10), hot.Pixel(50, 10)) << "no vertical lines";

  for (int part : {HP_HEADERITEMLEFT, HP_HEADERSORTARROW}) {
    TDibSection dib(100, 20);
    DarkDrawElement(header, dib.DC(), part, HIS_NORMAL, &r, nullptr);
    EXPECT_EQ(dib.Count(kBackground), 2000) << part;
  }
}

TEST_F(DarkElementTest, MenuFillsAndSeparator) {
  const HTHEME menu = ElementTheme(TThemedElement::Menu);
  const RECT r{0, 0, 50, 9};
  struct TCase {
    const char* Name;
    int Part, State;
    TColor Fill;  // kBackground: nothing painted
  };
  const TCase cases[] = {
      {"inactive bar background", MENU_BARBACKGROUND, MB_INACTIVE, Rgb(42, 130, 218)},
      {"active bar background", MENU_BARBACKGROUND, MB_ACTIVE, Rgb(45, 45, 45)},
      {"hot popup item", MENU_POPUPITEM, MPI_HOT, Rgb(42, 130, 218)},
      {"normal popup item", MENU_POPUPITEM, MPI_NORMAL, Rgb(45, 45, 45)},
      {"gutter", MENU_POPUPGUTTER, 1, Rgb(45, 45, 45)},
      {"popup background", MENU_POPUPBACKGROUND, 1, kBackground},
      {"popup borders", MENU_POPUPBORDERS, 1, kBackground},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDibSection dib(50, 9);
    EXPECT_EQ(DarkDrawElement(menu, dib.DC(), c.Part, c.State, &r, nullptr), S_OK);
    EXPECT_EQ(dib.Count(c.Fill), 450);
  }

  TDibSection separator(50, 9);
  DarkDrawElement(menu, separator.DC(), MENU_POPUPSEPARATOR, 1, &r, nullptr);
  for (int x = 0; x < 50; ++x) ASSERT_EQ(separator.Pixel(x, 4), Grey(112)) << x;
  EXPECT_EQ(separator.Count(Grey(45)), 400);
}

TEST_F(DarkElementTest, MenuCheckMarksLeaveTheBackground) {
  const HTHEME menu = ElementTheme(TThemedElement::Menu);
  const RECT r{0, 0, 24, 24};
  TDibSection background(24, 24);
  DarkDrawElement(menu, background.DC(), MENU_POPUPCHECKBACKGROUND, 1, &r, nullptr);
  EXPECT_EQ(background.Pixel(12, 1), Rgb(45, 45, 45)) << "outline one pixel in";
  EXPECT_EQ(background.Pixel(12, 12), Rgb(81, 81, 81));
  EXPECT_EQ(background.Pixel(0, 12), kBackground);
  EXPECT_EQ(background.Pixel(1, 1), kBackground) << "a rounded corner";

  // The glyph font may be missing (it is under Wine): only the clear background is checked.
  for (int part : {MENU_POPUPCHECK, MENU_POPUPSUBMENU}) {
    TDibSection glyph(24, 24);
    EXPECT_EQ(DarkDrawElement(menu, glyph.DC(), part, MC_CHECKMARKDISABLED, &r, nullptr), S_OK);
    EXPECT_EQ(glyph.Pixel(0, 0), kBackground) << part;
    EXPECT_EQ(glyph.Pixel(23, 23), kBackground) << part;
  }
}

TEST_F(DarkElementTest, ToolBarButtonByState) {
  const HTHEME toolBar = ElementTheme(TThemedElement::ToolBar);
  const RECT r{0, 0, 30, 24};
  struct TCase {
    const char* Name;
    int State;
    TColor Inside;
    bool Framed;
  };
  const TCase cases[] = {
      {"normal", TS_NORMAL, Grey(53), false},     {"hot", TS_HOT, Grey(61), true},
      {"pressed", TS_PRESSED, Grey(46), true},    {"checked", TS_CHECKED, Grey(77), true},
      {"disabled", TS_DISABLED, Grey(53), false}, {"hot checked", TS_HOTCHECKED, Grey(53), true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDibSection dib(30, 24);
    EXPECT_EQ(DarkDrawElement(toolBar, dib.DC(), TP_BUTTON, c.State, &r, nullptr), S_OK);
    EXPECT_EQ(dib.Pixel(15, 12), c.Inside);
    if (c.Framed) {
      EXPECT_EQ(dib.Pixel(15, 0), Grey(38)) << "outer frame";
      EXPECT_EQ(dib.Pixel(15, 1), Grey(74)) << "inner frame";
      EXPECT_EQ(dib.Pixel(0, 12), Grey(38));
      EXPECT_NE(dib.Pixel(0, 0), Grey(38)) << "rounded corner";
    } else {
      EXPECT_EQ(dib.Count(c.Inside), 720) << "a flat rectangle";
    }
  }
}

TEST_F(DarkElementTest, ButtonElementsGoToTheButtonPainter) {
  const HTHEME button = ElementTheme(TThemedElement::Button);
  const RECT r{0, 0, 20, 20};
  const RECT clip{1, 2, 3, 4};
  TDibSection dib(20, 20);
  SystemAnswer() = E_FAIL;
  EXPECT_EQ(DarkDrawElement(button, dib.DC(), BP_PUSHBUTTON, PBS_NORMAL, &r, &clip), S_OK);
  ASSERT_EQ(SystemCalls().size(), 1u);
  EXPECT_EQ(SystemCalls()[0].Theme, button);
  EXPECT_EQ(SystemCalls()[0].Rect, &r);
  EXPECT_EQ(SystemCalls()[0].Clip, &clip);
  EXPECT_EQ(DarkDrawElement(button, dib.DC(), BP_CHECKBOX, CBS_CHECKEDNORMAL, &r, nullptr), S_OK);
  EXPECT_LT(dib.Count(kBackground), 400) << "the check box glyph";
  EXPECT_EQ(DarkDrawElement(button, dib.DC(), BP_USERBUTTON, 1, &r, nullptr), S_OK);
  EXPECT_EQ(SystemCalls().size(), 1u);
}

}  // namespace
