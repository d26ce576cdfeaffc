/*
 * Checks that a list box's own record of its entries and the native window's contents stay the
 * same through edits, and that hit testing, clicks and selection queries give the right indexes.
 * The fixture supplies a form at 96 pixels per inch, and each test puts its lists on it.
 * Form.Handle() is the step that makes the windows, so entries added before it test the hand-over
 * and later ones test direct updates. WindowItems reads back through raw list box messages,
 * independently of the toolkit's Items().
 */
#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"
#include "toolkit/ListBox.h"

namespace {
class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { Application().Initialize(); }

  // The main window's colour list: owner-drawn rows 24 design units high.
  static TListBoxArgs ColourListArgs() {
    TListBoxArgs args;
    args.Name = "lbDraw";
    args.Width = 264, args.Height = 197;
    args.Style = lbOwnerDrawFixed;
    args.ItemHeight = 24;
    return args;
  }

  // Text and object of every entry, as the window holds them.
  static std::vector<TListItem> WindowItems(TListBox& list) {
    std::vector<TListItem> items;
    HWND window = list.Handle();
    auto count = SendMessageW(window, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
      wchar_t text[64]{};
      // LB_GETTEXT takes no buffer size, so entries read here must stay under 64 characters. In an
      // owner-drawn list it gives text only if the window keeps strings.
      SendMessageW(window, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      std::string narrow;
      // Cutting each character to one byte is right for ASCII only, which these tests use.
      for (wchar_t* c = text; *c; ++c) narrow += static_cast<char>(*c);
      items.push_back({narrow, static_cast<std::uint32_t>(SendMessageW(window, LB_GETITEMDATA, i, 0))});
    }
    return items;
  }

  // Built before SetUp runs, and destroyed after the lists local to a test body, which point to it
  // as their parent.
  TForm96 Form{ClientArgs(600, 400)};
};
}  // namespace

TEST_F(ListBoxTest, EntriesKeepTextAndObjectTogetherThroughEveryChange) {
  TListBox list(&Form, ColourListArgs());
  // Entries made before the window exists reach it when it is made.
  list.Add("255", 255);
  list.Insert(0, "16711680", 16711680);
  Form.Handle();
  list.Insert(1, "65280", 65280);
  list.Add("0", 0);
  const std::vector<TListItem> afterAdding{{"16711680", 16711680}, {"65280", 65280}, {"255", 255}, {"0", 0}};
  EXPECT_EQ(list.Items(), afterAdding);
  EXPECT_EQ(WindowItems(list), afterAdding);

  list.SetItemIndex(0);
  // Entry 0 goes to index 2, giving 65280, 255, 16711680, 0. SetItem then turns the last into 128,
  // and Delete(1) drops 255, so the selected entry goes from index 0 to 2 to 1.
  list.Move(0, 2);
  list.SetItem(3, "128", 128);
  list.Delete(1);
  const std::vector<TListItem> afterEditing{{"65280", 65280}, {"16711680", 16711680}, {"128", 128}};
  EXPECT_EQ(list.Items(), afterEditing);
  EXPECT_EQ(WindowItems(list), afterEditing);
  EXPECT_EQ(list.ItemIndex(), 1) << "the moved entry stays selected";
  EXPECT_EQ(list.ItemHeight(), 16) << "24 design units at 96 pixels per inch";
}

TEST_F(ListBoxTest, PointBelowTheLastEntryIsNoEntry) {
  TListBox list(&Form, ColourListArgs());
  list.Add("1", 1);
  list.Add("2", 2);
  Form.Handle();
  EXPECT_EQ(list.ItemAtPos({5, 2}), 0);
  EXPECT_EQ(list.ItemAtPos({5, 16 + 2}), 1);
  // Rows are 16 pixels high: y = 18 is in row 1, while y = 34 would be row 2, which has no entry.
  EXPECT_EQ(list.ItemAtPos({5, 2 * 16 + 2}), -1);
  EXPECT_EQ(list.ItemAtPos({5, 120}), -1);
}

TEST_F(ListBoxTest, AKeyThatMovesTheSelectionCountsAsAClick) {
  TListBoxArgs args;
  args.Name = "lbDraw";
  args.Width = 264, args.Height = 197;
  TListBox list(&Form, args);
  for (int i = 0; i < 3; ++i) list.Add(std::to_string(i), static_cast<std::uint32_t>(i));
  std::vector<int> clicks;
  list.OnClick = [&] { clicks.push_back(list.ItemIndex()); };
  Form.Handle();
  list.SetItemIndex(0);
  EXPECT_TRUE(clicks.empty()) << "selecting from code is no click";
  // Posted keys wait in the queue until PumpMessages handles them.
  PostMessageW(list.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(list.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(list.Handle(), WM_KEYDOWN, VK_DOWN, 0);  // already on the last entry
  PumpMessages();
  // The third key leaves the selection at 2 and so adds no click.
  EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
}

TEST_F(ListBoxTest, SelectedEntriesAreFoundInSingleAndMultipleSelection) {
  TListBox single(&Form, ColourListArgs());
  TListBoxArgs multiArgs = ColourListArgs();
  multiArgs.Name = "lbMulti";
  multiArgs.MultiSelect = true;
  TListBox multi(&Form, multiArgs);
  Form.Handle();
  for (int i = 0; i < 6; ++i) {
    single.Add(std::to_string(i), static_cast<std::uint32_t>(i));
    multi.Add(std::to_string(i), static_cast<std::uint32_t>(i));
  }
  EXPECT_EQ(single.FirstSelected(), -1);
  EXPECT_TRUE(single.SelectedIndexes().empty());
  single.SetItemIndex(4);
  EXPECT_EQ(single.FirstSelected(), 4);
  EXPECT_EQ(single.SelectedIndexes(), std::vector<int>{4});

  EXPECT_EQ(multi.FirstSelected(), -1);
  // Selected out of order on purpose: the results must follow the index, not the order of
  // selecting.
  multi.SetSelected(5, true);
  multi.SetSelected(1, true);
  multi.SetSelected(3, true);
  EXPECT_EQ(multi.FirstSelected(), 1);
  EXPECT_EQ(multi.SelectedIndexes(), (std::vector<int>{1, 3, 5}));
}
