// Whole-file writing: through symbolic links, failures that keep the old file and name
// their reason, the clean-up of leftover temporary files, and a dated name beside a file.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "../support/ChildProcess.h"
#include "FilesTestSupport.h"
#include "files/ColorListError.h"
#include "files/FileIO.h"

namespace {

namespace fs = std::filesystem;

class FileIOTest : public TScratchFolder {
 protected:
  // The message of the error the write raises, or "" when it raises none.
  static std::string WriteError(const fs::path& path, std::string_view bytes) {
    try {
      WriteFileReplacing(path, bytes);
    } catch (const EColorListError& error) {
      return error.what();
    }
    return {};
  }
};

}  // namespace

TEST_F(FileIOTest, WritingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
  fs::create_directory(Path("real"));
  WriteBytes(Path("real") / "list.txt", "old");
  fs::create_symlink(fs::path("real") / "list.txt", Path("link.txt"));
  fs::create_symlink("link.txt", Path("chain.txt"));
  fs::create_symlink(fs::path("real") / "new.txt", Path("dangling.txt"));

  WriteFileReplacing(Path("link.txt"), "first");
  EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
  EXPECT_EQ(ReadBytes(Path("real") / "list.txt"), "first");

  WriteFileReplacing(Path("chain.txt"), "second");
  EXPECT_TRUE(fs::is_symlink(Path("chain.txt")));
  EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
  EXPECT_EQ(ReadBytes(Path("real") / "list.txt"), "second");

  // A link whose file does not exist yet creates that file.
  WriteFileReplacing(Path("dangling.txt"), "third");
  EXPECT_TRUE(fs::is_symlink(Path("dangling.txt")));
  EXPECT_EQ(ReadBytes(Path("real") / "new.txt"), "third");

  // No temporary file is left, neither beside the links nor beside their targets.
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"chain.txt", "dangling.txt", "link.txt", "real"}));
  std::vector<std::string> real;
  for (const auto& item : fs::directory_iterator(Path("real")))
    real.push_back(item.path().filename().string());
  std::sort(real.begin(), real.end());
  EXPECT_EQ(real, (std::vector<std::string>{"list.txt", "new.txt"}));
}

TEST_F(FileIOTest, AFailedWriteKeepsTheOldFileAndNamesTheReason) {
  fs::create_symlink("loop-b.txt", Path("loop-a.txt"));
  fs::create_symlink("loop-a.txt", Path("loop-b.txt"));
  fs::create_directories(Path("folder.txt") / "inside");
  const struct {
    const char* Name;
    fs::path Path;
    std::string Reason;
  } cases[] = {
      {"a folder of the name", Path("folder.txt"), std::strerror(EISDIR)},
      {"links in a circle", Path("loop-a.txt"), std::strerror(ELOOP)},
      {"a folder that does not exist", Path("nowhere") / "list.txt", std::strerror(ENOENT)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(WriteError(c.Path, "new"), "Unable to create file \"" + c.Path.string() + "\": " + c.Reason);
  }
  EXPECT_TRUE(fs::is_directory(Path("folder.txt") / "inside"));

  // A disk that fills up during the write: the old file stays whole.
  WriteBytes(Path("full.txt"), "old");
  const int result = RunInChild([&] {
    LimitFileSize(4096);
    const std::string error = WriteError(Path("full.txt"), std::string(1 << 16, 'x'));
    if (error == "Unable to write file \"" + Path("full.txt").string() + "\": " + std::strerror(EFBIG))
      return 0;
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  });
  EXPECT_EQ(result, 0) << "the error did not name the file and the reason";
  EXPECT_EQ(ReadBytes(Path("full.txt")), "old");
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"folder.txt", "full.txt", "loop-a.txt", "loop-b.txt"}));
}

