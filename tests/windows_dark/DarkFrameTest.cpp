// The dark form frame: the menu bar and its items drawn from made-up records of the
// system's menu-bar messages (Wine never sends them) over a real menu, and the line above
// the client area painted after each non-client paint.
#include <gtest/gtest.h>

#include "DarkTestSupport.h"
#include "theme/DarkFormFrame.h"

namespace {
// Draws into DIBs prefilled with a known colour and counts exact pixels, so both missing and stray
// drawing show up. The line above the client area has to match kBar, or it would stand out under
// the menu bar.
constexpr COLORREF kBar = RGB(42, 42, 42);
constexpr COLORREF kHot = RGB(65, 65, 65);
constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kGreyText = RGB(160, 160, 160);
constexpr int kItemWidth = 80, kItemHeight = 24;

// A shown window with a menu bar of three items, "&File" first.
class DarkFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppliedDarkMode();
    // Items are looked up by position, counted from 0, not by these ids: position 0 is "&File", id
    // 1.
    FMenu = CreateMenu();
    AppendMenuW(FMenu, MF_STRING, 1, L"&File");
    AppendMenuW(FMenu, MF_STRING | MF_GRAYED, 2, L"&Edit");
    AppendMenuW(FMenu, MF_STRING, 3, L"&Help");
    FWindow = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20, 300, 200,
                              nullptr, FMenu, nullptr, nullptr);
  }
  // The menu belongs to the window and is destroyed with it, so FMenu is not destroyed separately.
  void TearDown() override { DestroyWindow(FWindow); }

  // Builds the record a menu-bar message would carry; fields not set here stay zero. It holds only
  // the DIB's device context, so the DIB must outlive the record.
  TDarkMenuItemRecord Item(TDibSection& dib, UINT state, int position = 0) const {
    TDarkMenuItemRecord record{};
    record.Item.itemState = state;
    record.Item.rcItem = {0, 0, kItemWidth, kItemHeight};
    record.Bar = {FMenu, dib.DC(), 0};
    record.Position = position;
    return record;
  }

  HMENU FMenu = nullptr;
  HWND FWindow = nullptr;
};
}  // namespace

TEST_F(DarkFrameTest, MenuBarIsFilledWhereTheSystemPutsIt) {
  MENUBARINFO info{};
  // GetMenuBarInfo fails unless the size is filled in first.
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetMenuBarInfo(FWindow, OBJID_MENU, 0, &info));
  RECT frame{};
  GetWindowRect(FWindow, &frame);
  // The bar comes in screen coordinates, while the drawing goes to a DC whose origin is the
  // window's corner, so the bar is moved by the frame's position.
  OffsetRect(&info.rcBar, -frame.left, -frame.top);
  TDibSection dib(frame.right - frame.left, frame.bottom - frame.top, kBackground);
  TDarkMenuBarRecord record{FMenu, dib.DC(), 0};
  EXPECT_EQ(SendMessageW(FWindow, kDrawMenuBarMessage, 0, reinterpret_cast<LPARAM>(&record)), 0)
      << "not a dark form: the system's answer";
  DrawDarkMenuBar(FWindow, &record);
  const int area = (info.rcBar.right - info.rcBar.left) * (info.rcBar.bottom - info.rcBar.top);
  // The count must equal the whole area, so a single unpainted pixel fails. The bottom edge is
  // exclusive: the next check reads the first row below the bar, which must be untouched.
  EXPECT_EQ(CountIn(dib, info.rcBar, kBar), area);
  EXPECT_EQ(dib.Pixel(info.rcBar.left, info.rcBar.bottom), kBackground);

  // A window without a menu bar: nothing.
  HWND plain = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  TDibSection other(50, 50, kBackground);
  TDarkMenuBarRecord none{nullptr, other.DC(), 0};
  DrawDarkMenuBar(plain, &none);
  EXPECT_EQ(CountIn(other, {0, 0, 50, 50}, kBackground), 50 * 50);
  DestroyWindow(plain);
}

TEST_F(DarkFrameTest, MenuItemColoursByState) {
  struct TCase {
    const char* Name;
    UINT State;
    COLORREF Background, Text;
  };
  // Background and text colour follow separate states: hot or selected picks the background;
  // grayed, disabled or inactive the text. "Disabled and hot" sets one of each and so gets kHot
  // with kGreyText.
  const TCase cases[] = {
      {"normal", 0, kBar, kText},
      {"hot", ODS_HOTLIGHT, kHot, kText},
      {"selected", ODS_SELECTED, kHot, kText},
      {"grayed", ODS_GRAYED, kBar, kGreyText},
      {"disabled and hot", ODS_DISABLED | ODS_HOTLIGHT, kHot, kGreyText},
      {"of an inactive window", ODS_INACTIVE, kBar, kGreyText},
  };
  const RECT all{0, 0, kItemWidth, kItemHeight};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDibSection dib(kItemWidth, kItemHeight, kBackground);
    // A text colour no menu item uses, so the check at the end can tell a restored DC from one
    // left with the item's own colour.
    SetTextColor(dib.DC(), RGB(9, 9, 9));
    SetBkMode(dib.DC(), OPAQUE);
    const TDarkMenuItemRecord record = Item(dib, c.State);
    DrawDarkMenuItem(&record);
    EXPECT_EQ(dib.Pixel(0, 0), c.Background);
    // None of the starting colour may remain, so the item fills its whole rectangle, not just the
    // part behind the text.
    EXPECT_EQ(CountIn(dib, all, kBackground), 0);
    EXPECT_GT(CountIn(dib, all, c.Text), 0);
    // The other text colour must be absent, which catches an item drawn twice or partly in the
    // wrong colour.
    EXPECT_EQ(CountIn(dib, all, c.Text == kText ? kGreyText : kText), 0);
    EXPECT_EQ(GetTextColor(dib.DC()), RGB(9, 9, 9)) << "put back";
    EXPECT_EQ(GetBkMode(dib.DC()), OPAQUE) << "put back";
  }
}

