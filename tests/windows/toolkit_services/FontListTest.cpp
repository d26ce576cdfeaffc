/*
 * Checks the list of screen font names against the fonts installed on the machine, so it tests
 * order and form and not particular names.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "toolkit/FontList.h"
#include "toolkit/WinString.h"

namespace {

TEST(FontListTest, SortedDistinctFaceNames) {
  std::vector<std::string> names = ScreenFontNames();
  ASSERT_FALSE(names.empty());
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_FALSE(names[i].empty());
    // Windows marks the vertical variants of fonts with a leading @.
    EXPECT_NE(names[i].front(), '@');
    if (i == 0) continue;
    std::wstring previous = Widen(names[i - 1]), current = Widen(names[i]);
    // Strictly ascending without regard to case: sorted and no name twice.
    EXPECT_LT(CompareStringOrdinal(previous.c_str(), -1, current.c_str(), -1, TRUE), CSTR_EQUAL);
  }
}

}  // namespace
