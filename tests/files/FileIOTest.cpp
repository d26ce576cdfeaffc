// Whole-file writing: through symbolic links, failures that keep the old file and name
// their reason, leftover temporary files, and a dated name beside a file.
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

TEST_F(FileIOTest, OnlyTheWritersOwnLeftoverTemporaryFilesAreRemoved) {
  // Names the writer uses for its temporary files match the pattern.
  for (int i = 0; i < 3; ++i) {
    const fs::path temporary = UnusedTemporaryPath(Path("Tintwell.txt"));
    EXPECT_EQ(temporary.parent_path(), FFolder);
    EXPECT_TRUE(IsTemporaryNameOf(temporary.filename().string(), "Tintwell.txt")) << temporary;
  }

  const char* removed[] = {"Tintwell.txt.1a2b3c4d5e1.tmp", "Tintwell.txt.0.tmp", "Tintwell.ini.ff01.tmp"};
  const char* kept[] = {
      "Tintwell.txt",
      "Tintwell.ini",
      "Tintwell.txt.tmp",
      "Tintwell.txt..tmp",
      "Tintwell.txt.xyz.tmp",
      "Tintwell.txt.1A.tmp",
      "Tintwell.txt.12.tmp.bak",
      "Tintwell.txt.12.TMP",
      "Tintwell.txt12.tmp",
      "Other.txt.12.tmp",
      "Tintwell.txt.1234567890123456789.tmp",
  };
  for (const char* name : removed) WriteBytes(Path(name), "x");
  for (const char* name : kept) WriteBytes(Path(name), "x");
  fs::create_directory(Path("Tintwell.txt.99.tmp"));
  fs::create_symlink("Tintwell.txt", Path("Tintwell.txt.98.tmp"));

  RemoveLeftoverTemporaryFiles(Path("Tintwell.txt"));
  RemoveLeftoverTemporaryFiles(Path("Tintwell.ini"));

  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  expected.insert(expected.end(), {"Tintwell.txt.98.tmp", "Tintwell.txt.99.tmp"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderNames(), expected);
}

TEST_F(FileIOTest, LeftoversBesideALinksTargetAreRemovedThere) {
  fs::create_directory(Path("real"));
  WriteBytes(Path("real") / "list.txt", "x");
  WriteBytes(Path("real") / "list.txt.abc.tmp", "x");
  fs::create_symlink(fs::path("real") / "list.txt", Path("link.txt"));
  RemoveLeftoverTemporaryFiles(Path("link.txt"));
  EXPECT_TRUE(fs::exists(Path("real") / "list.txt"));
  EXPECT_FALSE(fs::exists(Path("real") / "list.txt.abc.tmp"));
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
