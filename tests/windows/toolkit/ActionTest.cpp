/*
 * Checks how actions in a list keep their checked and enabled state, run their handlers and choose
 * their captions. Execute and ExecuteShortCut stand for the user and run OnExecute, while
 * SetChecked stands for code and changes state only. Entries sharing a group index exclude each
 * other on both paths. The translation function is global to all actions, so the test that sets it
 * also clears it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/ActionList.h"

namespace {
TActionArgs Grouped(const char* name, int group) {
  TActionArgs args;
  args.Name = name;
  args.Caption = name;
  args.AutoCheck = true;
  args.GroupIndex = group;
  return args;
}

// List is declared first because members are initialised in order and the references point into
// it. They must stay valid while further actions are added.
class ActionGroupTest : public ::testing::Test {
 protected:
  TActionList List;
  TAction& Zoom3 = List.Add(Grouped("acZoom3x", 1));
  TAction& Zoom9 = List.Add(Grouped("acZoom9x", 1));
  TAction& Zoom15 = List.Add(Grouped("acZoom15x", 1));
  TAction& Area1 = List.Add(Grouped("acColorPickingArea1Px", 2));
};
}  // namespace

TEST_F(ActionGroupTest, ExecutingAnEntryChecksItAndUnchecksTheOthersOfItsGroupOnly) {
  Area1.SetChecked(true);
  Zoom3.Execute();
  EXPECT_TRUE(Zoom3.Checked());
  Zoom9.Execute();
  EXPECT_FALSE(Zoom3.Checked());
  EXPECT_TRUE(Zoom9.Checked());
  EXPECT_FALSE(Zoom15.Checked());
  EXPECT_TRUE(Area1.Checked()) << "another group is not touched";
}

// A grouped entry does not toggle off when executed twice, unlike the ungrouped action in
// SelfCheckingActionHasToggledWhenItsHandlerRuns.
TEST_F(ActionGroupTest, ChoosingTheCheckedEntryAgainLeavesItChecked) {
  Zoom15.Execute();
  Zoom15.Execute();
  EXPECT_TRUE(Zoom15.Checked());
  EXPECT_FALSE(Zoom3.Checked());
  EXPECT_FALSE(Zoom9.Checked());
}

TEST_F(ActionGroupTest, CheckingFromCodeUnchecksTheGroupAndRunsNoHandler) {
  int runs = 0;
  Zoom3.OnExecute = Zoom9.OnExecute = [&runs](TAction&) { ++runs; };
  Zoom3.SetChecked(true);
  Zoom9.SetChecked(true);
  EXPECT_FALSE(Zoom3.Checked());
  EXPECT_TRUE(Zoom9.Checked());
  EXPECT_EQ(runs, 0);
  // Unchecking from code may leave a group with none checked.
  Zoom9.SetChecked(false);
  EXPECT_FALSE(Zoom3.Checked() || Zoom9.Checked() || Zoom15.Checked());
}

TEST(ActionTest, SelfCheckingActionHasToggledWhenItsHandlerRuns) {
  TActionList list;
  TActionArgs args;
  args.Name = "acStayOnTop";
  args.AutoCheck = true;
  std::vector<bool> seen;
  args.OnExecute = [&seen](TAction& action) { seen.push_back(action.Checked()); };
  TAction& action = list.Add(args);
  action.Execute();
  action.Execute();
  // The handler sees the new state: true on the first run, false on the second.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  action.SetChecked(true);
  EXPECT_EQ(seen.size(), 2u) << "checked from code runs no handler";
}

TEST(ActionTest, DisabledActionDoesNotRunAndUpdateHandlerDecides) {
  TActionList list;
  bool enable = false;
  int runs = 0;
  TActionArgs args;
  args.Name = "acCopy";
  args.ShortCut = KeyToShortCut('C', ssCtrl);
  args.OnUpdate = [&enable](TAction& action) { action.SetEnabled(enable); };
  args.OnExecute = [&runs](TAction&) { ++runs; };
  TAction& action = list.Add(args);
  EXPECT_FALSE(action.Execute());
  EXPECT_FALSE(list.ExecuteShortCut(KeyToShortCut('C', ssCtrl)));
  enable = true;
  // Nothing has called UpdateActions since enable changed, so the shortcut itself has to consult
  // OnUpdate before deciding whether the action may run.
  EXPECT_TRUE(list.ExecuteShortCut(KeyToShortCut('C', ssCtrl)));
  EXPECT_FALSE(list.ExecuteShortCut(KeyToShortCut('C', 0))) << "another shortcut";
  EXPECT_EQ(runs, 1);
  list.UpdateActions();
  EXPECT_TRUE(action.Enabled());
}

TEST(ActionTest, CaptionIsTranslatedWhenShownUnlessItStaysEnglish) {
  SetTranslateFunc(
      [](const std::string& english) { return english == "Open" ? std::string("Öffnen") : english; });
  TActionList list;
  TActionArgs open;
  open.Caption = "Open";
  TActionArgs language;
  language.Caption = "Open";
  language.Translated = false;
  EXPECT_EQ(list.Add(open).DisplayCaption(), "Öffnen");
  EXPECT_EQ(list.Add(language).DisplayCaption(), "Open");
  SetTranslateFunc(nullptr);
  // The same action shows English again once the function is gone, so the translation is looked up
  // on reading and not stored.
  EXPECT_EQ(list.Actions()[0]->DisplayCaption(), "Open");
}
