// Opening and saving the colour list through the program's own Open and Save As dialogs, in
// every format, and what a file that cannot be read does.
#include <filesystem>
#include <string>

#include "ListFilesTestSupport.h"

namespace {

// Two colours, the newest first; the newer one carries a comment.
constexpr char kTwoColours[] = "FF8000 sky\r\n123456\r\n";
constexpr long long kColourFF8000 = 0x0080FF;

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

class MainWindowFilesTest : public TListFilesTest {};

TEST_F(MainWindowFilesTest, SavesTheListInEachFormatByTheChosenFileType) {
  StartWith("", kTwoColours);
  ASSERT_TRUE(WaitListSize(2));

  SaveListAs("list.txt", 1);
  EXPECT_TRUE(WaitUntil([&] { return FTintwell.ReadFile("list.txt").has_value(); }));
  EXPECT_EQ(FTintwell.ReadFile("list.txt").value_or(""), kTwoColours);

  SaveListAs("my.palette.gpl", 4);
  EXPECT_TRUE(WaitUntil([&] { return FTintwell.ReadFile("my.palette.gpl").has_value(); }));
  EXPECT_EQ(FTintwell.ReadFile("my.palette.gpl").value_or(""),
            "GIMP Palette\r\nName: my.palette\r\n#\r\n18 52 86\t\r\n255 128 0\tsky\r\n")
      << "oldest first, the comment as the name";

  SaveListAs("swatches.aco", 3);
  EXPECT_TRUE(WaitUntil([&] { return FTintwell.ReadFile("swatches.aco").has_value(); }));
  const std::string aco = Bytes({
      0,   1, 0,    2,                                                         // version 1, two colours
      0,   0, 0x12, 0, 0x34, 0, 0x56, 0, 0, 0,                                 // 123456
      0,   0, 0xFF, 0, 0x80, 0, 0,    0, 0, 0,                                 // FF8000
      0,   2, 0,    2,                                                         // version 2
      0,   0, 0x12, 0, 0x34, 0, 0x56, 0, 0, 0, 0, 0, 0, 1, 0, 0,               // no name
      0,   0, 0xFF, 0, 0x80, 0, 0,    0, 0, 0, 0, 0, 0, 4, 0, 's', 0, 'k', 0,  // "sky"
      'y', 0, 0,
  });
  EXPECT_EQ(FTintwell.ReadFile("swatches.aco").value_or(""), aco);

  // The file type decides the format, not the name's ending.
  SaveListAs("page.txt", 2);
  EXPECT_TRUE(WaitUntil([&] { return FTintwell.ReadFile("page.txt").has_value(); }));
  const std::string html = FTintwell.ReadFile("page.txt").value_or("");
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\r\n", 0), 0u) << html;
  EXPECT_NE(html.find("<th>HEX Colour Code</th>\r\n"), std::string::npos) << html;
  EXPECT_NE(
      html.find("<tr>\r\n<td style=\"background-color:#FF8000\"></td>\r\n<td>FF8000</td>\r\n<td>sky</td>\r\n"
                "</tr>\r\n<tr>\r\n<td style=\"background-color:#123456\"></td>\r\n<td>123456</td>\r\n"
                "<td></td>\r\n</tr>\r\n</table>\r\n"),
      std::string::npos)
      << html;

  // A name typed without an ending gets the default one.
  SaveListAs("plain", 1);
  EXPECT_TRUE(WaitUntil([&] { return FTintwell.ReadFile("plain.txt").has_value(); }));
  EXPECT_EQ(ListColours(), (std::vector<long long>{kColourFF8000, kColour123456}))
      << "saving changes nothing";
}

TEST_F(MainWindowFilesTest, OpensTextAcoAndGplFilesReplacingListAndComments) {
  StartWith("", "0000FF old\r\n");
  ASSERT_TRUE(WaitListSize(1));
  FTintwell.Place("in.txt", "FF8000 sky\r\nnot a colour\r\n12 34 56 note\r\n");
  // Oldest first in the file: the last colour becomes the top entry. Version 2, names A and "".
  FTintwell.Place("in.ACO",
                  Bytes({0, 2, 0, 2, 0,    0,    0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 'A', 0, 0,  //
                         0, 0, 0, 0, 0xFF, 0xFF, 0,    0, 0, 0, 0, 0, 0, 1, 0, 0}));
  FTintwell.Place("in.gpl", "GIMP Palette\r\nName: x\r\n#\r\n255 0 0\tRed\r\n  0 0 255\tBlue\r\n");

  OpenList("in.txt");
  ASSERT_TRUE(WaitUntil([&] { return ListColours() == std::vector<long long>{kColourFF8000, 0x563412}; }));

  OpenList("in.ACO");
  ASSERT_TRUE(WaitUntil([&] { return ListColours() == std::vector<long long>{0x00FF00, 0x0000FF}; }));

  OpenList("in.gpl");
  ASSERT_TRUE(WaitUntil([&] { return ListColours() == std::vector<long long>{0xFF0000, 0x0000FF}; }));

  // A name without a file behind it changes nothing and says nothing.
  OpenList("missing.txt");
  EXPECT_TRUE(NoDialog());
  EXPECT_EQ(ListColours(), (std::vector<long long>{0xFF0000, 0x0000FF}));

  Close();
  // Only the last file's comments remain: opening a file clears the earlier ones ("old").
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), "0000FF Blue\r\nFF0000 Red\r\n");
}

