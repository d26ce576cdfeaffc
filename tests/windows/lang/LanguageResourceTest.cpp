// The catalogue compiled into the executable: found, parsed and usable in any language.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "lang/Language.h"
#include "lang/LanguageModule.h"

namespace {

// Checks the global Lang object that InitLanguageModule creates from the built-in catalogue and
// DoneLanguageModule releases. Each test starts with a newly loaded catalogue, and tests that use
// Lang first assert that it is not null, so a failed load ends them before the pointer is used.
class LanguageResource : public ::testing::Test {
 protected:
  void SetUp() override { InitLanguageModule(); }
  void TearDown() override { DoneLanguageModule(); }
};

TEST_F(LanguageResource, ModuleLoadsAllTwentyLanguages) {
  ASSERT_NE(Lang, nullptr);
  // Loading selects no language; that takes a call to SetLanguage.
  EXPECT_EQ(Lang->FLanguageName, "");
  std::vector<std::string> names;
  Lang->GetLanguageNames(names);
  ASSERT_EQ(names.size(), 20u);
  EXPECT_EQ(names.front(), "Chinese (Simplified)");
  EXPECT_EQ(names.back(), "Swedish");
}

// English is looked up like the other languages, so "Current Color" becomes "Selected Colour". The
// Greek case starts from a German text, which shows that the source text need not be English.
TEST_F(LanguageResource, TranslateGivesTheCatalogueTexts) {
  ASSERT_NE(Lang, nullptr);
  const struct {
    const char* language;
    const char* text;
    const char* expected;
  } cases[] = {
      {"English", "Current Color", "Selected Colour"},
      {"German", "Save As...", "Speichern unter..."},
      {"German", "Copy to Clipboard", "In die Zwischenablage kopieren"},
      {"Russian", "Options", "Параметры"},
      {"Japanese", "Hotkeys", "ホットキー"},
      {"Chinese (Traditional)", "Cancel", "取消"},
      {"Greek", "Speichern unter...", "Αποθήκευση ως..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + ": " + c.text);
    Lang->SetLanguage(c.language);
    EXPECT_EQ(Lang->FLanguageName, c.language);
    EXPECT_EQ(Lang->Translate(c.text), c.expected);
  }
}

TEST_F(LanguageResource, UnknownLanguageRaises) {
  ASSERT_NE(Lang, nullptr);
  Lang->SetLanguage("German");
  EXPECT_THROW(Lang->SetLanguage("Deutsch"), std::runtime_error);
  // The failed call keeps the earlier choice.
  EXPECT_EQ(Lang->FLanguageName, "German");
}

TEST_F(LanguageResource, DoneReleasesTheCatalogue) {
  DoneLanguageModule();
  EXPECT_EQ(Lang, nullptr);
  DoneLanguageModule();  // a second release is harmless
  // Loading works again after a release, and TearDown then has a catalogue to release.
  InitLanguageModule();
  EXPECT_NE(Lang, nullptr);
}

}  // namespace
