// Catalogue parsing, lookup and language choice on small hand-written catalogues.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LanguageTestSupport.h"
#include "lang/Language.h"

namespace {

// Builds TLanguage objects from short catalogues and checks what the constructor accepts, what
// Translate returns and which names SetLanguage takes. Parsing happens in the constructor, so
// duplicates raise there, and ErrorOf turns the error into a string that can be compared. A new
// object has no current language, so the parsing and translation tables choose one before each
// lookup.
constexpr const char* kDuplicates = "Duplicates not allowed in dictionary";

// The message of the runtime_error that `action` raises, or "" when it raises none.
template <typename F>
std::string ErrorOf(F&& action) {
  // An exception of another type is not caught here and fails the calling test.
  try {
    action();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

// Translate gives an unknown text back unchanged. A case with equal `text` and `expected`, such as
// "k" giving "k", therefore shows that the pair was not stored.
struct TParseCase {
  const char* name;
  std::string catalogue;
  const char* language;
  const char* text;
  const char* expected;
};

TEST(LanguageParse, LinesBecomeSectionsAndPairs) {
  // A pair is split at its first equals sign, so "k = a = b" gives the key "k" with "a = b", and
  // both sides are trimmed. A section name is the raw line without its first and last character,
  // which is why "[A] " with a space at the end is named "A]".
  const TParseCase cases[] = {
      {"value keeps further equals signs", "[A]\r\nk = a = b\r\n", "A", "k", "a = b"},
      {"pair without spaces", "[A]\r\nk=v\r\n", "A", "k", "v"},
      {"key and value lose spaces and control characters", "[A]\r\n \tk\x01 =\t v \x1f\r\n", "A", "k", "v"},
      {"inner spaces stay", "[A]\r\nSave As = Enregistrer  sous\r\n", "A", "Save As", "Enregistrer  sous"},
      {"line without equals gives the empty key", "[A]\r\n  plain text \r\n", "A", "", "plain text"},
      {"empty value", "[A]\r\nk =\r\n", "A", "k", ""},
      {"comment line is skipped", "[A]\r\n;k = v\r\n", "A", "k", "k"},
      {"semicolon after a space is a key", "[A]\r\n ;k = v\r\n", "A", ";k", "v"},
      {"pair goes into the section opened last", "[A]\r\nk = a\r\n[B]\r\nk = b\r\n", "B", "k", "b"},
      {"pair before the first section is skipped", "k = x\r\n[A]\r\nj = y\r\n", "A", "k", "k"},
      {"byte-order mark is skipped", "\xEF\xBB\xBF[A]\r\nk = v\r\n", "A", "k", "v"},
      {"LF line ends", "[A]\nk = v\nj = w\n", "A", "j", "w"},
      {"CR line ends", "[A]\rk = v\rj = w", "A", "j", "w"},
      {"keys match case exactly", "[A]\r\nOpen = Ouvrir\r\n", "A", "open", "open"},
      {"section with a space after its bracket", "[A] \r\nk = v\r\n", "A]", "k", "v"},
      {"names differing in case are distinct", "[A]\r\nk = 1\r\n[a]\r\nk = 2\r\n", "a", "k", "2"},
  };
  for (const TParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    TLanguage lang(c.catalogue);
    lang.SetLanguage(c.language);
    EXPECT_EQ(lang.Translate(c.text), c.expected);
  }
}

TEST(LanguageParse, DuplicatesRaise) {
  const struct {
    const char* name;
    std::string catalogue;
  } cases[] = {
      {"section twice", "[A]\r\nk = 1\r\n[B]\r\n[A]\r\n"},
      {"key twice", "[A]\r\nk = 1\r\nk = 2\r\n"},
      {"key twice after trimming", "[A]\r\nk = 1\r\n\tk  =2\r\n"},
      {"two empty lines in one section", "[A]\r\nk = 1\r\n\r\n\r\n"},
      {"empty line and plain text in one section", "[A]\r\n\r\nplain\r\n"},
      {"two bare brackets", "[\r\n[\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf([&] { TLanguage lang(c.catalogue); }), kDuplicates);
  }
}

TEST(LanguageParse, SameKeyInOtherSectionsAndOneEmptyLineEachAreAllowed) {
  // Keys have to be unique only within their section, and that goes for the empty key of a blank
  // line too.
  EXPECT_EQ(ErrorOf([] { TLanguage lang("[A]\r\nk = 1\r\n\r\n[B]\r\nk = 2\r\n\r\n"); }), "");
}

// Two languages sharing keys, enough to follow texts from one language into another.
class LanguageFixture : public ::testing::Test {
 protected:
  // The literal is broken after \x96 because a hex escape takes in all hex digits that follow, and
  // the "ff" of "ffnen" would become part of it.
  TLanguage FLang{
      "\xEF\xBB\xBF[English]\r\n"
      "Save As = Save As\r\n"
      "Current Color = Selected Colour\r\n"
      "Open = Open\r\n"
      "\r\n"
      "[German]\r\n"
      "Save As = Speichern unter\r\n"
      "Current Color = Ausgew\xC3\xA4hlte Farbe\r\n"
      "Open = \xC3\x96"
      "ffnen\r\n"};
};

TEST_F(LanguageFixture, TranslateFollowsTheCurrentLanguage) {
  // Dots are set aside only as a run of three at the very end. "Save As...." leaves "Save As.",
  // which is no key, and "Save As... " ends in a space, so both come back whole.
  const TTranslateCase cases[] = {
      {"English display value", "English", "Current Color", "Selected Colour"},
      {"display value maps back to its key", "English", "Selected Colour", "Selected Colour"},
      {"German text of a key", "German", "Current Color", "Ausgew\xC3\xA4hlte Farbe"},
      {"German text stays German", "German", "Ausgew\xC3\xA4hlte Farbe", "Ausgew\xC3\xA4hlte Farbe"},
      {"English display value into German", "German", "Selected Colour", "Ausgew\xC3\xA4hlte Farbe"},
      {"German text back into English", "English",
       "\xC3\x96"
       "ffnen",
       "Open"},
      {"trailing dots are kept", "German", "Save As...", "Speichern unter..."},
      {"translated text with dots", "English", "Speichern unter...", "Save As..."},
      {"dots alone", "German", "...", "..."},
      {"empty text", "German", "", ""},
      {"unknown text", "German", "Delete Colour", "Delete Colour"},
      {"unknown text keeps its dots", "German", "Delete Colour...", "Delete Colour..."},
      {"only a trailing run of three dots counts", "German", "Save As....", "Save As...."},
      {"dots inside are part of the text", "German", "Save As... ", "Save As... "},
      {"keys match case exactly", "German", "save as", "save as"},
  };
  ExpectTranslations(FLang, cases);
}

// With no language current, a text is not led back to its key either: the German "Speichern
// unter..." stays German although the catalogue knows it.
TEST_F(LanguageFixture, NoLanguageCurrentGivesTextUnchanged) {
  EXPECT_EQ(FLang.FLanguageName, "");
  EXPECT_EQ(FLang.Translate("Current Color"), "Current Color");
  EXPECT_EQ(FLang.Translate("Speichern unter..."), "Speichern unter...");
  // The empty name equals the (empty) current name: nothing happens, nothing raises.
  EXPECT_EQ(ErrorOf([&] { FLang.SetLanguage(""); }), "");
  EXPECT_EQ(FLang.FLanguageName, "");
  EXPECT_EQ(FLang.Translate("Open"), "Open");
}

TEST_F(LanguageFixture, SetLanguageRaisesForUnknownNamesAndKeepsTheCurrentOne) {
  FLang.SetLanguage("German");
  // The empty name was accepted while no language was current, because it equalled the current
  // name; here it is unknown like the others. A failed call must leave both the name and the
  // translations at German.
  const struct {
    const char* name;
    const char* language;
  } cases[] = {
      {"other letter case", "english"},
      {"trailing space", "German "},
      {"not in the catalogue", "Klingon"},
      {"empty name once a language is current", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf([&] { FLang.SetLanguage(c.language); }),
              std::string("No such language: ") + c.language);
    EXPECT_EQ(FLang.FLanguageName, "German");
    EXPECT_EQ(FLang.Translate("Open"),
              "\xC3\x96"
              "ffnen");
  }
  FLang.SetLanguage("German");  // the current name again: no error
  EXPECT_EQ(FLang.FLanguageName, "German");
}

TEST(LanguageNames, SortedIgnoringCaseIntoAClearedList) {
  TLanguage lang("[b]\r\n[Chinese (Traditional)]\r\n[A]\r\n[Chinese (Simplified)]\r\n[c]\r\n");
  // Filled beforehand to show that GetLanguageNames replaces the contents and does not append.
  std::vector<std::string> names{"left over"};
  lang.GetLanguageNames(names);
  // By plain character codes both Chinese names would come before "b". Ignoring case, "c" sorts
  // before them as the start of their first word.
  const std::vector<std::string> expected{"A", "b", "c", "Chinese (Simplified)", "Chinese (Traditional)"};
  EXPECT_EQ(names, expected);
}

}  // namespace
