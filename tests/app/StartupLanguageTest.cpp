// The start-up language: the locale's language name, and which language becomes current
// with or without a usable stored name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/model/StartupLanguage.h"
#include "lang/Language.h"

namespace {

// Checks the function that maps a Windows locale id to a language name, and the one that sets a
// start-up language on a catalogue object. The mapping is first tried on single ids and then swept
// over a 16-bit range against the catalogue file named by the TINTWELL_CATALOGUE macro. The
// start-up choice runs on a small two-section catalogue in memory, so its rows do not depend on
// that file.
TEST(GetDefaultLanguageNameTest, LocaleIdsGiveTheirNames) {
  const struct {
    const char* name;
    // The low ten bits are the primary language, the next six the sub-language: 0x0C07 is language
    // 0x07 with sub-language 3.
    std::uint32_t localeId;
    const char* expected;
  } cases[] = {
      {"English (United States)", 0x0409, "English"},
      {"no locale reported", 0x0000, "English"},
      {"German (Germany)", 0x0407, "German"},
      {"German (Austria)", 0x0C07, "German"},
      {"German with a sort order", 0x00010407, "German"},
      {"Chinese (Taiwan), sub-language 1", 0x0404, "Chinese (Traditional)"},
      {"Chinese (PRC), sub-language 2", 0x0804, "Chinese (Simplified)"},
      {"Chinese (Hong Kong), sub-language 3", 0x0C04, "Chinese (Simplified)"},
      {"Chinese, neutral", 0x0004, "Chinese (Simplified)"},
      {"Norwegian Bokmal", 0x0414, "Norwegian"},
      {"Norwegian Nynorsk", 0x0814, "Norwegian"},
      {"Portuguese (Brazil)", 0x0416, "Portuguese"},
      {"Spanish (Mexico)", 0x080A, "Spanish"},
      {"Dutch", 0x0413, "Dutch"},
      {"Swedish", 0x041D, "Swedish"},
      {"Turkish", 0x041F, "Turkish"},
      {"Croatian", 0x041A, "Croatian"},
      {"Serbian (Latin) shares Croatian's id", 0x081A, "Croatian"},
      {"Ukrainian", 0x0422, "Ukrainian"},
      {"Slovenian", 0x0424, "Slovenian"},
      {"Afrikaans", 0x0436, "Afrikaans"},
      {"Hebrew has no name", 0x040D, "English"},
      {"Estonian has no name", 0x0425, "English"},
      {"Hindi has no name", 0x0439, "English"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetDefaultLanguageName(c.localeId), c.expected);
  }
}

// Every name the table gives is a section of the shipped catalogue or one of the eleven it
// lacks, and every section is reached by some locale.
TEST(GetDefaultLanguageNameTest, NamesMatchTheShippedCatalogue) {
  // Binary mode keeps the line ends and the byte order mark as they are stored.
  std::ifstream file(TINTWELL_CATALOGUE, std::ios::binary);
  // Stop here when the file can't be opened; an empty text would fail the sweep with misleading
  // messages.
  ASSERT_TRUE(file);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const TLanguage lang(text);
  std::vector<std::string> sections;
  lang.GetLanguageNames(sections);
  const std::set<std::string> catalogue(sections.begin(), sections.end());
  // These names are allowed, not required: the last loop asks only for the catalogue's own
  // sections to be reached.
  const std::set<std::string> absent = {"Arabic", "Bulgarian", "Catalan",   "Romanian",  "Croatian", "Slovak",
                                        "Thai",   "Turkish",   "Ukrainian", "Slovenian", "Afrikaans"};

  std::set<std::string> reached;
  // Covers each pairing of primary language and sub-language; sort-order bits lie above this
  // range.
  for (std::uint32_t id = 0; id < 0x10000; ++id) {
    const std::string name = GetDefaultLanguageName(id);
    if (!catalogue.count(name)) {
      EXPECT_TRUE(absent.count(name)) << name << " for " << id;
    }
    reached.insert(name);
  }
  for (const std::string& section : catalogue) EXPECT_TRUE(reached.count(section)) << section;
}

TEST(SetStartupLanguageTest, StoredNameOrLocaleFallback) {
  // The literal is split after \x96 because a hex escape takes in every hex digit that follows,
  // and the next letters are "ff".
  constexpr std::string_view kCatalogue =
      "\xEF\xBB\xBF[English]\r\nOpen = Open\r\n\r\n[German]\r\nOpen = \xC3\x96"
      "ffnen\r\n";
  const struct {
    const char* name;
    const char* stored;
    std::uint32_t localeId;
    const char* language;
    // Expected return value: true where the stored name matches no section exactly, even if the
    // locale then finds one.
    bool choiceOpens;
  } cases[] = {
      {"stored name is set", "German", 0x0409, "German", false},
      {"stored English on a German system", "English", 0x0407, "English", false},
      {"first run on an English system", "NoSuchLanguage", 0x0409, "English", true},
      {"first run on a German system", "NoSuchLanguage", 0x0407, "German", true},
      {"first run on a Turkish system", "NoSuchLanguage", 0x041F, "English", true},
      {"empty stored name", "", 0x0407, "German", true},
      {"stored name in other letter case", "german", 0x0409, "English", true},
      {"no locale reported", "NoSuchLanguage", 0, "English", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh object for each row, so the language set by one row can't carry over into the next.
    TLanguage lang(kCatalogue);
    EXPECT_EQ(SetStartupLanguage(lang, c.stored, c.localeId), c.choiceOpens);
    EXPECT_EQ(lang.FLanguageName, c.language);
  }
}

}  // namespace
