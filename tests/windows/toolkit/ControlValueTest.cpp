// Value changes from code raise the same events as the user's (radio group, scroll bar).
#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/ScrollBar.h"

namespace {
class ControlValueTest : public ::testing::Test {
 protected:
  void SetUp() override { Application().Initialize(); }
  TForm96 Form{ClientArgs(600, 400)};
};
}  // namespace

TEST_F(ControlValueTest, RadioGroupRaisesItsClickWhenTheIndexIsSetFromCode) {
  TRadioGroupArgs args;
  args.Name = "rgMixingMode";
  args.Left = 163, args.Top = 278, args.Width = 427, args.Height = 80;
  args.Items = {"RGB", "HSV", "HSL"};
  args.Columns = 3;
  TRadioGroup group(&Form, args);
  std::vector<int> clicks;
  group.OnClick = [&] { clicks.push_back(group.ItemIndex()); };
  Form.Handle();

  group.SetItemIndex(1);
  group.SetItemIndex(1);   // unchanged: no event
  group.SetItemIndex(7);   // outside the items: none selected
  group.SetItemIndex(-1);  // already none
  EXPECT_EQ(clicks, (std::vector<int>{1, -1}));

  group.SetItemIndex(2);
  EXPECT_TRUE(group.Button(2).Checked());
  EXPECT_FALSE(group.Button(1).Checked());
  // The user's click on another button raises the same event.
  Form.Show();
  SendMessageW(group.Button(0).Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(group.ItemIndex(), 0);
  EXPECT_EQ(clicks, (std::vector<int>{1, -1, 2, 0}));
  EXPECT_TRUE(group.Button(0).Checked());
  EXPECT_FALSE(group.Button(2).Checked());
}

TEST_F(ControlValueTest, ScrollBarRaisesItsChangeForCodeClampsAndTheUser) {
  TScrollBarArgs args;
  args.Name = "sbRValue";
  args.Left = 163, args.Top = 373, args.Width = 427, args.Height = 24;
  args.Max = 255;
  TScrollBar bar(&Form, args);
  std::vector<int> changes;
  bar.OnChange = [&] { changes.push_back(bar.Position()); };
  Form.Handle();

  bar.SetPosition(200);
  bar.SetPosition(200);  // unchanged
  bar.SetPosition(300);  // clamped to the maximum
  bar.SetMax(100);       // the position follows the smaller maximum, with its event
  bar.SetMax(360);       // nothing to clamp
  EXPECT_EQ(changes, (std::vector<int>{200, 255, 100}));

  // The user's arrow click arrives as WM_HSCROLL at the parent.
  SendMessageW(Form.Handle(), WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(bar.Handle()));
  EXPECT_EQ(bar.Position(), 101);
  EXPECT_EQ(changes.back(), 101);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_POS | SIF_RANGE;
  GetScrollInfo(bar.Handle(), SB_CTL, &info);
  EXPECT_EQ(info.nPos, 101);
  EXPECT_EQ(info.nMax, 360);
}
