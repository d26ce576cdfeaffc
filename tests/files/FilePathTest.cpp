// Path texts: the parts of a path as the system's own path rules split them.
#include <gtest/gtest.h>

#include "files/FileSystem.h"

// Checks the path functions on plain texts, without touching a file. A leading dot starts no
// extension, so a/.profile has none while a/.list.txt has .txt. A closing slash leaves the name
// empty, and a file in the root keeps "/" as its folder.
TEST(FilePathTest, SplitsAPathIntoFolderNameAndExtension) {
  const struct {
    const char* Path;
    const char* Folder;
    const char* Name;
    const char* Extension;
  } cases[] = {
      {"Apps/tool.exe", "Apps", "tool.exe", ".exe"},
      {"/Apps/my.tool.exe", "/Apps", "my.tool.exe", ".exe"},
      {"/tool.exe", "/", "tool.exe", ".exe"},
      {"tool", "", "tool", ""},
      {"a.b/tool", "a.b", "tool", ""},
      {"a/.profile", "a", ".profile", ""},
      {"a/.list.txt", "a", ".list.txt", ".txt"},
      {"a/name.", "a", "name.", "."},
      {"a/..", "a", "..", ""},
      {"a/b/", "a/b", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(FolderOf(c.Path), c.Folder);
    EXPECT_EQ(FileNameOf(c.Path), c.Name);
    EXPECT_EQ(ExtensionOf(c.Path), c.Extension);
  }
}

// Dots in a folder's name do not count, and where there is no extension the new one is appended:
// a/.profile becomes a/.profile.ini.
TEST(FilePathTest, ReplacesTheExtensionOfTheLastPartOnly) {
  const struct {
    const char* Path;
    const char* Expected;
  } cases[] = {
      {"Apps/tool.exe", "Apps/tool.ini"},
      {"Apps/my.tool.exe", "Apps/my.tool.ini"},
      {"a.b/tool", "a.b/tool.ini"},
      {"a/.profile", "a/.profile.ini"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(ReplaceExtension(c.Path, ".ini"), c.Expected);
  }
}

// A separator is added only if the folder is not empty and does not end in one.
TEST(FilePathTest, JoinsWithOneSeparator) {
  EXPECT_EQ(JoinPath("a/b", "c.txt"), "a/b/c.txt");
  EXPECT_EQ(JoinPath("/", "c.txt"), "/c.txt");
  EXPECT_EQ(JoinPath("a/", "c.txt"), "a/c.txt");
  EXPECT_EQ(JoinPath("", "c.txt"), "c.txt");
}
