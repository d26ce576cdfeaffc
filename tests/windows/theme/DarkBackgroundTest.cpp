// Themed backgrounds of the common controls in the dark theme: tabs and the progress-bar
// track painted on a DIB section, everything else handed to the system's function.
#include "DarkDrawingTestSupport.h"
#include "theme/DarkDrawing.h"

namespace {

using DarkBackgroundTest = DarkDrawingTest;

constexpr TColor kLine = Grey(85);
// Right and bottom are exclusive, so the last column is 59 and the last row 19.
const RECT kTab{0, 0, 60, 20};

TEST_F(DarkBackgroundTest, UnrecordedHandlesAreHandedOnWithTheSystemsAnswer) {
  TDibSection dib(10, 10);
  const RECT r{0, 0, 10, 10};
  SystemAnswer() = E_FAIL;
  EXPECT_EQ(DarkDrawThemeBackground(FakeTheme(999), dib.DC(), 3, 4, &r, nullptr), E_FAIL);
  ASSERT_EQ(SystemCalls().size(), 1u);
  const TSystemCall& call = SystemCalls()[0];
  EXPECT_EQ(call.Theme, FakeTheme(999));
  EXPECT_EQ(call.DC, dib.DC());
  EXPECT_EQ(call.Part, 3);
  EXPECT_EQ(call.State, 4);
  // Compares addresses: the caller's rectangle is passed on itself, not a copy.
  EXPECT_EQ(call.Rect, &r);
  EXPECT_EQ(call.Clip, nullptr);

  // With no system function to call, the answer is E_NOTIMPL and all 10 x 10 pixels keep the
  // background.
  SysDrawThemeBackground = nullptr;
  EXPECT_EQ(DarkDrawThemeBackground(FakeTheme(999), dib.DC(), 3, 4, &r, nullptr), E_NOTIMPL);
  EXPECT_EQ(dib.Count(kBackground), 100);
}

TEST_F(DarkBackgroundTest, OtherRecordedClassesAreHandedOnInsideASavedContext) {
  TDibSection dib(10, 10);
  const RECT r{0, 0, 10, 10};
  const RECT clip{1, 1, 2, 2};
  SetBkColor(dib.DC(), RGB(1, 1, 1));
  // For recorded classes this failure must not reach the caller, unlike for the unrecorded handle
  // above.
  SystemAnswer() = E_FAIL;
  int n = 0;
  for (const char* classList :
       {"DarkMode_CFD::Edit", "DarkMode_CFD::Combobox", "DarkMode_Explorer::ScrollBar"}) {
    // The calls add up across the loop, so the list is emptied for the size check below to mean
    // this class alone.
    SystemCalls().clear();
    const HTHEME theme = RecordedTheme(n++, classList);
    EXPECT_EQ(DarkDrawThemeBackground(theme, dib.DC(), 2, 3, &r, &clip), S_OK) << "whatever the system said";
    ASSERT_EQ(SystemCalls().size(), 1u);
    EXPECT_EQ(SystemCalls()[0].Theme, theme);
    EXPECT_EQ(SystemCalls()[0].Clip, &clip);
    EXPECT_EQ(GetBkColor(dib.DC()), RGB(1, 1, 1)) << "the context was restored";
  }
}

// The selected tab fills 58 x 17 = 986 pixels, the other states 59 x 19 = 1121. The selected fill
// starts one column further right, beside a left line, and ends two rows higher.
TEST_F(DarkBackgroundTest, TabItemFillsByState) {
  struct TCase {
    const char* Name;
    int State;
    RECT Fill;
    TColor Color;
  };
  const TCase cases[] = {
      {"selected", TIS_SELECTED, {1, 1, 59, 18}, Grey(93)},
      {"hot", TIS_HOT, {0, 1, 59, 20}, Grey(106)},
      {"normal", TIS_NORMAL, {0, 1, 59, 20}, Grey(62)},
      {"disabled", TIS_DISABLED, {0, 1, 59, 20}, Grey(62)},
      {"focused", TIS_FOCUSED, {0, 1, 59, 20}, Grey(62)},
  };
  const HTHEME tab = RecordedTheme(0, "browsertab::TAB");  // the case of the letters plays no part
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDibSection dib(60, 20);
    EXPECT_EQ(DarkDrawThemeBackground(tab, dib.DC(), TABP_TABITEM, c.State, &kTab, nullptr), S_OK);
    // What the lines (top row, right and left columns) leave of the fill.
    for (int y = c.Fill.top; y < c.Fill.bottom; ++y)
      for (int x = c.Fill.left; x < c.Fill.right; ++x) ASSERT_EQ(dib.Pixel(x, y), c.Color) << x << "," << y;
    // The loop proves that the fill is complete; the equal count proves that none of its colour
    // lies outside.
    EXPECT_EQ(dib.Count(c.Color), (c.Fill.right - c.Fill.left) * (c.Fill.bottom - c.Fill.top));
  }
  EXPECT_TRUE(SystemCalls().empty());
}

