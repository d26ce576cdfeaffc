// The file operations on Windows: UTF-16 names, folders that count as no file, both kinds
// of separator, the names a folder lists, and removing only files of their own.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "files/FileSystem.h"
#include "toolkit/WinString.h"

namespace {

// Every test starts with the same two names in its folder: an empty subfolder "sub" and a small
// text file with a non-ASCII name.
class FileSystemWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder = std::filesystem::temp_directory_path() / L"tintwell-fs Gr\u00FCn \u8272";
    std::filesystem::remove_all(FFolder);
    std::filesystem::create_directories(FFolder / L"sub");
    std::ofstream(FFolder / L"caf\u00E9.txt", std::ios::binary) << "x\r\n";
  }
  void TearDown() override { std::filesystem::remove_all(FFolder); }
  // The path as the program holds it.
  std::string Utf8(const wchar_t* name) const { return Narrow((FFolder / name).wstring()); }

  std::filesystem::path FFolder;
};

}  // namespace

TEST_F(FileSystemWinTest, KindsOfNames) {
  EXPECT_EQ(FileKind(Utf8(L"caf\u00E9.txt")), TFileKind::File);
  EXPECT_EQ(FileKind(Utf8(L"sub")), TFileKind::Folder);
  EXPECT_EQ(FileKind(Utf8(L"none.txt")), TFileKind::Missing);
  // A path whose folder does not exist counts as missing too, just like a missing name in an
  // existing folder.
  EXPECT_EQ(FileKind(Utf8(L"none\\inside.txt")), TFileKind::Missing);
  // NameExists is true for a folder as well; FileKind is the one that tells the two apart.
  EXPECT_TRUE(NameExists(Utf8(L"sub")));
  EXPECT_FALSE(NameExists(Utf8(L"none.txt")));
}

TEST_F(FileSystemWinTest, OnlyAFileOfItsOwnIsRemoved) {
  // A folder and a missing name both give false, and the folder must still be there afterwards.
  EXPECT_FALSE(RemoveOwnFile(Utf8(L"sub")));
  EXPECT_FALSE(RemoveOwnFile(Utf8(L"none.txt")));
  EXPECT_EQ(FileKind(Utf8(L"sub")), TFileKind::Folder);
  // Through either separator, and with the folder given as a relative path.
  EXPECT_TRUE(RemoveOwnFile(Narrow(FFolder.wstring()) + "/caf\xC3\xA9.txt"));
  EXPECT_EQ(FileKind(Utf8(L"caf\u00E9.txt")), TFileKind::Missing);
  std::ofstream(FFolder / L"sub" / L"x.tmp", std::ios::binary) << "x";
  // The current folder belongs to the whole process. It is put back before the result is checked,
  // because Windows will not delete a folder that is a process's current one, and TearDown has to
  // remove this one.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(FFolder / L"sub");
  const bool removed = RemoveOwnFile("x.tmp");
  std::filesystem::current_path(before);
  EXPECT_TRUE(removed);
  EXPECT_EQ(FileKind(Utf8(L"sub\\x.tmp")), TFileKind::Missing);
}

TEST_F(FileSystemWinTest, ReadsWritesAndListsThroughNonAsciiNames) {
  std::string bytes, reason;
  bool opened = false;
  ASSERT_TRUE(ReadWholeFile(Utf8(L"caf\u00E9.txt"), bytes, opened, reason)) << reason;
  // The \r\n comes back unchanged, so the file is read without translating line ends.
  EXPECT_EQ(bytes, "x\r\n");
  EXPECT_FALSE(ReadWholeFile(Utf8(L"sub"), bytes, opened, reason));
  EXPECT_FALSE(opened);
  EXPECT_EQ(reason, "Is a directory");
  EXPECT_FALSE(MayReplace(Utf8(L"sub"), reason));
  EXPECT_EQ(reason, "Is a directory");

  bool created = false;
  ASSERT_TRUE(WriteNewFile(Utf8(L"\u8272.tmp"), "new", created, reason)) << reason;
  // The target already exists, with "x\r\n" in it, so this covers replacing a file and not just
  // renaming one.
  ASSERT_TRUE(MoveOver(Utf8(L"\u8272.tmp"), Utf8(L"caf\u00E9.txt"), reason)) << reason;
  ASSERT_TRUE(ReadWholeFile(Utf8(L"caf\u00E9.txt"), bytes, opened, reason)) << reason;
  EXPECT_EQ(bytes, "new");

  // Sorted because the test does not rely on the order of the listing. The result has no "." or
  // ".." and no temporary name, so MoveOver took the source away.
  std::vector<std::string> names = FolderNames(Narrow(FFolder.wstring()));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"caf\xC3\xA9.txt", "sub"}));
}

// "C:\" keeps its backslash, since "C:" alone means the current folder of that drive. In
// "C:\my.apps\tool" the only dot is in the folder's name, so ".ini" is appended and the folder
// stays whole.
TEST_F(FileSystemWinTest, PathsSplitAtEitherSeparator) {
  EXPECT_EQ(FolderOf("C:\\Apps/tool.exe"), "C:\\Apps");
  EXPECT_EQ(FolderOf("C:\\tool.exe"), "C:\\");
  EXPECT_EQ(FileNameOf("C:\\Apps\\tool.exe"), "tool.exe");
  EXPECT_EQ(JoinPath("C:\\Apps", "tool.ini"), "C:\\Apps\\tool.ini");
  EXPECT_EQ(ReplaceExtension("C:\\my.apps\\tool", ".ini"), "C:\\my.apps\\tool.ini");
  const std::string exe = ExecutablePath();
  EXPECT_TRUE(exe.ends_with(".exe")) << exe;
  EXPECT_EQ(FileKind(exe), TFileKind::File);
}
