// The dark subclass procedures on windows of their system classes, made by the test:
// list box, status bar, scroll box (a bordered window) and track bar.
#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the definitions of windows.h first.
#include <commctrl.h>

#include "DarkTestSupport.h"
#include "theme/DarkSubclassProcs.h"

namespace {
// Paints real child windows through the dark procedures, copies what they show into a DIB and
// compares single pixels with these exact colours. A drawing change of one shade or one pixel
// therefore fails a test.
constexpr COLORREF kFace = RGB(53, 53, 53);
constexpr COLORREF kShadow = RGB(35, 35, 35);
constexpr COLORREF kHighlight = RGB(66, 66, 66);
constexpr COLORREF kGrey = RGB(160, 160, 160);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A shown top-level window to put the test's children in.
class DarkControlsTest : public ::testing::Test {
 protected:
  // Dark mode is applied before any window exists. The parent is visible because the children's
  // pixels are read back from their window DCs, and a hidden window paints nothing there.
  void SetUp() override {
    AppliedDarkMode();
    FParent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 10, 10, 400, 200, nullptr, nullptr,
                              nullptr, nullptr);
  }
  // Destroying the parent destroys its children too, so the tests leave theirs alone.
  void TearDown() override { DestroyWindow(FParent); }

  HWND Child(const wchar_t* className, DWORD style, DWORD exStyle, int width, int height) {
    return CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, width, height,
                           FParent, nullptr, nullptr, nullptr);
  }
  // What the window shows, frame included, after it painted everything now.
  static std::unique_ptr<TDibSection> Shot(HWND window) {
    // RDW_FRAME adds the non-client area, and RDW_UPDATENOW has the paint messages handled before
    // the call returns, so the copy below can't catch a half-painted window.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    RECT r{};
    GetWindowRect(window, &r);
    auto dib = std::make_unique<TDibSection>(r.right - r.left, r.bottom - r.top);
    // A window DC has its origin at the corner of the frame, not of the client area, so pixel (0,
    // 0) of the copy is the outermost frame pixel.
    HDC dc = GetWindowDC(window);
    BitBlt(dib->DC(), 0, 0, dib->Width(), dib->Height(), dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    return dib;
  }
  // The leftmost column in [left, right) holding a pixel of that colour, or -1.
  static int FirstColumnOf(const TDibSection& dib, int left, int right, COLORREF color) {
    // Columns are the outer loop, so the first match is the leftmost one whatever its row.
    for (int x = left; x < right; ++x)
      for (int y = 0; y < dib.Height(); ++y)
        if (dib.Pixel(x, y) == color) return x;
    return -1;
  }

  HWND FParent = nullptr;
};

// Written by RecordPaint at each WM_PAINT. A test sets it to the opposite of what it expects, so a
// paint that never arrives fails too.
bool UpdatePending = false;
// Below the dark one: sees what the list box itself would be asked to paint.
LRESULT CALLBACK RecordPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // Asked before the message goes on, because the list box's own painting validates the region.
  // FALSE keeps the query from sending an erase.
  if (message == WM_PAINT) UpdatePending = GetUpdateRect(window, nullptr, FALSE);
  return DefSubclassProc(window, message, wParam, lParam);
}
}  // namespace

TEST_F(DarkControlsTest, AnEmptyListBoxPaintsNothingOfItsOwn) {
  HWND list = Child(L"LISTBOX", LBS_HASSTRINGS, 0, 100, 100);
  // The subclass installed last is called first, so the recorder has to go in before the dark
  // procedure to sit below it.
  SetWindowSubclass(list, &RecordPaint, 99, 0);
  SetWindowSubclass(list, &DarkListBoxSubclassProc, 2, 0);
  UpdatePending = true;
  RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_FALSE(UpdatePending) << "validated before the list box saw the paint";

  SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"one"));
  RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // The flag was false after the empty paint, so true here comes from a paint that reached the
  // list box with its region still invalid.
  EXPECT_TRUE(UpdatePending) << "a list with entries paints as usual";
}