TEST_F(MainWindowFilesTest, AFileThatFailsToReadShowsTheErrorAndKeepsTheList) {
  StartWith("", kTwoColours);
  ASSERT_TRUE(WaitListSize(2));
  FTintwell.Place("bad.aco", Bytes({0, 3, 0, 0}));
  OpenList("bad.aco");

  const TWindowInfo box = WaitDialog();
  EXPECT_EQ(DialogText(box.Hwnd, "is not a correct"),
            WindowsPath("bad.aco") + " is not a correct colour list file: Unsupported version: 3");
  FDriver.Post(box.Hwnd, "WM_CLOSE");
  ASSERT_TRUE(WaitDialogGone(box.Hwnd));
  EXPECT_EQ(ListColours(), (std::vector<long long>{kColourFF8000, kColour123456}));

  Close();
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), kTwoColours) << "the comments were kept too";
}

TEST_F(MainWindowFilesTest, WithAutoSaveOffTheStoredListIsNeitherWrittenNorRead) {
  StartWith("", kTwoColours);
  ASSERT_TRUE(WaitListSize(2));
  MenuCommand(kBarColourList, "Auto Save");
  MenuCommand(kBarColourList, "Clear All");
  ASSERT_TRUE(WaitListSize(0));
  Close();
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), kTwoColours) << "not written at exit";
  EXPECT_NE(FTintwell.ReadFile("Tintwell.ini").value_or("").find("AutoSave=0\r\n"), std::string::npos);

  // A start with the option off leaves the stored list unread.
  TTintwell next;
  next.Place("Tintwell.ini", Settings("AutoSave=0\r\n"));
  next.Place("Tintwell.txt", kTwoColours);
  next.Start();
  const TWindowInfo main = next.WaitMainWindow(FDriver);
  const THandle list = FDriver.Child(main.Hwnd, ControlIdFromName("lbDraw")).Hwnd;
  EXPECT_FALSE(WaitUntil([&] { return FDriver.List(list).Count != 0; }, std::chrono::milliseconds(700)))
      << "not read at start";
  FDriver.Post(main.Hwnd, "WM_CLOSE");
  EXPECT_EQ(next.WaitExit(), 0);
}

TEST_F(MainWindowFilesTest, SavingOverAFileAsksFirstAndAFailedWriteIsShownAndKeepsTheFile) {
  StartWith("", kTwoColours);
  ASSERT_TRUE(WaitListSize(2));
  FTintwell.Place("locked.txt", "old\r\n");
  std::filesystem::permissions(FTintwell.PathOf("locked.txt"), std::filesystem::perms::owner_read |
                                                                   std::filesystem::perms::group_read |
                                                                   std::filesystem::perms::others_read);
  const THandle error = SaveOverAndWaitBox("locked.txt");
  ASSERT_NE(error, 0u) << "the failed write was not shown";
  FDriver.Post(error, "WM_CLOSE");
  ASSERT_TRUE(WaitDialogGone(error));
  EXPECT_EQ(FTintwell.ReadFile("locked.txt").value_or(""), "old\r\n");
  EXPECT_EQ(ListColours(), (std::vector<long long>{kColourFF8000, kColour123456}));
}

// The new file reaches the disk before it takes the old one's place; a disk that cannot
// flush it makes the save fail like any write, and the old file stays.
TEST_F(MainWindowFilesTest, AFileThatCannotBeFlushedIsAFailedSaveAndKeepsTheOldFile) {
  FTintwell.Place("Tintwell.ini", Settings());
  FTintwell.Place("Tintwell.txt", kTwoColours);
  std::filesystem::create_directory(FTintwell.PathOf("out"));
  FTintwell.Place("out/list.txt", "old\r\n");
  StartOnDisk({.Folder = "out", .FlushFails = true});
  ASSERT_TRUE(WaitListSize(2));
  FocusMain();

  const THandle error = SaveOverAndWaitBox("out/list.txt");
  ASSERT_NE(error, 0u) << "the failed save was not shown";
  EXPECT_NE(DialogText(error, "Unable to write file \"" + WindowsPath("out/list.txt") + "\": "), "");
  FDriver.Post(error, "WM_CLOSE");
  ASSERT_TRUE(WaitDialogGone(error));
  EXPECT_EQ(FTintwell.ReadFile("out/list.txt").value_or(""), "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FTintwell.PathOf("out")), {}), 1)
      << "a temporary file was left";
  Close();
}

TEST_F(MainWindowFilesTest, SaveAsIsOffForAnEmptyList) {
  StartWith("");
  MenuCommand(kBarColourList, "Save As...");
  EXPECT_TRUE(NoDialog());
}

}  // namespace
