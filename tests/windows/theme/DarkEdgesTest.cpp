// 3-D edges in the dark palette, drawn on a DIB section and read back pixel by pixel.
#include "DarkDrawingTestSupport.h"
#include "theme/DarkDrawing.h"

namespace {

constexpr TColor kLight = Grey(66), kDark = Grey(35);

// The colour of each pixel of a 10 x 10 bitmap, as rows of letters: L light, D dark,
// . untouched.
std::vector<std::string> Picture(const TDibSection& dib) {
  std::vector<std::string> rows;
  for (int y = 0; y < dib.Height(); ++y) {
    std::string row;
    for (int x = 0; x < dib.Width(); ++x) {
      const TColor p = dib.Pixel(x, y);
      row += p == kLight ? 'L' : p == kDark ? 'D' : p == kBackground ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(DarkEdgesTest, RingsByEdgeAndFlags) {
  struct TCase {
    const char* Name;
    UINT Edge, Flags;
    RECT Adjusted;
    std::vector<std::string> Expected;
  };
  const TCase cases[] = {
      {"sunken: dark left and top, light right and bottom, corners left out",
       EDGE_SUNKEN,
       BF_RECT | BF_ADJUST,
       {2, 2, 8, 8},
       {"DDDDDDDDDL",  //
        "DDDDDDDDLL",  //
        "DD......LL",  //
        "DD......LL",  //
        "DD......LL",  //
        "DD......LL",  //
        "DD......LL",  //
        "DD......LL",  //
        "DLLLLLLL.L",  //
        "LLLLLLLLL."}},
      {"raised, without adjusting",
       EDGE_RAISED,
       BF_RECT,
       {0, 0, 10, 10},
       {"LLLLLLLLLD",  //
        "LLLLLLLLDD",  //
        "LL......DD",  //
        "LL......DD",  //
        "LL......DD",  //
        "LL......DD",  //
        "LL......DD",  //
        "LL......DD",  //
        "LDDDDDDD.D",  //
        "DDDDDDDDD."}},
      {"etched: sunken outside, raised inside",
       EDGE_ETCHED,
       BF_RECT,
       {0, 0, 10, 10},
       {"DDDDDDDDDL",  //
        "DLLLLLLLDL",  //
        "DL......DL",  //
        "DL......DL",  //
        "DL......DL",  //
        "DL......DL",  //
        "DL......DL",  //
        "DL......DL",  //
        "DDDDDDDD.L",  //
        "LLLLLLLLL."}},
      {"only the inner raised ring: one pixel in, adjusted by two",
       BDR_RAISEDINNER,
       BF_RECT | BF_ADJUST,
       {2, 2, 8, 8},
       {"..........",  //
        ".LLLLLLLD.",  //
        ".L......D.",  //
        ".L......D.",  //
        ".L......D.",  //
        ".L......D.",  //
        ".L......D.",  //
        ".L......D.",  //
        ".DDDDDDD..",  //
        ".........."}},
      {"left and top only",
       EDGE_SUNKEN,
       BF_LEFT | BF_TOP,
       {0, 0, 10, 10},
       {"DDDDDDDDD.",  //
        "DDDDDDDD..",  //
        "DD........",  //
        "DD........",  //
        "DD........",  //
        "DD........",  //
        "DD........",  //
        "DD........",  //
        "D.........",  //
        ".........."}},
      {"no edge, adjusted by one",
       0,
       BF_RECT | BF_ADJUST,
       {1, 1, 9, 9},
       {"..........", "..........", "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", ".........."}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDibSection dib(10, 10);
    const HGDIOBJ pen = GetCurrentObject(dib.DC(), OBJ_PEN);
    RECT r{0, 0, 10, 10};
    EXPECT_NE(DarkDrawEdge(dib.DC(), &r, c.Edge, c.Flags), FALSE);
    EXPECT_EQ(Picture(dib), c.Expected);
    EXPECT_EQ(r.left, c.Adjusted.left);
    EXPECT_EQ(r.top, c.Adjusted.top);
    EXPECT_EQ(r.right, c.Adjusted.right);
    EXPECT_EQ(r.bottom, c.Adjusted.bottom);
    EXPECT_EQ(GetCurrentObject(dib.DC(), OBJ_PEN), pen) << "the previous pen is back";
  }
}

TEST(DarkEdgesTest, EmptyRectangleDrawsNothing) {
  TDibSection dib(10, 10);
  RECT r{5, 5, 5, 9};
  EXPECT_EQ(DarkDrawEdge(dib.DC(), &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST), FALSE);
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.right, 5);
  EXPECT_EQ(r.bottom, 9);
  EXPECT_EQ(dib.Count(kBackground), 100);

  const RECT dest{5, 5, 5, 9};
  RECT content{};
  EXPECT_EQ(DarkDrawThemeEdge(nullptr, dib.DC(), 0, 0, &dest, EDGE_SUNKEN, BF_RECT | BF_ADJUST, &content),
            S_OK);
  EXPECT_EQ(content.left, 5) << "the unchanged rectangle";
  EXPECT_EQ(content.bottom, 9);
}

TEST(DarkEdgesTest, ThemeEdgeWritesOnlyTheContentRectangle) {
  TDibSection dib(10, 10);
  const RECT dest{0, 0, 10, 10};
  RECT content{-1, -1, -1, -1};
  EXPECT_EQ(
      DarkDrawThemeEdge(FakeTheme(1), dib.DC(), 1, 1, &dest, EDGE_SUNKEN, BF_RECT | BF_ADJUST, &content),
      S_OK);
  EXPECT_EQ(content.left, 2);
  EXPECT_EQ(content.top, 2);
  EXPECT_EQ(content.right, 8);
  EXPECT_EQ(content.bottom, 8);
  EXPECT_EQ(dib.Pixel(0, 0), kDark);
  EXPECT_EQ(dib.Pixel(9, 0), kLight);

  content = {-1, -1, -1, -1};
  EXPECT_EQ(DarkDrawThemeEdge(nullptr, dib.DC(), 0, 0, &dest, EDGE_RAISED, BF_RECT, &content), S_OK);
  EXPECT_EQ(content.left, -1) << "nothing written without BF_ADJUST";
  EXPECT_EQ(DarkDrawThemeEdge(nullptr, dib.DC(), 0, 0, &dest, EDGE_RAISED, BF_RECT | BF_ADJUST, nullptr),
            S_OK);
}

}  // namespace
