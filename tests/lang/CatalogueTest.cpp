// The shipped catalogue (the same file that is compiled into the program): its exact
// layout, its keys in every language, and that no translation can turn into another key.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/ShippedData.h"
#include "LanguageTestSupport.h"
#include "lang/Language.h"

namespace {

// Compares two independent readings of the shipped catalogue. ReadStrictly walks the bytes against
// kSections and kEnglish and notes each deviation, while TLanguage parses the same bytes for
// itself. The tests then check the noted problems, the parser's texts, the placeholder of the
// hotkey message, translation between all pairs of languages and the list of names. The order of
// both tables is part of the check: a section or key that moves in the catalogue has to move here
// too.
const std::array<const char*, 20> kSections = {"English",
                                               "Chinese (Simplified)",
                                               "Chinese (Traditional)",
                                               "Czech",
                                               "Danish",
                                               "Dutch",
                                               "Finnish",
                                               "French",
                                               "German",
                                               "Greek",
                                               "Hungarian",
                                               "Italian",
                                               "Japanese",
                                               "Korean",
                                               "Norwegian",
                                               "Polish",
                                               "Portuguese",
                                               "Russian",
                                               "Spanish",
                                               "Swedish"};

// This is the key, ending in "Options menu item."; its English text in kEnglish ends in "Options
// menu." instead. The placeholder test uses the constant to find the message in every section.
constexpr const char* kHotkeyMessage =
    "The hotkey %s is already assigned to another application. Please specify a different "
    "hotkey using the Options menu item.";

// Every key in catalogue order with its "English" text.
const std::vector<std::pair<std::string, std::string>> kEnglish = {
    {"Options", "Options"},
    {"Zoom", "Zoom"},
    {"Disable", "Disable"},
    {"Auto Copy", "Auto Copy"},
    {"Stay on Top", "Stay on Top"},
    {"Hotkeys", "Hotkeys"},
    {"Colour Wheels", "Colour Wheels"},
    {"Colour List", "Colour List"},
    {"Open", "Open"},
    {"Save As", "Save As"},
    {"Clear All", "Clear All"},
    {"Help", "Help"},
    {"Online Help", "Online Help"},
    {"About", "About"},
    {"Copy Value", "Copy Value"},
    {"Copy current colour value to clipboard", "Copy current colour value to clipboard"},
    {"Copy to Clipboard", "Copy to Clipboard"},
    {"Delete Colour", "Delete Colour"},
    {"Comment Colour", "Comment Colour"},
    {"Show CSS Code", "Show CSS Code"},
    {"Colour Sample Area", "Colour Sample Area"},
    {"1 Pixel (Precise)", "1 Pixel (Precise)"},
    {"3 by 3 Average", "3 by 3 Average"},
    {"5 by 5 Average", "5 by 5 Average"},
    {"7 by 7 Average", "7 by 7 Average"},
    {"Number of Colours", "Number of Colours"},
    {"Tools", "Tools"},
    {"Text", "Text"},
    {"Select a new hotkey combination by pressing the keys.",
     "Select a new hotkey combination by pressing the keys."},
    {"OK", "OK"},
    {"Cancel", "Cancel"},
    {"Background", "Background"},
    {"Current Color", "Selected Colour"},
    {"Triad", "Triad"},
    {"Complement", "Complementary"},
    {"Version", "Version"},
    {"Home Page", "Home page"},
    {"RGB Color Wheel", "RGB Colour Wheel"},
    {"RYB Color Wheel", "RYB Colour Wheel"},
    {"Colour wheel cannot be created for black, white and neutral greys (they do not contain "
     "colour), or if there is no colour picked by the user.",
     "Colour wheel cannot be created for black, white and neutral greys (they do not contain "
     "colour), or if there is no colour picked by the user."},
    {kHotkeyMessage,
     "The hotkey %s is already assigned to another application. Please specify a different "
     "hotkey using the Options menu."},
    {"Colour capture", "Colour capture"},
    {"Screen freeze", "Screen freeze"},
    {"Lowercase Code", "Lowercase Code"},
    {"Point lock", "Point lock"},
    {"Auto Save", "Auto Save"},
    {"Separator", "Separator"},
    {"Comma", "Comma"},
    {"Semicolon", "Semicolon"},
    {"Space", "Space"},
    {"Discover more apps on our partner's website", "Discover more apps on our partner's website"},
    {"Mouse click colour capture", "Mouse click colour capture"},
};

// Binary mode keeps CR LF as it stands in the file; text mode on Windows would turn it into LF,
// and ReadStrictly would report every line end. A file that cannot be opened gives an empty
// string, which then shows up as a missing byte-order mark.
std::string ReadCatalogue() {
  std::ifstream file(TINTWELL_CATALOGUE, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

using TSectionTexts = std::map<std::string, std::string>;  // key -> text

// A key whose line did not match is absent from its section, and without a byte-order mark `texts`
// stays empty. The tests look keys up with at(), which throws for an absent key, so after a layout
// problem other tests can fail as well; read the result of LayoutIsExact first.
struct TStrictRead {
  std::map<std::string, TSectionTexts> texts;
  std::vector<std::string> problems;
};

// Reads the file by its exact layout, independently of the parser under test: the texts
// of each section and every deviation from the layout.
TStrictRead ReadStrictly(const std::string& bytes) {
  TStrictRead read;
  const auto problem = [&](std::string text) { read.problems.push_back(std::move(text)); };
  // rfind with position 0 can match only at the start, so it tests for a prefix without searching
  // the whole file. Reading stops here because the split into lines below starts right after the
  // three bytes of the mark.
  if (bytes.rfind("\xEF\xBB\xBF", 0) != 0) {
    problem("no byte-order mark");
    return read;
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Each line end is judged by its neighbour: CR needs LF after it, LF needs CR before it. In
    // "a\r\r\n" only the first CR is reported. The test for the last byte comes first, so the look
    // ahead stays inside the string.
    const bool crWithoutLf = bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
    const bool lfWithoutCr = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
    if (crWithoutLf || lfWithoutCr) problem("bare line end at byte " + std::to_string(i));
  }
  if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
    problem("last line not ended by CR LF");

  std::vector<std::string> lines;
  // Starts behind the mark and steps over each CR LF: "[English]" covers bytes 3 to 11, its CR is
  // at 12 and the next line starts at 14. A final CR LF adds no empty line, and a last line
  // without one is still collected.
  for (std::size_t start = 3; start < bytes.size();) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }

  std::size_t at = 0;
  // Every call uses up one line. Past the end it gives "<end>", which equals no expected line, so
  // a file that is too short yields problems instead of a read out of range.
  const auto next = [&]() -> std::string { return at < lines.size() ? lines[at++] : "<end>"; };
  for (std::size_t s = 0; s < kSections.size(); ++s) {
    const std::string name = kSections[s];
    // The line is used up even when it is not the expected one. One missing or additional line
    // therefore shifts all that follow and causes a chain of problems, of which the first marks
    // the place to look.
    if (const std::string line = next(); line != "[" + name + "]")
      problem("expected section [" + name + "], line \"" + line + "\"");
    TSectionTexts& section = read.texts[name];
    for (const auto& [key, english] : kEnglish) {
      const std::string line = next();
      const std::string prefix = key + " = ";
      if (line.rfind(prefix, 0) != 0) {
        problem(name + ": expected key \"" + key + "\", line \"" + line + "\"");
        continue;
      }
      const std::string text = line.substr(prefix.size());
      if (text.empty()) problem(name + ": empty text for \"" + key + "\"");
      // Bytes of UTF-8 characters lie above 127 and would be negative where char is signed.
      // Without the cast, a text starting with 補 (first byte 0xE8) would count as starting with a
      // space.
      if (!text.empty() &&
          (static_cast<unsigned char>(text.front()) <= 32 || static_cast<unsigned char>(text.back()) <= 32))
        problem(name + ": spaces around the text of \"" + key + "\"");
      // Only English has its texts pinned word for word. In the other languages a text just has to
      // be present, filled and free of outer spaces.
      if (name == "English" && text != english)
        problem("English text of \"" + key + "\" is \"" + text + "\"");
      section[key] = text;
    }
    // One empty line separates sections and none follows the last: 20 sections of 1 header and 52
    // keys plus 19 empty lines make 1079 lines. Anything beyond that leaves `at` short of the end
    // and is reported below.
    if (s + 1 < kSections.size())
      if (const std::string line = next(); !line.empty())
        problem("no empty line after section " + name + ", line \"" + line + "\"");
  }
  if (at != lines.size()) problem("lines after the last section");
  return read;
}

// The bytes and the strict reading are made once for the suite and only read by the tests. FLang
// is built anew for each test, because googletest creates a fixture object per test, so a language
// set in one test does not carry over into the next.
class ShippedCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The bytes must exist before ReadStrictly runs and before the first fixture object
    // initialises FLang from them.
    FBytes = new std::string(ReadCatalogue());
    FRead = new TStrictRead(ReadStrictly(*FBytes));
  }
  static void TearDownTestSuite() {
    delete FRead;
    delete FBytes;
  }
  static const std::map<std::string, TSectionTexts>& Texts() { return FRead->texts; }

