// The colour list's commands on the entries and the comments, the entry text and the
// enable rules.
#include <gtest/gtest.h>

#include "app/model/ListCommands.h"
#include "files/ColorEntryVector.h"

namespace {

// A list with only the required operations, so the commands run through the editing
// defaults of TColorEntries.
class TPlainEntries : public TColorEntries {
 public:
  int Count() const override { return static_cast<int>(FColors.size()); }
  // There is no range check, so a command must reject a bad index before asking for the colour.
  // The tests below pass -1 and indexes past the end to lists of this class too.
  TColor Color(int index) const override { return FColors[index]; }
  void Clear() override { FColors.clear(); }
  void Append(TColor color) override { FColors.push_back(color); }
  const std::vector<TColor>& Colors() const { return FColors; }

 private:
  std::vector<TColor> FColors;
};

// Each typed test runs once per list class and expects the same results from both, which holds the
// editing defaults to the behaviour of TColorEntryVector. The base class depends on the type
// parameter, so the test bodies must reach its members through this->.
template <typename TEntries>
class ListCommandsTest : public ::testing::Test {
 protected:
  // Appends without clearing first, so a test that fills the list repeatedly has to empty it
  // itself.
  void Fill(std::initializer_list<TColor> colors) {
    for (const TColor color : colors) FEntries.Append(color);
  }
  TEntries FEntries;
  TComments FComments;
};

using TEntryKinds = ::testing::Types<TColorEntryVector, TPlainEntries>;
TYPED_TEST_SUITE(ListCommandsTest, TEntryKinds);

using TColors = std::vector<TColor>;

// The drop index is the entry's place in the finished list. Moving the first entry of {1, 2, 3, 4}
// to 2 gives {2, 3, 1, 4}; inserting it before the entry that used to be at 2 would give {2, 1, 3,
// 4}. An index of -1 stands for a point below the last entry, and a drop that changes nothing
// returns false.
TYPED_TEST(ListCommandsTest, DragMovesTheEntryToTheDropIndex) {
  struct TCase {
    const char* Name;
    int From, To;
    bool Moved;
    TColors Expected;
  };
  const TCase cases[] = {
      {"down", 0, 2, true, {2, 3, 1, 4}},
      {"up to the top", 3, 0, true, {4, 1, 2, 3}},
      {"to the last entry", 1, 3, true, {1, 3, 4, 2}},
      {"onto itself", 1, 1, false, {1, 2, 3, 4}},
      {"started below the last entry", -1, 2, false, {1, 2, 3, 4}},
      {"dropped below the last entry", 2, -1, false, {1, 2, 3, 4}},
      {"index past the end", 0, 4, false, {1, 2, 3, 4}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The fixture lasts for the whole test, so the entries of the row before must go. The comments
    // stay, and adding the same one again must still read "first".
    this->FEntries.Clear();
    this->Fill({1, 2, 3, 4});
    this->FComments.AddComment(1, "first", false);
    EXPECT_EQ(MoveDraggedEntry(this->FEntries, c.From, c.To), c.Moved);
    EXPECT_EQ(this->FEntries.Colors(), c.Expected);
    EXPECT_EQ(this->FComments.GetCommentText(1), "first");
  }
}

TYPED_TEST(ListCommandsTest, EditReplacesTheEntryInPlaceAndCarriesItsCommentAsOneLine) {
  this->Fill({0x10, 0x20, 0x10});
  this->FComments.AddComment(0x20, "Sky", false);
  this->FComments.AddComment(0x20, "Sea", false);
  this->FComments.AddComment(0x30, "Dusk", false);

  // The lines "Sky" and "Sea" of the old colour are joined with "; " and added as one line after
  // "Dusk", which the new colour already had.
  EXPECT_TRUE(EditColorEntry(this->FEntries, this->FComments, 1, 0x30));
  EXPECT_EQ(this->FEntries.Colors(), (TColors{0x10, 0x30, 0x10}));
  EXPECT_EQ(this->FComments.Lines(0x30), (std::vector<std::string>{"Dusk", "Sky; Sea"}));
  // Comments belong to colour values rather than entries, so the old colour keeps its own; another
  // entry may still show it.
  EXPECT_EQ(this->FComments.GetCommentText(0x20), "Sky; Sea");

  // Only the edited entry changes, not the other entries of the same colour; an old colour
  // without comments adds no line.
  EXPECT_TRUE(EditColorEntry(this->FEntries, this->FComments, 2, 0x40));
  EXPECT_EQ(this->FEntries.Colors(), (TColors{0x10, 0x30, 0x40}));
  EXPECT_TRUE(this->FComments.Lines(0x40).empty());

  // The same colour, or no entry, changes nothing.
  EXPECT_FALSE(EditColorEntry(this->FEntries, this->FComments, 1, 0x30));
  EXPECT_FALSE(EditColorEntry(this->FEntries, this->FComments, 3, 0x50));
  EXPECT_FALSE(EditColorEntry(this->FEntries, this->FComments, -1, 0x50));
  EXPECT_EQ(this->FEntries.Colors(), (TColors{0x10, 0x30, 0x40}));
  // Refused edits must leave the comments alone too: copying a colour's text onto itself would add
  // a third line here.
  EXPECT_EQ(this->FComments.Lines(0x30), (std::vector<std::string>{"Dusk", "Sky; Sea"}));
}

TYPED_TEST(ListCommandsTest, ClearAllRemovesEntriesResetsTheColumnAndKeepsComments) {
  this->Fill({5, 6});
  this->FComments.AddComment(5, "kept", false);
  // Any start value other than 0 would do; it makes the reset visible.
  int maxCodeWidth = 84;
  ClearColorList(this->FEntries, maxCodeWidth);
  EXPECT_EQ(this->FEntries.Count(), 0);
  EXPECT_EQ(maxCodeWidth, 0);
  EXPECT_EQ(this->FComments.GetCommentText(5), "kept");
}

TYPED_TEST(ListCommandsTest, EditingDefaultsInsertAndDeleteAtAnyIndex) {
  this->Fill({1, 2});
  // The list grows from {1, 2} to {9, 1, 2}, then {9, 1, 2, 8}, then {9, 7, 1, 2, 8}. The second
  // call inserts at an index equal to the count, which has to work as an append.
  this->FEntries.Insert(0, 9);
  this->FEntries.Insert(3, 8);
  this->FEntries.Insert(1, 7);
  EXPECT_EQ(this->FEntries.Colors(), (TColors{9, 7, 1, 2, 8}));
  this->FEntries.Delete(4);
  this->FEntries.Delete(0);
  EXPECT_EQ(this->FEntries.Colors(), (TColors{7, 1, 2}));
}

// A list box with multiple selection: each entry's selection goes with it when an entry
// above or below is deleted.
class TSelectableEntries : public TColorEntryVector {
 public:
  // The two vectors are matched by index, so they must have the same length.
  TSelectableEntries(std::vector<TColor> colors, std::vector<bool> selected)
      : TColorEntryVector(std::move(colors)), FSelected(std::move(selected)) {}
  void Delete(int index) override {
    TColorEntryVector::Delete(index);
    FSelected.erase(FSelected.begin() + index);
  }
  bool Selected(int index) const { return FSelected[static_cast<std::size_t>(index)]; }

 private:
  std::vector<bool> FSelected;
};

TEST(ListCommandsDeleteTest, DeletesEverySelectedEntryAndKeepsComments) {
  struct TCase {
    const char* Name;
    std::vector<bool> Selected;
    TColors Expected;
  };
  const TCase cases[] = {
      {"one", {false, true, false, false, false}, {1, 3, 4, 5}},
      {"first and last", {true, false, false, false, true}, {2, 3, 4}},
      {"neighbours", {false, false, true, true, false}, {1, 2, 5}},
      {"all", {true, true, true, true, true}, {}},
      {"none", {false, false, false, false, false}, {1, 2, 3, 4, 5}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSelectableEntries entries({1, 2, 3, 4, 5}, c.Selected);
    TComments comments;
    comments.AddComment(2, "two", false);
    // The selection is asked of the live list, whose flags move as entries go. In the "neighbours"
    // row, deleting index 2 first brings the flag from 3 down to 2, and a loop that then went on
    // to 3 would skip that entry. Going from the last index to the first avoids this.
    DeleteSelectedColors(entries, [&](int i) { return entries.Selected(i); });
    EXPECT_EQ(entries.Colors(), c.Expected);
    EXPECT_EQ(comments.GetCommentText(2), "two");
  }
}

// The first rule takes a count, so 1 is the lowest value that enables; the selection rule takes an
// index, where 0 is already an entry and -1 means none.
TEST(ListCommandsEnableTest, ActionsFollowTheListState) {
  EXPECT_TRUE(EnabledAtAllTimes());
  EXPECT_FALSE(EnabledWhenHistoryNonEmpty(0));
  EXPECT_TRUE(EnabledWhenHistoryNonEmpty(1));
  EXPECT_FALSE(EnabledWhenHistoryItemSelected(-1));
  EXPECT_TRUE(EnabledWhenHistoryItemSelected(0));
  EXPECT_TRUE(EnabledWhenHistoryItemSelected(7));
}

TEST(ListCommandsEntryTextTest, EntryTextIsTheSignedDecimalValue) {
  struct TCase {
    TColor Color;
    const char* Text;
  };
  // The colour's 32 bits are written as a signed number, so values from 0x80000000 up come out
  // negative, and reading the text back must restore the same bits.
  const TCase cases[] = {
      {0x000000, "0"},       {0xFF0000, "16711680"},      {0xFFFFFF, "16777215"},
      {clNone, "536870911"}, {0x80000000, "-2147483648"}, {0xFFFFFFFF, "-1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(ColorEntryText(c.Color), c.Text);
    EXPECT_EQ(ColorFromEntryText(c.Text), c.Color);
  }
  // Only a complete decimal number within the signed 32-bit range is accepted. 2147483648 is one
  // too large, although the same bits are valid when written as -2147483648. Failure gives no
  // value rather than 0, because 0 is black.
  for (const char* bad : {"", "-", "12a", " 12", "2147483648", "0x10"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ColorFromEntryText(bad).has_value());
  }
}

}  // namespace
