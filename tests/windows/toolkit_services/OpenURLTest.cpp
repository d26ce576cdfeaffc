/*
 * Checks which addresses may be handed to the system to open. IsOpenableURL works as a list of
 * allowed schemes: http, https and mailto pass in the table, while files, commands, scripts and
 * other protocols do not.
 */
#include <gtest/gtest.h>

#include "toolkit/OpenURL.h"

namespace {

TEST(OpenURLTest, OnlyWebAndMailAddressesAreOpenable) {
  struct TCase {
    const char* Name;
    const char* Url;
    bool Openable;
  };
  const TCase cases[] = {
      {"empty", "", false},
      {"https", "https://example.com/help", true},
      {"http upper case", "HTTP://EXAMPLE.COM", true},
      {"mailto", "mailto:someone@example.com", true},
      {"scheme only", "https://", false},
      {"file", "file:///C:/Windows/System32/cmd.exe", false},
      {"file upper case", "FILE:C:/x.txt", false},
      {"command", "cmd", false},
      {"command line", "cmd.exe /c calc", false},
      {"program path", "C:\\Windows\\notepad.exe", false},
      {"script", "javascript:alert(1)", false},
      {"other protocol", "ms-settings:display", false},
      {"leading space", " https://example.com", false},
      {"space inside", "https://example.com/a b", false},
      {"line break", "https://example.com/\r\ncalc", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(IsOpenableURL(c.Url), c.Openable);
  }
}

// OpenURL is called here with refused addresses alone, as an accepted one would start a browser.
TEST(OpenURLTest, RefusedAddressesStartNothing) {
  EXPECT_FALSE(OpenURL(""));
  EXPECT_FALSE(OpenURL("file:///C:/Windows/System32/cmd.exe"));
  EXPECT_FALSE(OpenURL("cmd"));
}

}  // namespace