  static std::string* FBytes;
  static TStrictRead* FRead;
  TLanguage FLang{*FBytes};
};
std::string* ShippedCatalogue::FBytes = nullptr;
TStrictRead* ShippedCatalogue::FRead = nullptr;

TEST_F(ShippedCatalogue, LayoutIsExact) {
  // Each deviation becomes a failure of its own that does not end the test, so one run shows them
  // all.
  for (const std::string& problem : FRead->problems) ADD_FAILURE() << problem;
  EXPECT_EQ(Texts().size(), kSections.size());
}

TEST_F(ShippedCatalogue, ParserReadsEveryText) {
  for (const auto& [name, section] : Texts()) {
    FLang.SetLanguage(name);
    for (const auto& [key, text] : section) EXPECT_EQ(FLang.Translate(key), text) << name;
  }
}

TEST_F(ShippedCatalogue, HotkeyMessageKeepsOnePlaceholder) {
  for (const auto& [name, section] : Texts()) {
    const std::string& text = section.at(kHotkeyMessage);
    const std::size_t percent = text.find('%');
    // Has to end the test when there is no '%', since compare throws for a position past the end.
    // The two checks below together allow exactly one '%', and it must begin "%s".
    ASSERT_NE(percent, std::string::npos) << name;
    EXPECT_EQ(text.compare(percent, 2, "%s"), 0) << name;
    EXPECT_EQ(std::count(text.begin(), text.end(), '%'), 1) << name << ": " << text;
  }
}