TEST_F(DarkFrameTest, HiddenKeyboardCuesShowTheLettersWithoutTheAmpersand) {
  TDibSection hidden(kItemWidth, kItemHeight, kBackground);
  const TDarkMenuItemRecord record = Item(hidden, ODS_NOACCEL);
  DrawDarkMenuItem(&record);

  // The same item as DrawText shows it without a prefix at all.
  TDibSection plain(kItemWidth, kItemHeight, kBar);
  RECT rect{0, 0, kItemWidth, kItemHeight};
  SetTextColor(plain.DC(), kText);
  SetBkMode(plain.DC(), TRANSPARENT);
  DrawTextW(plain.DC(), L"File", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

  // Wine underlines the prefixed letter whatever DT_HIDEPREFIX says: the two may differ in
  // one row below the letters, nowhere else.
  int lastTextRow = -1;
  for (int y = 0; y < kItemHeight; ++y)
    if (CountIn(plain, {0, y, kItemWidth, y + 1}, kText) > 0) lastTextRow = y;
  // Without any text row the loop below would compare no letters at all, and the test would prove
  // nothing.
  ASSERT_GE(lastTextRow, 0);
  int differingInLetters = 0, differingRows = 0;
  for (int y = 0; y < kItemHeight; ++y) {
    int differing = 0;
    for (int x = 0; x < kItemWidth; ++x) differing += hidden.Pixel(x, y) != plain.Pixel(x, y);
    // If the letters end in row 16 and an underline sits in row 17, differingInLetters stays 0 and
    // differingRows becomes 1, which passes. A difference in row 16 or above fails.
    if (y <= lastTextRow) differingInLetters += differing;
    differingRows += differing > 0;
  }
  EXPECT_EQ(differingInLetters, 0);
  EXPECT_LE(differingRows, 1);
}

TEST_F(DarkFrameTest, AnItemWhoseTextCannotBeReadGetsItsBackgroundOnly) {
  TDibSection dib(kItemWidth, kItemHeight, kBackground);
  // The menu has only positions 0 to 2, so reading the text of item 99 fails. All 80 * 24 = 1920
  // pixels must then be kHot, with no letter among them.
  const TDarkMenuItemRecord record = Item(dib, ODS_SELECTED, 99);
  DrawDarkMenuItem(&record);
  EXPECT_EQ(CountIn(dib, {0, 0, kItemWidth, kItemHeight}, kHot), kItemWidth * kItemHeight);
}

TEST_F(DarkFrameTest, TheLineAboveTheClientAreaIsPaintedAfterEachFramePaint) {
  // A captioned child: its frame is Wine's own, so it can be read back.
  HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CAPTION, 10, 10, 120, 90,
                               FWindow, nullptr, nullptr, nullptr);
  SetWindowSubclass(child, &DarkFormSubclassProc, 0, 0);
  const RECT line = MenuBarLineRect(child);
  RECT client{}, frame{};
  GetClientRect(child, &client);
  // The rectangle is mapped as two points to screen coordinates, to be comparable with
  // GetWindowRect.
  MapWindowPoints(child, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  GetWindowRect(child, &frame);
  // The line is in window coordinates, one row above the client area. With the frame's top at 100
  // and the client's at 125, it is row 24.
  EXPECT_EQ(line.top, client.top - frame.top - 1);
  EXPECT_EQ(line.bottom - line.top, 1);
  EXPECT_EQ(line.right - line.left, client.right - client.left);

  // RDW_FRAME is what brings the non-client paint after which the line is drawn; invalidating the
  // client area alone would not.
  RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  TDibSection dib(frame.right - frame.left, frame.bottom - frame.top, kBackground);
  HDC dc = GetWindowDC(child);
  BitBlt(dib.DC(), 0, 0, dib.Width(), dib.Height(), dc, 0, 0, SRCCOPY);
  ReleaseDC(child, dc);
  EXPECT_EQ(CountIn(dib, line, kBar), line.right - line.left);
  DestroyWindow(child);
}

TEST_F(DarkFrameTest, TheFormsSubclassDrawsTheMenuBarMessagesAndRenewsTheTitleBar) {
  TForm96 form(ClientArgs(200, 100));
  form.SetMenuBar(FMenu);
  HWND window = form.Handle();
  TDibSection dib(kItemWidth, kItemHeight, kBackground);
  TDarkMenuItemRecord record = Item(dib, ODS_HOTLIGHT);
  EXPECT_EQ(SendMessageW(window, kDrawMenuItemMessage, 0, reinterpret_cast<LPARAM>(&record)), 0);
  // The answer 0 alone proves little, since a window that is not a dark form gives 0 to the
  // menu-bar message too. The pixel shows that the form drew the item.
  EXPECT_EQ(dib.Pixel(0, 0), kHot);

  // Drops the calls made while the form was created, so the list holds exactly one call for Show
  // and one for Hide.
  ClearRecordedCalls();
  form.Show();
  form.Hide();
  EXPECT_EQ(RecordedCalls(),
            (std::vector<std::string>{AllowedWindowCall(window), AllowedWindowCall(window)}));
  // A window destroys its menu along with itself, and FMenu still belongs to FWindow, so the form
  // has to let go of it before it ends.
  form.SetMenuBar(nullptr);
}
