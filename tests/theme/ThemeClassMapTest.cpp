// Theme-class redirection: the classes that open dark variants, and the map that keeps
// the class list behind each theme handle.
#include <gtest/gtest.h>

#include <string>

#include "theme/model/ThemeClassMap.h"
#include "theme/model/ThemeClassRedirect.h"

TEST(ThemeClassMapTest, RedirectedClasses) {
  struct TCase {
    std::u16string_view Asked;
    std::u16string_view Opened;  // empty: no row
  };
  // The asked name matches in any letter case, while the opened text must come back exactly as
  // written here. "BUTTONS" and "BUT" make sure that neither a longer nor a shorter name passes
  // for "BUTTON".
  const TCase cases[] = {
      {u"TAB", u"BrowserTab::Tab"},
      {u"button", u"DarkMode_Explorer::Button"},
      {u"BuTtOn", u"DarkMode_Explorer::Button"},
      {u"Edit", u"DarkMode_CFD::Edit"},
      {u"combobox", u"DarkMode_CFD::Combobox"},
      {u"SCROLLBAR", u"DarkMode_Explorer::ScrollBar"},
      {u"HEADER", u""},
      {u"BUTTONS", u""},
      {u"BUT", u""},
      {u"HEADER;BUTTON", u""},  // a list of classes is compared whole
      {u"", u""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(ThemeClassText(c.Asked));
    EXPECT_EQ(RedirectedThemeClass(c.Asked), c.Opened);
  }
  EXPECT_TRUE(IsMonthCalendarClass(u"MonthCal"));
  EXPECT_FALSE(IsMonthCalendarClass(u"MONTHCALENDAR"));
}

TEST(ThemeClassMapTest, RecordedTextsCompareFoldingOnlyAsciiLetters) {
  EXPECT_TRUE(SameThemeClass(std::string_view("BrowserTab::Tab"), "browsertab::TAB"));
  EXPECT_TRUE(SameThemeClass(std::string_view(""), ""));
  EXPECT_FALSE(SameThemeClass(std::string_view("Tab"), "Tabs"));
  // These are the UTF-8 bytes of a small and a capital accented e. Their second bytes, A9 and 89,
  // differ by 0x20 just as "a" and "A" do, so folding by that bit alone would wrongly match them.
  EXPECT_FALSE(SameThemeClass(std::string_view("\xC3\xA9"), "\xC3\x89"))
      << "letters beyond ASCII keep their case";
  EXPECT_FALSE(SameThemeClass(std::string_view("["), "{")) << "only a-z and A-Z fold";
}

TEST(ThemeClassMapTest, OneEntryPerHandleHoldingItsLatestText) {
  TThemeClassMap map;
  // Preset so that the failed lookup can be seen to leave the caller's string alone.
  std::string text = "untouched";
  EXPECT_FALSE(map.TryGet(0x10, text));
  EXPECT_EQ(text, "untouched");

  map.Set(0x10, "DarkMode_Explorer::Button");
  // A key cut to 32 bits would turn this handle into 0x10 and overwrite the button's entry.
  map.Set(0x100000010, "HEADER");  // differs only above the low 32 bits
  map.Set(0x10, "TOOLTIP");
  ASSERT_TRUE(map.TryGet(0x10, text));
  EXPECT_EQ(text, "TOOLTIP");
  ASSERT_TRUE(map.TryGet(0x100000010, text));
  EXPECT_EQ(text, "HEADER");
  EXPECT_FALSE(map.TryGet(0x11, text));
}
