// Comparing texts without letter case: Unicode's simple case folding, all scripts.
#include <gtest/gtest.h>

#include "files/Comments.h"
#include "files/Utf.h"

namespace {

// Code points as UTF-8, so that the table below shows which characters it pairs.
std::string U8(std::initializer_list<char32_t> cps) {
  // Builds UTF-16 first and lets Utf16ToUtf8 make the bytes, so the table's texts depend on that
  // conversion as well.
  std::u16string units;
  for (const char32_t cp : cps) {
    if (cp >= 0x10000) {
      // Code points past 0xFFFF need a surrogate pair: 0x10400 leaves 0x400 after the subtraction,
      // whose upper bits give 0xD801 and whose lower ten bits give 0xDC00.
      units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(cp);
    }
  }
  return Utf16ToUtf8(units);
}

}  // namespace

TEST(CaseFoldingTest, PairsOfEveryScriptFoldAlikeAndOthersStayApart) {
  const struct {
    const char* Name;
    std::string A, B;
    bool Same;
  } cases[] = {
      {"ASCII", "Sky", "sKY", true},
      {"Latin-1", U8({0xC9, 0xDE}), U8({0xE9, 0xFE}), true},
      {"Latin Extended-A", U8({0x141, 0x178}), U8({0x142, 0xFF}), true},
      {"long s", U8({0x17F}), "S", true},
      {"basic Greek with final sigma", U8({0x39F, 0x394, 0x39F, 0x3A3}), U8({0x3BF, 0x3B4, 0x3BF, 0x3C2}),
       true},
      {"accented Greek capitals", U8({0x386, 0x388, 0x38C, 0x38E, 0x38F}),
       U8({0x3AC, 0x3AD, 0x3CC, 0x3CD, 0x3CE}), true},
      {"Greek with prosgegrammeni", U8({0x1F88}), U8({0x1F80}), true},
      {"Cyrillic", U8({0x401, 0x42F, 0x40E}), U8({0x451, 0x44F, 0x45E}), true},
      {"Cyrillic beyond the basic block", U8({0x460, 0x490, 0x4C1}), U8({0x461, 0x491, 0x4C2}), true},
      {"Armenian", U8({0x531, 0x556}), U8({0x561, 0x586}), true},
      {"Latin digraph, title and lower", U8({0x1C5}), U8({0x1C6}), true},
      {"Latin digraph, capital and title", U8({0x1C4}), U8({0x1C5}), true},
      {"full-width", U8({0xFF21, 0xFF3A}), U8({0xFF41, 0xFF5A}), true},
      {"Georgian", U8({0x10A0}), U8({0x2D00}), true},
      {"Cherokee folds to capitals", U8({0xAB70}), U8({0x13A0}), true},
      {"Kelvin sign", U8({0x212A}), "k", true},
      {"capital sharp s", U8({0x1E9E}), U8({0xDF}), true},
      {"Deseret, four bytes", U8({0x10400}), U8({0x10428}), true},
      {"Adlam, four bytes", U8({0x1E900}), U8({0x1E922}), true},
      {"dotted capital I is no i", U8({0x130}), "i", false},
      {"dotless i is no I", U8({0x131}), "I", false},
      {"sharp s is no ss", U8({0xDF}), "ss", false},
      {"accents count", U8({0xC9}), "e", false},
      {"digraph is not two letters", U8({0x1C6}), "dz", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Comparing the equality itself with Same lets one line check both the pairs that must match
    // and those that must not.
    EXPECT_EQ(Utf8CaseFold(c.A) == Utf8CaseFold(c.B), c.Same);
    TComments comments;
    // The same pair goes through TComments, created anew for each row so that earlier texts cannot
    // count. Both texts go to key 1: a pair that folds alike must leave one line, as "Sky" and
    // "sKY" do, and a differing pair two.
    comments.AddComment(1, c.A, false);
    comments.AddComment(1, c.B, false);
    EXPECT_EQ(comments.Lines(1).size(), c.Same ? 1u : 2u);
  }
}

TEST(CaseFoldingTest, FoldingIsStableAndKeepsNonLetters) {
  // Folding twice changes nothing more: a run of the table with a wrong step or distance
  // would send some letter to one that folds again.
  for (char32_t cp = 0; cp < 0x110000; ++cp) {
    // Jumps over the surrogates 0xD800 to 0xDFFF, which are not characters; 0xE000 is then checked
    // in this same pass.
    if (cp == 0xD800) cp = 0xE000;
    const auto folded = static_cast<unsigned>(SimpleCaseFold(cp));
    // ASSERT ends the test at the first bad code point instead of reporting perhaps thousands, and
    // the message names it in hex.
    ASSERT_EQ(static_cast<unsigned>(SimpleCaseFold(folded)), folded) << std::hex << static_cast<unsigned>(cp);
  }
  // Stability alone would also hold for a fold that sent everything to one character, so these
  // samples must map to themselves. U'a' and U+00E9 are lower case already; the others have no
  // case.
  for (const char32_t cp : {U'0', U' ', U';', U'a', U'\u00B0', U'\u00E9', U'\u4E2D', U'\U0001F600'}) {
    EXPECT_EQ(static_cast<unsigned>(SimpleCaseFold(cp)), static_cast<unsigned>(cp));
  }
  // Malformed bytes fold as the replacement character they read as.
  EXPECT_EQ(Utf8CaseFold("A\xFF"), "a\xEF\xBF\xBD");
}
