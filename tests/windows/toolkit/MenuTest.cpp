/*
 * Checks that native menus show the state of their actions and that choosing an item runs its
 * action. A menu is built from a flat list of rows, whose first number is the nesting level: a row
 * belongs to the nearest earlier row one level up. The fixture supplies a form, three actions and
 * a translation function that can be switched to German. The tests change actions or language,
 * call Recaption, and read the result back from Windows; a choice travels as WM_COMMAND to the
 * form.
 */
#include <gtest/gtest.h>

#include <string>

#include "ToolkitTestSupport.h"
#include "toolkit/ActionList.h"
#include "toolkit/Menu.h"
#include "toolkit/WinString.h"

namespace {
struct TShownItem {
  std::string Text;
  bool Checked, Radio, Enabled;
};

// Reads one item back from Windows by its position, which is what TRUE selects in place of a
// command id. The text is copied only because the buffer and its length are given in info.
TShownItem Shown(HMENU menu, int position) {
  wchar_t text[128]{};
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
  info.dwTypeData = text;
  info.cch = 128;
  GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
  return {Narrow(text), (info.fState & MFS_CHECKED) != 0, (info.fType & MFT_RADIOCHECK) != 0,
          (info.fState & MFS_DISABLED) == 0};
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application().Initialize();
    // The function captures the fixture, so TearDown has to remove it before the fixture is gone.
    // Only "Zoom" has a translation; other texts come back unchanged.
    SetTranslateFunc([this](const std::string& english) {
      return German && english == "Zoom" ? "Vergrößerung" : english;
    });
  }
  void TearDown() override { SetTranslateFunc(nullptr); }

  TAction& Add(std::string name, std::string caption, int group = 0, TShortCut shortCut = 0) {
    TActionArgs args;
    args.Name = std::move(name);
    args.Caption = std::move(caption);
    // A group above 0 makes the action check itself and share the group's single check mark; 0
    // gives a plain command.
    args.AutoCheck = group > 0;
    args.GroupIndex = group;
    args.ShortCut = shortCut;
    return Actions.Add(args);
  }

  bool German = false;
  TForm96 Form;
  // Members are initialised in the order of declaration: the list needs the form, and the actions
  // below call Add, which needs the list.
  TActionList Actions{&Form};
  TAction& Zoom3 = Add("acZoom3x", "3x", 1);
  TAction& Zoom9 = Add("acZoom9x", "9x", 1);
  TAction& Copy = Add("acCopy", "Copy to Clipboard", 0, KeyToShortCut('C', ssCtrl));
};
}  // namespace

TEST_F(MenuTest, ItemsShowTheirActionsCaptionCheckRadioEnabledAndShortcut) {
  // Under Options the level 1 rows take positions 0 (Zoom), 1 (separator) and 2 (Copy); the level
  // 2 rows are positions 0 and 1 of the Zoom submenu.
  TMainMenu menu(&Form, {
                            {0, "mmiOptions", nullptr, "Options"},
                            {1, "mmiZoom", nullptr, "Zoom"},
                            {2, "", &Zoom3},
                            {2, "", &Zoom9},
                            {1, "", nullptr, "-"},
                            {1, "", &Copy},
                        });
  Zoom9.SetChecked(true);
  Copy.SetEnabled(false);
  menu.Recaption();
  HMENU options = GetSubMenu(menu.Handle(), 0);
  HMENU zoom = GetSubMenu(options, 0);
  EXPECT_EQ(Shown(menu.Handle(), 0).Text, "Options");
  TShownItem zoom9 = Shown(zoom, 1);
  EXPECT_EQ(zoom9.Text, "9x");
  EXPECT_TRUE(zoom9.Checked && zoom9.Radio);
  EXPECT_FALSE(Shown(zoom, 0).Checked);
  TShownItem copy = Shown(options, 2);
  // The tab character makes Windows put the shortcut in a column of its own.
  EXPECT_EQ(copy.Text, "Copy to Clipboard\tCtrl+C");
  EXPECT_FALSE(copy.Enabled);
  EXPECT_FALSE(copy.Radio);
  EXPECT_EQ(GetMenu(Form.Handle()), menu.Handle());
}

TEST_F(MenuTest, CaptionsFollowALanguageChangeAtOnceOnRecaption) {
  TMainMenu menu(&Form,
                 {{0, "mmiOptions", nullptr, "Options"}, {1, "mmiZoom", nullptr, "Zoom"}, {2, "", &Zoom3}});
  HMENU options = GetSubMenu(menu.Handle(), 0);
  EXPECT_EQ(Shown(options, 0).Text, "Zoom");
  German = true;
  menu.Recaption();
  EXPECT_EQ(Shown(options, 0).Text, "Vergrößerung");
}

TEST_F(MenuTest, ChoosingAnItemRunsItsActionThroughTheForm) {
  TMainMenu menu(&Form, {{0, "mmiOptions", nullptr, "Options"}, {1, "", &Zoom3}, {1, "", &Zoom9}});
  Zoom3.SetChecked(true);
  // The id is taken from the item, as it is given out by the menu. A high word and an lParam of 0
  // are how Windows reports a menu choice. Both actions are in group 1, so checking 9x unchecks
  // 3x.
  UINT id = menu.Items()[0]->Items()[1]->Command();
  SendMessageW(Form.Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
  EXPECT_TRUE(Zoom9.Checked());
  EXPECT_FALSE(Zoom3.Checked());
}

TEST_F(MenuTest, PopupRowsNeedAParentRow) {
  // The only row is at level 1 with no level 0 row before it, so it has nothing to hang under.
  EXPECT_THROW(TPopupMenu(&Form, {{1, "pmiCopy", &Copy}}), std::logic_error);
}
