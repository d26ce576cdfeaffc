// The language choice lists what it is given, preselects the current language and ends
// with OK only through its button.
#include <windows.h>

#include <string>
#include <vector>

#include "ToolsTestSupport.h"
#include "tools/SelectLanguageForm.h"

namespace {

using namespace ToolsTest;

using SelectLanguageFormTest = ToolWindowTest;

// Needs the catalogue that the fixture's SetUp loads.
std::vector<std::string> CatalogueNames() {
  std::vector<std::string> names;
  Lang->GetLanguageNames(names);
  return names;
}

std::vector<std::string> ListedNames(const TfmSelectLanguage& dialog) {
  std::vector<std::string> names;
  for (int i = 0; i < dialog.cmbLanguage->Count(); ++i) names.push_back(dialog.cmbLanguage->Item(i).Text);
  return names;
}

// What the combo box window itself shows at an index (not the toolkit's copy).
std::string WindowItemText(HWND combo, int index) {
  // CB_GETLBTEXT is given no buffer size, so an item must fit in 127 characters plus the
  // terminator. The zeroed buffer gives an empty string if the message fails.
  wchar_t text[128]{};
  SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  std::wstring wide(text);
  // Narrows character by character, which keeps only ASCII text such as "German" intact.
  return std::string(wide.begin(), wide.end());
}

TEST_F(SelectLanguageFormTest, ListsTheGivenNamesAndPreselectsTheCurrentOne) {
  Lang->SetLanguage("German");
  const std::vector<std::string> names = CatalogueNames();
  TfmSelectLanguage dialog;
  dialog.SetLanguages(names, Lang->FLanguageName);
  std::string shownCaption, shownButton, shownSelection;
  int shownIndex = -1;
  int windowCount = 0;
  // The window's own state is copied while the modal loop runs, and checked after ShowModal
  // returns.
  Application().QueueAsyncCall([&] {
    shownCaption = dialog.Caption();
    shownButton = dialog.btnOK->Text();
    HWND combo = dialog.cmbLanguage->Handle();
    windowCount = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    shownIndex = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected; there is no text to fetch
    // then.
    if (shownIndex >= 0) shownSelection = WindowItemText(combo, shownIndex);
    // Picks a language other than the preselected German, so the final result can only come from
    // this change.
    dialog.cmbLanguage->SetItemIndex(dialog.cmbLanguage->IndexOf("French"));
    dialog.btnOK->Click();
  });
  TModalGuard guard(dialog);
  EXPECT_EQ(dialog.ShowModal(), mrOK);
  // Vector equality also checks the order, so the list must keep the catalogue's sequence.
  EXPECT_EQ(ListedNames(dialog), names);
  // Fixed to the catalogue's size: adding or removing a language means changing this number.
  EXPECT_EQ(windowCount, 20);
  EXPECT_EQ(shownSelection, "German");
  EXPECT_EQ(shownCaption, "Language") << "stays English in every language";
  EXPECT_EQ(shownButton, "OK");
  EXPECT_EQ(dialog.SelectedLanguage(), "French");
}

TEST_F(SelectLanguageFormTest, ClosingTheWindowIsNoOK) {
  TfmSelectLanguage dialog;
  dialog.SetLanguages(CatalogueNames(), "English");
  Application().QueueAsyncCall([&] { PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0); });
  TModalGuard guard(dialog);
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  // A cancelled dialog still reports its selection, so only the modal result tells a caller
  // whether the user confirmed it.
  EXPECT_EQ(dialog.SelectedLanguage(), "English");
}

// A name missing from the list gives index -1 and an empty selection, not the first entry.
TEST_F(SelectLanguageFormTest, UnknownCurrentLanguageSelectsNothing) {
  TfmSelectLanguage dialog;
  dialog.SetLanguages({"English", "German"}, "Klingon");
  EXPECT_EQ(dialog.cmbLanguage->ItemIndex(), -1);
  EXPECT_EQ(dialog.SelectedLanguage(), "");
}

}  // namespace
