// The About window's text: product name, version line and home-page line, translated.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lang/Language.h"
#include "tools/model/AboutText.h"

namespace {

// Checks how the product name, the version and two translated headings become the About text,
// first with the real catalogue and then with a two-language one written in the test.
// ReadCatalogue hands over the catalogue's bytes unchanged.
std::string ReadCatalogue() {
  std::ifstream file(TINTWELL_CATALOGUE, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(AboutTextTest, EnglishLinesFromTheCatalogue) {
  TLanguage lang(ReadCatalogue());
  lang.SetLanguage("English");
  EXPECT_EQ(AboutTextLines("Tintwell", "1.2.3", lang),
            (std::vector<std::string>{"Tintwell", "Version: 1.2.3", "Home page: "}));
  // The composed text is the same lines joined by CR LF, with none after the last.
  EXPECT_EQ(ComposeAboutText("Tintwell", "1.2.3", lang), "Tintwell\r\nVersion: 1.2.3\r\nHome page: ");
}

TEST(AboutTextTest, HeadingsFollowTheCurrentLanguage) {
  TLanguage lang(
      "[English]\nVersion = Version\nHome Page = Home page\n"
      "[Testish]\nVersion = Fassung\nHome Page = Startseite\n");
  lang.SetLanguage("Testish");
  // An empty version still leaves its heading, colon and space.
  EXPECT_EQ(AboutTextLines("Tintwell", "", lang),
            (std::vector<std::string>{"Tintwell", "Fassung: ", "Startseite: "}));
}

}  // namespace