TEST_F(DarkControlsTest, StatusBarDrawsPanelTextsWhiteAndAGreyGrip) {
  HWND status = Child(STATUSCLASSNAMEW, 0, 0, 300, 24);
  // Right edges of the panels, not widths: the first spans 0 to 100, the second 100 to 150.
  int parts[] = {100, 150};
  SendMessageW(status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
  SendMessageW(status, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(L"Wide"));
  SendMessageW(status, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(L"Wide"));
  SetWindowSubclass(status, &DarkStatusBarSubclassProc, 4, 0);
  const auto shot = Shot(status);
  // The size is read back because a status bar sets its own size and ignores the one given at
  // creation. It has no border style, so client coordinates also fit the whole-window copy.
  RECT client{};
  GetClientRect(status, &client);
  const int r = client.right, b = client.bottom;

  EXPECT_EQ(shot->Pixel(2, 2), kFace);
  // The same text in both panels starts at the same place in each: x + 4 after x = 1, 101.
  const int first = FirstColumnOf(*shot, 0, 100, kWhite);
  const int second = FirstColumnOf(*shot, 100, 160, kWhite);
  // This also stops the test when no white was found (-1). Text placed at x = 5 may show its first
  // fully white column a little later, hence the range up to 8.
  ASSERT_GE(first, 5);
  EXPECT_LE(first, 8);
  EXPECT_EQ(second - first, 100);

  struct TGripCase {
    int X, Y;
    COLORREF Color;
  };
  // The points lie on both sides of the edges of the grip's squares. With r = 300, columns 282 and
  // 285 are the first and last grey ones of the lower left square, while 281 and 286 are already
  // face. The last point, above that square, shows that the upper left of the grip stays empty.
  const TGripCase grip[] = {
      {r - 18, b - 6, kGrey}, {r - 15, b - 3, kGrey}, {r - 19, b - 4, kFace}, {r - 14, b - 4, kFace},
      {r - 6, b - 18, kGrey}, {r - 3, b - 3, kGrey},  {r - 2, b - 4, kFace},  {r - 18, b - 12, kFace},
  };
  for (const TGripCase& c : grip) {
    SCOPED_TRACE(::testing::Message() << "(R" << c.X - r << ", B" << c.Y - b << ")");
    EXPECT_EQ(shot->Pixel(c.X, c.Y), c.Color);
  }
}

TEST_F(DarkControlsTest, ABorderedScrollBoxGetsADarkFrameRing) {
  // The client edge is two pixels wide: the outer ring runs through 0 and 59, the inner one
  // through 1 and 58, and the client area starts at 2.
  HWND bordered = Child(L"STATIC", 0, WS_EX_CLIENTEDGE, 60, 60);
  SetWindowSubclass(bordered, &DarkScrollBoxSubclassProc, 1, 0);
  const auto shot = Shot(bordered);
  EXPECT_EQ(shot->Pixel(0, 0), kShadow);
  EXPECT_EQ(shot->Pixel(59, 30), kShadow);
  EXPECT_EQ(shot->Pixel(1, 1), kHighlight);
  EXPECT_EQ(shot->Pixel(58, 58), kHighlight);
  EXPECT_NE(shot->Pixel(2, 2), kHighlight) << "the client area is not painted";

  HWND borderless = Child(L"STATIC", 0, 0, 60, 60);
  SetWindowSubclass(borderless, &DarkScrollBoxSubclassProc, 1, 0);
  const auto plain = Shot(borderless);
  EXPECT_NE(plain->Pixel(0, 0), kShadow);
}

TEST_F(DarkControlsTest, TrackBarKeepsItsBackgroundAndDrawsADarkChannel) {
  HWND track = Child(TRACKBAR_CLASSW, 0, 0, 200, 30);
  SetWindowSubclass(track, &DarkTrackBarSubclassProc, 5, 0);
  TDibSection erased(4, 4);
  // The answer 1 says that the background is erased, so nothing else erases it. The pixel check
  // then shows that the procedure itself painted nothing either.
  EXPECT_EQ(SendMessageW(track, WM_ERASEBKGND, reinterpret_cast<WPARAM>(erased.DC()), 0), 1);
  EXPECT_EQ(erased.Pixel(1, 1), kBackground);

  struct TCase {
    const char* Name;
    UINT Code;
    DWORD Stage;
    DWORD_PTR Item;
    LRESULT Result;  // 77: left as it was
  };
  // Without CDRF_NOTIFYITEMDRAW at prepaint the control would send no item stages, and the channel
  // could not be drawn. The last row differs from the channel row in its code only: other
  // notifications may carry a bare NMHDR, so the code has to decide before any custom-draw field
  // counts.
  const TCase cases[] = {
      {"prepaint", NM_CUSTOMDRAW, CDDS_PREPAINT, 0, CDRF_NOTIFYITEMDRAW},
      {"the channel", NM_CUSTOMDRAW, CDDS_ITEMPREPAINT, TBCD_CHANNEL, CDRF_SKIPDEFAULT},
      {"the thumb", NM_CUSTOMDRAW, CDDS_ITEMPREPAINT, TBCD_THUMB, CDRF_DODEFAULT},
      {"the tics", NM_CUSTOMDRAW, CDDS_ITEMPREPAINT, TBCD_TICS, CDRF_DODEFAULT},
      {"postpaint", NM_CUSTOMDRAW, CDDS_POSTPAINT, 0, 77},
      {"another notification", NM_RELEASEDCAPTURE, CDDS_ITEMPREPAINT, TBCD_CHANNEL, 77},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDibSection dib(40, 12);
    NMCUSTOMDRAW draw{};
    draw.hdr = {track, 0, c.Code};
    draw.dwDrawStage = c.Stage;
    draw.dwItemSpec = c.Item;
    draw.hdc = dib.DC();
    // Right and bottom are exclusive, so the channel covers rows 2 to 9: (20, 2) is on its top
    // outline, (20, 6) inside it, and (2, 2) the corner that rounding leaves out.
    draw.rc = {2, 2, 38, 10};
    // 77 is none of the CDRF values in the table, so an untouched result can be told from
    // CDRF_DODEFAULT, which is 0.
    LRESULT result = 77;
    DarkTrackBarNotify(&draw.hdr, result);
    EXPECT_EQ(result, c.Result);
    const bool channel = c.Code == NM_CUSTOMDRAW && c.Stage == CDDS_ITEMPREPAINT && c.Item == TBCD_CHANNEL;
    EXPECT_EQ(dib.Pixel(20, 2), channel ? kShadow : kBackground) << "outline";
    EXPECT_EQ(dib.Pixel(20, 6), channel ? kFace : kBackground) << "fill";
    EXPECT_EQ(dib.Pixel(2, 2), kBackground) << "rounded corner";
  }
}
