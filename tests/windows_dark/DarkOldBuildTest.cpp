// Dark mode applied on a build before 18362, where ordinal 135 allows dark mode for the
// process instead of setting its preferred app mode. Runs in a process of its own.
#include <gtest/gtest.h>

#include "DarkTestSupport.h"

TEST(DarkOldBuildTest, ApplyAllowsDarkAppInsteadOfSettingTheAppMode) {
  const TAppliedDarkMode& applied = AppliedDarkMode(17763);
  EXPECT_EQ(UxSetAppMode, nullptr);
  EXPECT_NE(UxAllowDarkApp, nullptr);
  EXPECT_EQ(applied.ApplyCalls, (std::vector<std::string>{"135 -1", "104", "136"}));
}