TEST_F(DarkBackgroundTest, TabItemLines) {
  const HTHEME tab = RecordedTheme(0, "BrowserTab::Tab");
  // The last row of the left line, or -1 without one; the same for the right line.
  struct TCase {
    const char* Name;
    int Part, State;
    int LeftEnd, RightEnd;
  };
  const TCase cases[] = {
      {"item, normal", TABP_TABITEM, TIS_NORMAL, -1, 19},
      {"left-edge item, normal", TABP_TABITEMLEFTEDGE, TIS_NORMAL, 19, 19},
      {"item, selected", TABP_TABITEM, TIS_SELECTED, 18, 18},
      {"left-edge item, selected: one row longer", TABP_TABITEMLEFTEDGE, TIS_SELECTED, 19, 18},
      {"right-edge item, selected: no left line", TABP_TABITEMRIGHTEDGE, TIS_SELECTED, -1, 18},
      {"top right-edge item, selected", TABP_TOPTABITEMRIGHTEDGE, TIS_SELECTED, -1, 18},
      {"top item, selected", TABP_TOPTABITEM, TIS_SELECTED, 18, 18},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDibSection dib(60, 20);
    DarkDrawThemeBackground(tab, dib.DC(), c.Part, c.State, &kTab, nullptr);
    for (int x = 0; x < 60; ++x) ASSERT_EQ(dib.Pixel(x, 0), kLine) << "top line, " << x;
    // Starts at row 1 because the top line colours row 0 in every column, so -1 really means no
    // side line. A result of 18 leaves the bottom row, 19, without the line.
    auto lastLineRow = [&](int x) {
      int last = -1;
      for (int y = 1; y < 20; ++y)
        if (dib.Pixel(x, y) == kLine) last = y;
      return last;
    };
    EXPECT_EQ(lastLineRow(0), c.LeftEnd);
    EXPECT_EQ(lastLineRow(59), c.RightEnd);
  }
}

TEST_F(DarkBackgroundTest, TabPaneAndPartsThatPaintNothing) {
  const HTHEME tab = RecordedTheme(0, "BrowserTab::Tab");
  TDibSection pane(60, 20);
  EXPECT_EQ(DarkDrawThemeBackground(tab, pane.DC(), TABP_PANE, 1, &kTab, nullptr), S_OK);
  EXPECT_EQ(pane.Pixel(0, 0), kLine);
  EXPECT_EQ(pane.Pixel(59, 19), kLine);
  // A frame one pixel wide leaves 58 x 18 = 1044 pixels for the inside.
  EXPECT_EQ(pane.Count(Grey(53)), 58 * 18);
  // The braces turn the enumerators into int, so that the list with 0 and -1 has a single element
  // type. These parts report success yet leave all 60 x 20 = 1200 pixels alone.
  for (int part : {int{TABP_BODY}, int{TABP_AEROWIZARDBODY}, 0, -1}) {
    TDibSection dib(60, 20);
    EXPECT_EQ(DarkDrawThemeBackground(tab, dib.DC(), part, 1, &kTab, nullptr), S_OK) << part;
    EXPECT_EQ(dib.Count(kBackground), 1200) << part;
  }
  EXPECT_TRUE(SystemCalls().empty());
}

TEST_F(DarkBackgroundTest, ProgressBarTrackAndHandedOnParts) {
  const RECT r{0, 0, 40, 10};
  int n = 0;
  for (const char* classList : {"PROGRESS", "Indeterminate::Progress"}) {
    SCOPED_TRACE(classList);
    const HTHEME progress = RecordedTheme(n++, classList);
    for (int part : {PP_TRANSPARENTBAR, PP_TRANSPARENTBARVERT}) {
      TDibSection dib(40, 10);
      // The pen and brush selected before the call must be selected again after it; a GDI object
      // still selected into a context cannot be properly deleted.
      const HGDIOBJ pen = GetCurrentObject(dib.DC(), OBJ_PEN);
      const HGDIOBJ brush = GetCurrentObject(dib.DC(), OBJ_BRUSH);
      EXPECT_EQ(DarkDrawThemeBackground(progress, dib.DC(), part, 1, &r, nullptr), S_OK);
      EXPECT_EQ(dib.Pixel(0, 0), Grey(35));
      EXPECT_EQ(dib.Pixel(39, 9), Grey(35));
      // The frame takes one pixel on each side: 38 x 8 = 304 remain inside.
      EXPECT_EQ(dib.Count(Grey(53)), 38 * 8);
      EXPECT_EQ(GetCurrentObject(dib.DC(), OBJ_PEN), pen);
      EXPECT_EQ(GetCurrentObject(dib.DC(), OBJ_BRUSH), brush);
    }
    SystemCalls().clear();
    TDibSection dib(40, 10);
    const RECT clip{0, 0, 5, 5};
    // The filled part of the bar is left to the system, with part, state, rectangle and clip
    // passed on unchanged.
    EXPECT_EQ(DarkDrawThemeBackground(progress, dib.DC(), PP_FILL, PBFS_NORMAL, &r, &clip), S_OK);
    ASSERT_EQ(SystemCalls().size(), 1u);
    EXPECT_EQ(SystemCalls()[0].Part, PP_FILL);
    EXPECT_EQ(SystemCalls()[0].State, PBFS_NORMAL);
    EXPECT_EQ(SystemCalls()[0].Rect, &r);
    EXPECT_EQ(SystemCalls()[0].Clip, &clip);
  }
}

}  // namespace
