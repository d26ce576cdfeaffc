// Check boxes, radio buttons and group boxes in the dark theme, drawn on a DIB section and
// compared with the compiled-in glyph itself; push buttons handed to the system's function.
#include "DarkDrawingTestSupport.h"
#include "theme/DarkButtons.h"
#include "toolkit/Canvas.h"
#include "toolkit/PngImage.h"

namespace {

using DarkButtonsTest = DarkDrawingTest;

// The glyph resource drawn at (x, y) by the picture itself: what the painter must match.
void DrawReference(TDibSection& dib, const wchar_t* resource, int x, int y) {
  TPngImage picture;
  ASSERT_TRUE(picture.LoadFromResource(resource)) << "missing glyph resource";
  TCanvas(dib.DC()).Draw(x, y, picture);
}

TEST_F(DarkButtonsTest, GlyphByStateSizeAndPlace) {
  struct TCase {
    const char* Name;
    int Part, State;
    RECT Target;
    const wchar_t* Glyph;  // nullptr: nothing drawn
    int X, Y;
  };
  const TCase cases[] = {
      {"15 x 15: the 16 glyph, one pixel up and left",
       BP_CHECKBOX,
       CBS_UNCHECKEDNORMAL,
       {10, 10, 25, 25},
       L"CHECK_OFF_16",
       9,
       9},
      {"24 x 20: the 20 glyph", BP_CHECKBOX, CBS_CHECKEDNORMAL, {10, 10, 34, 30}, L"CHECK_ON_20", 12, 10},
      {"40 x 40: the 32 glyph, four pixels in",
       BP_RADIOBUTTON,
       RBS_CHECKEDHOT,
       {5, 5, 45, 45},
       L"RADIO_ON_32",
       9,
       9},
      {"28 x 28", BP_RADIOBUTTON, RBS_UNCHECKEDNORMAL, {0, 0, 28, 28}, L"RADIO_OFF_28", 0, 0},
      {"24 x 24", BP_CHECKBOX, CBS_CHECKEDHOT, {0, 0, 24, 24}, L"CHECK_ON_24", 0, 0},
      {"pressed unchecked check box: the checked glyph",
       BP_CHECKBOX,
       CBS_UNCHECKEDPRESSED,
       {0, 0, 16, 16},
       L"CHECK_ON_16",
       0,
       0},
      {"pressed checked check box: the unchecked glyph",
       BP_CHECKBOX,
       CBS_CHECKEDPRESSED,
       {0, 0, 16, 16},
       L"CHECK_OFF_16",
       0,
       0},
      {"pressed unchecked radio button: its own glyph",
       BP_RADIOBUTTON,
       RBS_UNCHECKEDPRESSED,
       {0, 0, 16, 16},
       L"RADIO_OFF_16",
       0,
       0},
      {"check box state 0", BP_CHECKBOX, 0, {0, 0, 16, 16}, nullptr, 0, 0},
      {"mixed check box", BP_CHECKBOX, CBS_MIXEDNORMAL, {0, 0, 16, 16}, nullptr, 0, 0},
      {"excluded disabled check box", BP_CHECKBOX, CBS_EXCLUDEDDISABLED, {0, 0, 16, 16}, nullptr, 0, 0},
      {"radio button state 9", BP_RADIOBUTTON, 9, {0, 0, 16, 16}, nullptr, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDibSection drawn(50, 50), expected(50, 50);
    DrawDarkButton(FakeTheme(1), drawn.DC(), c.Part, c.State, &c.Target, nullptr);
    if (c.Glyph) DrawReference(expected, c.Glyph, c.X, c.Y);
    EXPECT_TRUE(drawn.SameAs(expected));
  }
  EXPECT_TRUE(SystemCalls().empty());
}

TEST_F(DarkButtonsTest, DisabledGlyphsTurnGreyAndKeepTheirTransparency) {
  const RECT target{0, 0, 32, 32};
  for (int state : {CBS_CHECKEDDISABLED, CBS_UNCHECKEDDISABLED}) {
    SCOPED_TRACE(state);
    const wchar_t* glyph = state == CBS_CHECKEDDISABLED ? L"CHECK_ON_32" : L"CHECK_OFF_32";
    TDibSection grey(32, 32), normal(32, 32);
    DrawDarkCheckBox(nullptr, grey.DC(), BP_CHECKBOX, state, &target, nullptr);
    DrawReference(normal, glyph, 0, 0);
    int face = 0, white = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const TColor p = normal.Pixel(x, y), q = grey.Pixel(x, y);
        SCOPED_TRACE(testing::Message() << x << "," << y);
        if (p == Rgb(0, 112, 201) || p == Grey(96)) {
          EXPECT_EQ(q, p == Grey(96) ? Grey(96) : Grey(95)) << "the face";
          ++face;
        } else if (p == Grey(255)) {
          EXPECT_EQ(q, Grey(255));
          ++white;
        } else if (p == kBackground) {
          EXPECT_EQ(q, kBackground) << "transparent";
        }
      }
    EXPECT_GT(face, 0);
    if (state == CBS_CHECKEDDISABLED) {
      EXPECT_GT(white, 0) << "the tick";
    }
  }
  TDibSection radio(32, 32);
  DrawDarkRadioButton(nullptr, radio.DC(), BP_RADIOBUTTON, RBS_CHECKEDDISABLED, &target, nullptr);
  EXPECT_EQ(radio.Pixel(16, 16), Grey(255)) << "the white dot";
  EXPECT_EQ(radio.Count(Rgb(0, 112, 201)), 0);
  EXPECT_GT(radio.Count(Grey(95)), 0);
}

TEST_F(DarkButtonsTest, GroupBoxFrame) {
  const RECT r{0, 0, 60, 40};
  TDibSection normal(60, 40), disabled(60, 40);
  DrawDarkButton(FakeTheme(1), normal.DC(), BP_GROUPBOX, GBS_NORMAL, &r, nullptr);
  DrawDarkButton(FakeTheme(1), disabled.DC(), BP_GROUPBOX, GBS_DISABLED, &r, nullptr);
  EXPECT_EQ(normal.Pixel(30, 0), Grey(66));
  EXPECT_EQ(normal.Pixel(30, 39), Grey(66));
  EXPECT_EQ(normal.Pixel(0, 20), Grey(66));
  EXPECT_EQ(normal.Pixel(59, 20), Grey(66));
  EXPECT_EQ(normal.Pixel(30, 20), kBackground) << "not filled";
  EXPECT_EQ(normal.Pixel(0, 0), kBackground) << "rounded corner";
  EXPECT_TRUE(normal.SameAs(disabled));
}

TEST_F(DarkButtonsTest, PushButtonsGoToTheSystemAndUserButtonsNowhere) {
  TDibSection dib(20, 20);
  const RECT r{0, 0, 20, 20};
  const RECT clip{2, 2, 4, 4};
  struct TCase {
    LPCRECT Clip;
    int State;
  };
  for (TCase c : {TCase{nullptr, PBS_NORMAL}, TCase{&clip, PBS_PRESSED}}) {
    SystemCalls().clear();
    DrawDarkButton(FakeTheme(7), dib.DC(), BP_PUSHBUTTON, c.State, &r, c.Clip);
    ASSERT_EQ(SystemCalls().size(), 1u);
    const TSystemCall& call = SystemCalls()[0];
    EXPECT_EQ(call.Theme, FakeTheme(7));
    EXPECT_EQ(call.DC, dib.DC());
    EXPECT_EQ(call.Part, BP_PUSHBUTTON);
    EXPECT_EQ(call.State, c.State);
    EXPECT_EQ(call.Rect, &r);
    EXPECT_EQ(call.Clip, c.Clip);
  }
  SystemCalls().clear();
  for (int part : {int{BP_USERBUTTON}, int{BP_COMMANDLINK}, 0, -3})
    DrawDarkButton(FakeTheme(7), dib.DC(), part, 1, &r, nullptr);
  EXPECT_TRUE(SystemCalls().empty());
  SysDrawThemeBackground = nullptr;
  DrawDarkButton(FakeTheme(7), dib.DC(), BP_PUSHBUTTON, PBS_NORMAL, &r, nullptr);  // nothing to call
  EXPECT_EQ(dib.Count(kBackground), 400);
}

}  // namespace
