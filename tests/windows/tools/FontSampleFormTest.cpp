// The text sample window: its colour boxes' lists from a copy of the colour list, the
// fonts list, and the sample following the font, size and colour choices.
#include <windows.h>

#include <string>
#include <vector>

#include "ToolsTestSupport.h"
#include "toolkit/FontList.h"
#include "tools/FontSampleForm.h"

namespace {

using namespace ToolsTest;

// The tests open the sample window from a small colour list, drive its combo boxes with the
// messages a user's action would send, and read the result back from the two labels. Open builds
// the window on the fixture's comment list, and ChooseItem and TypeInto send their messages
// directly, so the labels can be checked as soon as they return. A window finishes closing only
// while messages are pumped, so tests pump after Close and take any handle they still need before
// it.
class FontSampleFormTest : public ToolWindowTest {
 protected:
  void SetUp() override {
    ToolWindowTest::SetUp();
    // The comment is attached to the colour value, not to a list entry, so whichever entry holds
    // 0xFFFFFF shows "sky".
    FComments.AddComment(0xFFFFFF, "sky", false);
  }

  // Newest first: red without a comment, then white with the comment "sky".
  TfmFontSample* Open(std::vector<TListItem> entries = {{"255", 0x0000FF}, {"16777215", 0xFFFFFF}}) {
    // The callback supplies the text shown for a colour, so an entry's own text is not what the
    // boxes list: entry "255" comes out as "code255" when css is false.
    TfmFontSample* sample = TfmFontSample::Create(FComments, entries, [](TColor color, bool css) {
      return std::string(css ? "css" : "code") + std::to_string(color);
    });
    if (sample) sample->Show();
    return sample;
  }

