// The version decisions of dark mode: when the exports exist, what ordinal 135 means, and
// which attribute gives a dark title bar.
#include <gtest/gtest.h>

#include "theme/model/DarkModeRules.h"

// Runs one table of Windows versions through three separate decisions, so each row shows how they
// combine on one system.
TEST(DarkModeRulesTest, DecisionsByVersion) {
  struct TCase {
    const char* Name;
    TWindowsVersion Version;
    bool Exports;
    bool SetAppMode;
    std::uint32_t TitleBarAttribute;
  };
  // Each limit is tested from both sides: 17762 and 17763 for the exports, 18361 and 18362 for the
  // app mode, 18984 and 18985 for the attribute. An attribute of 0 stands for builds that have
  // none.
  const TCase cases[] = {
      {"Windows 8.1", {6, 3, 9600}, false, false, 0},
      {"build before the exports", {10, 0, 17134}, false, false, 0},
      {"last build without them", {10, 0, 17762}, false, false, 0},
      {"first build with them", {10, 0, 17763}, true, false, 19},
      {"last build of AllowDarkApp", {10, 0, 18361}, true, false, 19},
      {"first build of SetAppMode", {10, 0, 18362}, true, true, 19},
      {"last build of attribute 19", {10, 0, 18984}, true, true, 19},
      {"first build of attribute 20", {10, 0, 18985}, true, true, 20},
      {"Windows 11", {10, 0, 22000}, true, true, 20},
      {"any minor version of 10", {10, 5, 19041}, true, true, 20},
      {"a later major version", {11, 0, 26000}, true, true, 20},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The exports depend on the whole version, the other two on the build number alone.
    EXPECT_EQ(DarkModeExportsExpected(c.Version), c.Exports);
    EXPECT_EQ(Ordinal135SetsAppMode(c.Version.Build), c.SetAppMode);
    EXPECT_EQ(DarkTitleBarAttribute(c.Version.Build), c.TitleBarAttribute);
  }
}
