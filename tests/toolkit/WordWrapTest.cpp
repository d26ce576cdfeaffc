// Breaking a text into lines that fit: where the breaks go, what happens to the spaces and
// to the text's own line breaks, and words too long for any line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "toolkit/WordWrap.h"

namespace {

// A line fits when it has at most width characters.
std::wstring WrapToLength(std::wstring_view text, std::size_t width) {
  return WrapAtSpaces(text, [width](std::wstring_view line) { return line.size() <= width; });
}

std::vector<std::wstring> Words(const std::wstring& text) {
  std::wistringstream in(text);
  std::vector<std::wstring> words;
  for (std::wstring word; in >> word;) words.push_back(word);
  return words;
}

TEST(WordWrapTest, BreaksAtTheLastSpaceThatFits) {
  struct TCase {
    const char* Name;
    std::wstring Text;
    std::size_t Width;
    std::wstring Expected;
  };
  const TCase cases[] = {
      {"fits as it is", L"one two", 7, L"one two"},
      {"empty", L"", 5, L""},
      {"the space at a break goes", L"one two three", 7, L"one two\r\nthree"},
      {"a run of spaces at a break goes", L"one   two", 5, L"one\r\ntwo"},
      {"spaces inside a line stay", L"a  b cc", 4, L"a  b\r\ncc"},
      {"a word longer than a line stands alone", L"a verylongword b", 4, L"a\r\nverylongword\r\nb"},
      {"the first word too long", L"verylongword b", 4, L"verylongword\r\nb"},
      {"leading and trailing spaces stay", L"  ab cd  ", 5, L"  ab\r\ncd  "},
      {"the text's own breaks stay", L"ab cd\r\nef gh\nij kl\rmn", 2, L"ab\r\ncd\r\nef\r\ngh\nij\r\nkl\rmn"},
      {"an empty line stays", L"ab\n\ncd", 5, L"ab\n\ncd"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(WrapToLength(c.Text, c.Width), c.Expected);
  }
}

// At every width: each line fits or is one word, no line could have taken the next word,
// and the words come out as they went in.
TEST(WordWrapTest, EveryLineFitsAndIsFull) {
  const std::wstring text = L"Select a new hotkey combination by pressing the keys, or leave it as it is.";
  for (std::size_t width = 1; width <= text.size(); ++width) {
    SCOPED_TRACE(width);
    const std::wstring wrapped = WrapToLength(text, width);
    EXPECT_EQ(Words(wrapped), Words(text));
    std::vector<std::wstring> lines;
    for (std::size_t start = 0;;) {
      const std::size_t end = wrapped.find(L"\r\n", start);
      lines.push_back(wrapped.substr(start, end - start));
      if (end == std::wstring::npos) break;
      start = end + 2;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(lines[i].size() <= width || lines[i].find(L' ') == std::wstring::npos) << "line " << i;
      if (i + 1 < lines.size()) {
        const std::wstring next = Words(lines[i + 1]).front();
        EXPECT_GT(lines[i].size() + 1 + next.size(), width) << "line " << i << " could take the next word";
      }
    }
  }
}

}  // namespace