TEST_F(FileIOTest, OnlyTheProgramsOwnLeftoverTemporaryFilesAreRemoved) {
  // The names the program gives its temporary files have the form, and no two are alike.
  std::vector<std::string> removed;
  for (const char* target : {"Tintwell.txt", "Tintwell.ini", "Tintwell.exe"}) {
    const fs::path temporary = UnusedTemporaryPath(Path(target));
    const fs::path fresh = TemporaryPathOf(Path(target).string());
    EXPECT_NE(temporary, fresh);
    for (const fs::path& name : {temporary, fresh}) {
      EXPECT_EQ(name.parent_path(), FFolder);
      EXPECT_TRUE(IsTemporaryNameOf(name.filename().string(), target)) << name;
      removed.push_back(name.filename().string());
    }
  }
  // Names a user may give files, some of the old, wider form: they stay.
  const char* kept[] = {
      "Tintwell.txt",
      "Tintwell.ini",
      "Tintwell.txt.cafe.tmp",
      "Tintwell.ini.0.tmp",
      "Tintwell.txt.2024.tmp",
      "Tintwell.ini.dead.tmp",
      "Tintwell.txt.1a2b3c4d5e1.tmp",
      "Tintwell.txt.~tw0123456789abcde.tmp",    // a digit short
      "Tintwell.txt.~tw0123456789abcdef0.tmp",  // a digit more
      "Tintwell.txt.~tw0123456789ABCDEF.tmp",
      "Tintwell.txt.~tw0123456789abcdeg.tmp",
      "Tintwell.txt.tw0123456789abcdef.tmp",
      "Tintwell.txt~tw0123456789abcdef.tmp",
      "Tintwell.txt.~tw0123456789abcdef.TMP",
      "Tintwell.txt.~tw0123456789abcdef.tmp.bak",
      "Other.txt.~tw0123456789abcdef.tmp",
  };
  for (const std::string& name : removed) WriteBytes(Path(name), "x");
  for (const char* name : kept) WriteBytes(Path(name), "x");
  // Of the form but no files of the program's: a folder, and a link to a file elsewhere.
  fs::create_directory(Path("Tintwell.txt.~tw00000000000000aa.tmp"));
  fs::create_directory(Path("elsewhere"));
  WriteBytes(Path("elsewhere") / "mine.txt", "mine");
  fs::create_symlink(fs::path("elsewhere") / "mine.txt", Path("Tintwell.ini.~tw00000000000000bb.tmp"));

  RemoveLeftoverTemporaryFiles(FFolder.string(), {"Tintwell.txt", "Tintwell.ini", "Tintwell.exe"});

  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  expected.insert(expected.end(), {"Tintwell.txt.~tw00000000000000aa.tmp", "elsewhere",
                                   "Tintwell.ini.~tw00000000000000bb.tmp"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderNames(), expected);
  EXPECT_EQ(ReadBytes(Path("elsewhere") / "mine.txt"), "mine");
}

TEST_F(FileIOTest, TheCleanUpDoesNotFollowALinkedTarget) {
  fs::create_directory(Path("real"));
  WriteBytes(Path("real") / "list.txt", "x");
  const char* inReal[] = {"list.txt", "list.txt.~tw0123456789abcdef.tmp", "list.txt.abc123.tmp"};
  for (const char* name : inReal) WriteBytes(Path("real") / name, "x");
  fs::create_symlink(fs::path("real") / "list.txt", Path("Tintwell.txt"));
  RemoveLeftoverTemporaryFiles(FFolder.string(), {"Tintwell.txt"});
  for (const char* name : inReal) EXPECT_TRUE(fs::exists(Path("real") / name)) << name;
}

TEST_F(FileIOTest, ADatedNameBesideTheFileNeverClashes) {
  const TCalendarTime when{2026, 12, 1, 9, 5, 7};
  const fs::path first = UnusedDatedPath(Path("Tintwell.txt"), when);
  EXPECT_EQ(first, Path("Tintwell 2026-12-01 09-05-07.txt"));
  WriteBytes(first, "x");
  EXPECT_EQ(UnusedDatedPath(Path("Tintwell.txt"), when), Path("Tintwell 2026-12-01 09-05-07 (2).txt"));
  WriteBytes(Path("Tintwell 2026-12-01 09-05-07 (2).txt"), "x");
  EXPECT_EQ(UnusedDatedPath(Path("Tintwell.txt"), when), Path("Tintwell 2026-12-01 09-05-07 (3).txt"));
  EXPECT_EQ(UnusedDatedPath(Path("my.list.txt"), when), Path("my.list 2026-12-01 09-05-07.txt"));
}