  // What a user's choice in a combo box sends: the selection, then the notification. An
  // editable box shows the chosen text only after the notification, so its edit field
  // still holds the old text meanwhile.
  static void ChooseItem(TComboBox& box, int index) {
    HWND window = box.Handle();
    HWND edit = FindWindowExW(window, nullptr, L"Edit", nullptr);
    wchar_t old[64]{};
    // A box without an edit child skips this step and the restoring one below.
    if (edit) GetWindowTextW(edit, old, 64);
    // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the notification has to be sent by
    // hand afterwards.
    SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    if (edit) SetWindowTextW(edit, old);
    SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(box.Id(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(window));
  }

  // Typing into the size box's edit field.
  static void TypeInto(TComboBox& box, const wchar_t* text) {
    HWND edit = FindWindowExW(box.Handle(), nullptr, L"Edit", nullptr);
    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    ASSERT_NE(edit, nullptr);
    // Selects the whole text so that the first character replaces it: typing 13 over 12 gives 13,
    // not 1213.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    // The characters arrive one by one, so the window passes through "1" before it reaches "13".
    for (const wchar_t* c = text; *c; ++c) SendMessageW(edit, WM_CHAR, *c, 1);
  }

  TComments FComments;
};

std::vector<TListItem> Items(const TComboBox& box) {
  std::vector<TListItem> items;
  for (int i = 0; i < box.Count(); ++i) items.push_back(box.Item(i));
  return items;
}

TEST_F(FontSampleFormTest, ColourBoxesListTheCopiedEntries) {
  std::vector<TListItem> entries = {{"255", 0x0000FF}, {"16777215", 0xFFFFFF}};
  TfmFontSample* sample = Open(entries);
  ASSERT_NE(sample, nullptr);
  // The window puts a space before the callback's text and, where the colour has a comment, adds
  // it after another space.
  const std::vector<TListItem> expected = {{" code255", 0x0000FF}, {" code16777215 sky", 0xFFFFFF}};
  EXPECT_EQ(Items(*sample->cmbForeColor), expected);
  EXPECT_EQ(Items(*sample->cmbBackColor), expected);
  // Asks the native control itself, since a toolkit list that was never passed on to it would
  // satisfy the checks above.
  EXPECT_EQ(SendMessageW(sample->cmbBackColor->Handle(), CB_GETCOUNT, 0, 0), 2);
  // Text starts on the first entry and background on the second. The red component is the low byte
  // of a TColor, so 0x0000FF is red.
  EXPECT_EQ(sample->cmbForeColor->ItemIndex(), 0);
  EXPECT_EQ(sample->cmbBackColor->ItemIndex(), 1);
  // Red text on white, the heading in bold.
  EXPECT_EQ(sample->lbBody->FontColor(), 0x0000FFu);
  EXPECT_EQ(sample->lbBody->Color(), 0xFFFFFFu);
  EXPECT_EQ(sample->lbHeader->FontColor(), 0x0000FFu);
  EXPECT_EQ(sample->lbHeader->Color(), 0xFFFFFFu);
  EXPECT_TRUE(sample->lbHeader->Font().Bold);
  EXPECT_FALSE(sample->lbBody->Font().Bold);
  EXPECT_EQ(sample->lbHeader->Text(), "Lazy Jumping");
  sample->Close();
  PumpToolMessages();
}

TEST_F(FontSampleFormTest, FontListAndSizeFollowTheUser) {
  TfmFontSample* sample = Open();
  ASSERT_NE(sample, nullptr);
  const std::vector<std::string> fonts = ScreenFontNames();
  ASSERT_FALSE(fonts.empty());
  ASSERT_EQ(sample->cmbFont->Count(), static_cast<int>(fonts.size()));
  EXPECT_EQ(sample->cmbFont->Item(0).Text, fonts.front());
  EXPECT_EQ(sample->lbBody->Font().Name, fonts.front());
  EXPECT_EQ(sample->lbBody->Font().Size, 12);

  TypeInto(*sample->cmbFontSize, L"13");
  EXPECT_EQ(sample->lbBody->Font().Size, 13);
  EXPECT_EQ(sample->lbHeader->Font().Size, 13);
  // Text that is no number falls back to the starting size 12, not to the last valid 13.
  TypeInto(*sample->cmbFontSize, L"big");
  EXPECT_EQ(sample->lbBody->Font().Size, 12);
  // The edit field still reads "big" when the notification arrives, so a handler that read the
  // text would end at 12 instead of 24.
  ChooseItem(*sample->cmbFontSize, sample->cmbFontSize->IndexOf("24"));
  EXPECT_EQ(sample->lbBody->Font().Size, 24) << "the chosen item, not the text before it";

  // With a single font the last item is the one already selected, and choosing it would show
  // nothing.
  if (fonts.size() > 1) {
    ChooseItem(*sample->cmbFont, static_cast<int>(fonts.size()) - 1);
    EXPECT_EQ(sample->lbBody->Font().Name, fonts.back());
    EXPECT_EQ(sample->lbHeader->Font().Name, fonts.back());
  }
  // Item 0 is red, so both labels change from a white to a red background.
  ChooseItem(*sample->cmbBackColor, 0);
  EXPECT_EQ(sample->lbBody->Color(), 0x0000FFu);
  EXPECT_EQ(sample->lbHeader->Color(), 0x0000FFu);
  sample->Close();
  PumpToolMessages();
}

TEST_F(FontSampleFormTest, SizeBoxSitsRightOfTheFontBoxAndItsListOpensByMouse) {
  TfmFontSample* sample = Open();
  ASSERT_NE(sample, nullptr);
  const TRect font = sample->cmbFont->BoundsRect();
  const TRect size = sample->cmbFontSize->BoundsRect();
  RECT panel{};
  GetClientRect(sample->pnMain->Handle(), &panel);
  EXPECT_EQ(size.Width(), sample->Scale(101));
  EXPECT_GT(size.Left, font.Right);
  EXPECT_LE(size.Right, panel.right);
  EXPECT_EQ(size.Top, font.Top);

  // A click on the drop-down button, at the box's right end.
  HWND box = sample->cmbFontSize->Handle();
  COMBOBOXINFO info{};
  // GetComboBoxInfo fails unless the structure's size is filled in first.
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetComboBoxInfo(box, &info));
  RECT inForm = info.rcButton;
  // Treats the rectangle as two points and converts a copy; info.rcButton stays in the box's own
  // coordinates, which the click below needs.
  MapWindowPoints(box, sample->Handle(), reinterpret_cast<POINT*>(&inForm), 2);
  RECT client{};
  GetClientRect(sample->Handle(), &client);
  EXPECT_LE(inForm.right, client.right) << "the drop-down button lies inside the window";
  const POINT button{(info.rcButton.left + info.rcButton.right) / 2,
                     (info.rcButton.top + info.rcButton.bottom) / 2};
  SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.x, button.y));
  SendMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(button.x, button.y));
  EXPECT_TRUE(SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0));
  SendMessageW(box, CB_SHOWDROPDOWN, FALSE, 0);
  sample->Close();
  PumpToolMessages();
}

TEST_F(FontSampleFormTest, OneColourLeavesTheSampleAsLaidOut) {
  TfmFontSample* sample = Open({{"255", 0x0000FF}});
  ASSERT_NE(sample, nullptr);
  // The background's starting choice is the second entry. With one entry it does not exist, so
  // nothing is selected there and neither label is coloured, not even with the red available for
  // the text.
  EXPECT_EQ(sample->cmbBackColor->ItemIndex(), -1);
  EXPECT_EQ(sample->lbBody->FontColor(), clDefault);
  EXPECT_EQ(sample->lbBody->Color(), clDefault);
  sample->Close();
  PumpToolMessages();
}

TEST_F(FontSampleFormTest, EachOpeningIsAnIndependentWindow) {
  TfmFontSample* first = Open();
  TfmFontSample* second = Open();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  HWND firstWindow = first->Handle(), secondWindow = second->Handle();
  first->Close();
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(firstWindow); }));
  EXPECT_TRUE(IsWindowVisible(secondWindow));
  second->Close();
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(secondWindow); }));
}

}  // namespace
