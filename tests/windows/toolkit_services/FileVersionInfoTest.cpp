/*
 * Reads the version resource of the running test program, which a default-constructed object
 * stands for, and then that of a path that does not exist.
 */
#include <gtest/gtest.h>

#include "toolkit/FileVersionInfo.h"

namespace {

// The test program links the program's own resources.
TEST(FileVersionInfoTest, RunningExecutable) {
  TFileVersionInfo info;
  // Asserted first, since the later checks mean little without version information.
  ASSERT_TRUE(info.HasInfo());
  EXPECT_EQ(info.ProductVersion(), TINTWELL_VERSION);
  EXPECT_EQ(info.Value("ProductVersion"), TINTWELL_VERSION);
  EXPECT_EQ(info.ProductName(), "Tintwell");
  EXPECT_EQ(info.Value("NoSuchValue"), "");
}

TEST(FileVersionInfoTest, FileWithoutInfoReadsEmpty) {
  TFileVersionInfo missing("C:\\no\\such\\file.exe");
  EXPECT_FALSE(missing.HasInfo());
  EXPECT_EQ(missing.ProductVersion(), "");
}

}  // namespace
