/*
 * Puts UTF-8 text on the system clipboard and reads it back, which replaces whatever the user had
 * there.
 */
#include <gtest/gtest.h>

#include "toolkit/Clipboard.h"

namespace {

TEST(ClipboardTest, TextRoundTrip) {
  const char* cases[] = {
      "#FF8000",
      "hsl(30\xC2\xB0, 100%, 50%)",                 // the degree sign
      "Gr\xC3\xBCn \xE2\x82\xAC \xF0\x9F\x8E\xA8",  // two- to four-byte characters
      "",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(SetClipboardText(text));
    EXPECT_EQ(GetClipboardText(), std::optional<std::string>(text));
  }
}

// The second text is the shorter one, so a leftover tail of the first would show in the result.
TEST(ClipboardTest, SettingReplacesEarlierText) {
  ASSERT_TRUE(SetClipboardText("a much longer first text"));
  ASSERT_TRUE(SetClipboardText("short"));
  EXPECT_EQ(GetClipboardText(), std::optional<std::string>("short"));
}

}  // namespace