// Any text of any language, passed through Translate, gives the current language's
// text of its own key. "Help" and "Online Help" may share a text in one language.
TEST_F(ShippedCatalogue, EveryTranslationMapsBackToItsOwnKey) {
  for (const auto& [from, fromTexts] : Texts()) {
    // Judged in the source language: if both keys have the same text there, nothing tells which
    // key it came from, so the target's text of either one is accepted. Any other pair of keys
    // sharing a text in one language fails, because the text can lead back to only one of them.
    const bool helpShared = fromTexts.at("Help") == fromTexts.at("Online Help");
    for (const auto& [key, text] : fromTexts) {
      const bool helpKey = key == "Help" || key == "Online Help";
      // With 20 languages and 52 keys this makes 20 * 52 * 20 = 20800 translations, including
      // those from a language into itself.
      for (const auto& [to, toTexts] : Texts()) {
        FLang.SetLanguage(to);
        const std::string got = FLang.Translate(text);
        const bool ok =
            got == toTexts.at(key) ||
            (helpShared && helpKey && (got == toTexts.at("Help") || got == toTexts.at("Online Help")));
        if (!ok)
          ADD_FAILURE() << from << " \"" << text << "\" (key \"" << key << "\") in " << to << " gives \""
                        << got << "\", expected \"" << toTexts.at(key) << "\"";
      }
    }
  }
}

TEST_F(ShippedCatalogue, LanguageNamesAreSortedIgnoringCase) {
  std::vector<std::string> names;
  FLang.GetLanguageNames(names);
  EXPECT_EQ(names, kSortedLanguageNames);
}

TEST_F(ShippedCatalogue, TranslateOnTheShippedTexts) {
  // A text is first led back to its key and then looked up in the current language:
  // "Complementary" is the English text of "Complement", whose Japanese text is 補色. Three dots at
  // the end are set aside for the lookup and put back afterwards.
  const TTranslateCase cases[] = {
      {"English display value", "English", "Current Color", "Selected Colour"},
      {"display value maps back first", "English", "Selected Colour", "Selected Colour"},
      {"caption with dots", "German", "Save As...", "Speichern unter..."},
      {"German text stays German", "German", "Farbliste", "Farbliste"},
      {"German text with dots into French", "French", "Speichern unter...", "Enregistrer sous..."},
      {"English display value into Japanese", "Japanese", "Complementary", "補色"},
      {"dots alone", "Swedish", "...", "..."},
      {"empty text", "Swedish", "", ""},
      {"text in no section", "Greek", "Language...", "Language..."},
  };
  ExpectTranslations(FLang, cases);
}

}  // namespace
