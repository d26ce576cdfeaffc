// The settings file and the stored list as a user meets them across starts.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "CommandsTestSupport.h"
#include "ListFilesTestSupport.h"

namespace {

// A file as an editor saves it as "Unicode": UTF-16 little-endian behind its byte-order mark.
std::string Utf16LeFile(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// The text of a UTF-16 little-endian file without its mark; nothing when it has no mark.
std::optional<std::u16string> Utf16LeText(const std::string& bytes) {
  if (!bytes.starts_with("\xFF\xFE")) return std::nullopt;
  std::u16string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                  static_cast<unsigned char>(bytes[i + 1]) << 8);
  return text;
}

class MainWindowSettingsTest : public TListFilesTest {
 protected:
  // Captures the colour the desktop shows under the sampling point.
  void CaptureRootColour(const std::string& rrggbb) {
    const std::size_t size = ListColours().size();
    Desktop::SetRootColour("#" + rrggbb);
    WaitScreenColour(20, 25, rrggbb);
    FDriver.Post(FMain.Hwnd, "WM_USER+101");
    ASSERT_TRUE(WaitListSize(size + 1)) << "no capture of " << rrggbb;
  }
};

TEST_F(MainWindowSettingsTest, FirstStartWritesTheSeventeenDefaultsAtExit) {
  Start();
  EXPECT_EQ(FDriver.Combo(Control("cmbDisplayType")).Selected, 0);
  EXPECT_EQ(ControlText("bbCopy"), "Copy Value");
  EXPECT_EQ(ControlText("lbDist"), "|0, 0|");
  EXPECT_FALSE(FTintwell.ReadFile("Tintwell.ini").has_value()) << "settings are written only at exit";

  Close();

  EXPECT_EQ(FTintwell.ReadFile("Tintwell.ini").value_or(""), kDefaultSettings);
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or("missing"), "") << "an empty stored list";
}

TEST_F(MainWindowSettingsTest, EditedSettingsAreShownAndWrittenBack) {
  FTintwell.Place("Tintwell.ini",
                  "[Other]\r\nKeep=me\r\n" +
                      Settings("ColorChart=1\r\nSeparator=59\r\nZoomState=7\r\nMixMode=5\r\nPickingArea=9\r\n"
                               "NumberOfColours=7\r\nPartnerLink=0\r\nFuture=42\r\n"));
  Start();

  EXPECT_EQ(FDriver.Combo(Control("cmbDisplayType")).Selected, 1);
  EXPECT_FALSE(FDriver.Info(Control("lbVelmora")).Visible);
  // No sample area is chosen: the live colour is black, in RGB with the semicolon.
  MoveMouseAndWaitPosition(30, 30);
  EXPECT_TRUE(WaitText("lbColor", "0; 0; 0"));
  // A mixing mode out of range reads as RGB, so the start-up went through to the end.
  EXPECT_EQ(ControlText("lbRValue"), "R: 0");

  Close();

  const std::string ini = FTintwell.ReadFile("Tintwell.ini").value_or("");
  for (const char* line :
       {"[Other]\r\nKeep=me\r\n", "ColorChart=1\r\n", "Separator=59\r\n", "ZoomState=0\r\n", "MixMode=0\r\n",
        "PickingArea=9\r\n", "NumberOfColours=0\r\n", "PartnerLink=0\r\n", "Future=42\r\n"}) {
    EXPECT_NE(ini.find(line), std::string::npos) << line << " missing in\n" << ini;
  }
}

// The first instance's window is gone, but it is still writing its files when the user
// starts the program again: the new start waits for it and shows what it wrote.
TEST_F(MainWindowSettingsTest, AStartWhileTheFirstIsEndingWaitsForItAndReadsWhatItWrote) {
  const std::string mine = LargeUserSection();
  FTintwell.Place("Tintwell.ini", Settings() + mine);
  Start();
  ChooseNotation(1);  // RGB
  MoveMouseAndWaitPosition(20, 25);
  CaptureRootColour("102030");

  FDriver.Post(FMain.Hwnd, "WM_CLOSE");
  const auto second = FTintwell.StartAgain();
  EXPECT_TRUE(FTintwell.Process().Running()) << "the first had ended before the second start";
  EXPECT_EQ(FTintwell.WaitExit(), 0);

  FMain = FTintwell.WaitMainWindow(FDriver);
  EXPECT_TRUE(second->Running());
  EXPECT_EQ(FDriver.Combo(Control("cmbDisplayType")).Selected, 1);
  EXPECT_TRUE(WaitListSize(1));
  EXPECT_EQ(ListColours(), std::vector<long long>{0x302010});

  FDriver.Post(FMain.Hwnd, "WM_CLOSE");
  EXPECT_EQ(second->Wait(std::chrono::seconds(15)), 0);
  EXPECT_NE(FTintwell.ReadFile("Tintwell.ini").value_or("").find(mine), std::string::npos)
      << "the user's section is not whole";
}

// Saved as "Unicode" by the user's editor: the options are those of the file, and the file
// written at exit keeps the user's section as it was.
TEST_F(MainWindowSettingsTest, ASettingsFileSavedAsUtf16IsReadAndKeepsTheUsersSection) {
  const std::u16string mine = u"[Mine]\r\nName=Zo\u00EB \u6771\u4EAC\r\n; a note of mine\r\n\r\n";
  FTintwell.Place("Tintwell.ini",
                  Utf16LeFile(mine + u"[Main]\r\nLanguage=English\r\nZoomState=3\r\nAutoSave=0\r\n"));
  FTintwell.Place("Tintwell.txt", "123456\r\n");  // with Auto Save off it is not read
  Start();

  std::vector<std::string> zoom;
  for (const TMenuItem& item : FDriver.Menu(FMain.Hwnd, {kBarOptions, kOptionsZoom}))
    if (item.Checked) zoom.push_back(item.Caption);
  EXPECT_EQ(zoom, std::vector<std::string>{"15x"});
  bool autoSave = true;
  for (const TMenuItem& item : FDriver.Menu(FMain.Hwnd, {kBarColourList}))
    if (item.Caption == "Auto Save") autoSave = item.Checked;
  EXPECT_FALSE(autoSave);
  EXPECT_TRUE(ListColours().empty());
  Close();

  const std::optional<std::u16string> written = Utf16LeText(FTintwell.ReadFile("Tintwell.ini").value_or(""));
  ASSERT_TRUE(written.has_value()) << "the file is no longer UTF-16";
  EXPECT_TRUE(written->starts_with(mine + u"[Main]\r\nLanguage=English\r\nZoomState=3\r\nAutoSave=0\r\n"));
  EXPECT_EQ(written->find(u"[Main]"), written->rfind(u"[Main]")) << "a second [Main] section";
}

TEST_F(MainWindowSettingsTest, StoredListIsReadAtStartAndWrittenAtExit) {
  FTintwell.Place("Tintwell.ini", Settings());
  FTintwell.Place("Tintwell.txt", "FF8000 orange\r\n123456\r\n");
  Start();
  ASSERT_TRUE(WaitListSize(2));
  EXPECT_EQ(ListColours(), (std::vector<long long>{0x0080FF, kColour123456}));

  Desktop::SetRootColour("#102030");
  MoveMouseAndWaitPosition(20, 25);
  FDriver.Post(FMain.Hwnd, "WM_USER+101");
  ASSERT_TRUE(WaitListSize(3));
  Close();

  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), "102030\r\nFF8000 orange\r\n123456\r\n");
}

TEST_F(MainWindowSettingsTest, CapturesAfterAStoredListThatFailedToLoadAreSavedBesideIt) {
  FTintwell.Place("Tintwell.ini", Settings());
  FTintwell.Place("Tintwell.txt", "FF8000 orange\r\n");
  // Another program holds the stored list open without sharing while Tintwell starts.
  std::optional<TBackgroundDriver> holder;
  holder.emplace(std::vector<std::string>{"hold-file", WindowsPath("Tintwell.txt")});
  FTintwell.Start();
  TWindowInfo box = WaitDialog();
  EXPECT_NE(DialogText(box.Hwnd, "is not a correct colour list file"), "");
  FDriver.Post(box.Hwnd, "WM_CLOSE");
  FMain = FTintwell.WaitMainWindow(FDriver);
  EXPECT_TRUE(ListColours().empty());

  // It lets go; the user captures three colours and ends the program.
  holder->Process().Write("\n");
  ASSERT_EQ(holder->Process().ReadLine(std::chrono::seconds(10)).value_or(""), "released=1");
  holder.reset();
  MoveMouseAndWaitPosition(20, 25);
  for (const char* colour : {"102030", "405060", "708090"}) CaptureRootColour(colour);
  FDriver.Post(FMain.Hwnd, "WM_CLOSE");

  // One box tells where the colours went; the old list is as it was.
  box = WaitDialog();
  const std::string saved = DatedFile();
  ASSERT_NE(saved, "") << "no file beside the stored list";
  EXPECT_NE(DialogText(box.Hwnd, WindowsPath(saved)), "") << "the box does not name " << saved;
  FDriver.Post(box.Hwnd, "WM_CLOSE");
  EXPECT_EQ(FTintwell.WaitExit(), 0);
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), "FF8000 orange\r\n");
  EXPECT_EQ(FTintwell.ReadFile(saved).value_or(""), "708090\r\n405060\r\n102030\r\n");
}

TEST_F(MainWindowSettingsTest, ClosingWhileTheLanguageChoiceIsOpenOverTheLoadErrorEndsTheProgram) {
  // A first start (no settings): the language choice opens from inside the error box of a
  // stored list that another program holds open without sharing.
  FTintwell.Place("Tintwell.txt", "FF8000 orange\r\n");
  TBackgroundDriver holder({"hold-file", WindowsPath("Tintwell.txt")});
  FTintwell.Start();
  const TWindowInfo box = WaitDialog();
  EXPECT_NE(DialogText(box.Hwnd, "is not a correct colour list file"), "");
  const TWindowInfo language = FDriver.WaitVisibleWindow(TTintwell::kWindowClass, "Language");
  EXPECT_EQ(language.Pid, box.Pid);

  // Another program asks it to close; nobody answers the box. The hidden application window
  // is the one without a size (the main window is made but not shown yet).
  THandle application = 0;
  for (const TWindowInfo& window : FDriver.Windows(TTintwell::kWindowClass, TTintwell::kTitle))
    if (window.Pid == box.Pid && window.W == 0 && window.H == 0) application = window.Hwnd;
  ASSERT_NE(application, 0) << "no hidden application window";
  FDriver.Post(application, "WM_CLOSE");
  EXPECT_EQ(FTintwell.WaitExit(), 0) << "the error box under the language choice stayed open";
  EXPECT_TRUE(FTintwell.ReadFile("Tintwell.ini").has_value()) << "the shut-down did not run";
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), "FF8000 orange\r\n");
}

TEST_F(MainWindowSettingsTest, AFolderInPlaceOfTheStoredListIsNoListAndTheColoursGoBesideIt) {
  FTintwell.Place("Tintwell.ini", Settings());
  std::filesystem::create_directory(FTintwell.PathOf("Tintwell.txt"));
  FTintwell.Place("Tintwell.txt/keep", "x");
  // Like a missing list: no message, an empty list.
  Start();
  EXPECT_TRUE(NoDialog());
  EXPECT_TRUE(ListColours().empty());
  MoveMouseAndWaitPosition(20, 25);
  for (const char* colour : {"102030", "405060", "708090"}) CaptureRootColour(colour);

  // The list cannot be written over the folder: one box says why and where the colours went.
  FDriver.Post(FMain.Hwnd, "WM_CLOSE");
  const TWindowInfo box = WaitDialog();
  const std::string saved = DatedFile();
  ASSERT_NE(saved, "") << "no file beside the stored list";
  EXPECT_EQ(DialogText(box.Hwnd, "Unable to create"),
            "Unable to create file \"" + WindowsPath("Tintwell.txt") +
                "\": Is a directory\n\nThe colours of this session were saved to " + WindowsPath(saved) +
                ".");
  FDriver.Post(box.Hwnd, "WM_CLOSE");
  EXPECT_EQ(FTintwell.WaitExit(), 0);
  EXPECT_EQ(FTintwell.ReadFile(saved).value_or(""), "708090\r\n405060\r\n102030\r\n");
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt/keep").value_or(""), "x");
}

TEST_F(MainWindowSettingsTest, OnlyTheProgramsOwnLeftoverTemporaryFilesAreRemovedAtStart) {
  FTintwell.Place("Tintwell.ini", Settings());
  FTintwell.Place("Tintwell.txt", "123456\r\n");
  // What writes and the folder test leave when a kill cuts them short...
  FTintwell.Place("Tintwell.txt.~tw1a2b3c4d5e6f7a8b.tmp", std::string(100000, 'x'));
  FTintwell.Place("Tintwell.ini.~tw00000000000000ff.tmp", "[Main]\r\n");
  FTintwell.Place("Tintwell.exe.~tw0123456789abcdef.tmp", "");
  // ...and names that only look alike: a user's files, and a link of the form that leads
  // to a file in another folder. Under Wine a link looks like the file it leads to.
  const std::vector<std::string> kept{"Tintwell.ini.0.tmp",    "Tintwell.ini.dead.tmp",
                                      "Tintwell.txt.2024.tmp", "Tintwell.txt.cafe.tmp",
                                      "notes.txt.12.tmp",      "Tintwell.txt.~tw0123456789ABCDEF.tmp"};
  for (const std::string& name : kept) FTintwell.Place(name, "mine");
  const std::filesystem::path elsewhere = FTintwell.Folder() + "-elsewhere";
  std::filesystem::create_directory(elsewhere);
  std::ofstream(elsewhere / "mine.txt") << "mine";
  std::filesystem::create_symlink(elsewhere / "mine.txt",
                                  FTintwell.PathOf("Tintwell.txt.~tw00000000000000aa.tmp"));
  Start();
  ASSERT_TRUE(WaitListSize(1));

  std::vector<std::string> expected = kept;
  expected.insert(expected.end(),
                  {"Tintwell.exe", "Tintwell.ini", "Tintwell.txt", "Tintwell.txt.~tw00000000000000aa.tmp"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FTintwell.Files(), expected);
  std::ifstream target(elsewhere / "mine.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "mine")
      << "the link's target was touched";
  Close();
}

TEST_F(MainWindowSettingsTest, TheCleanUpDoesNotFollowALinkedStoredList) {
  std::filesystem::create_directory(FTintwell.PathOf("kept"));
  FTintwell.Place("kept/colours.txt", "123456\r\n");
  FTintwell.Place("kept/colours.txt.~tw0123456789abcdef.tmp", "mine");
  FTintwell.Place("kept/colours.txt.abc123.tmp", "mine");
  FTintwell.Place("Tintwell.ini", Settings());
  std::filesystem::create_symlink("kept/colours.txt", FTintwell.PathOf("Tintwell.txt"));
  Start();
  ASSERT_TRUE(WaitListSize(1));
  EXPECT_TRUE(FTintwell.ReadFile("kept/colours.txt.~tw0123456789abcdef.tmp").has_value());
  EXPECT_TRUE(FTintwell.ReadFile("kept/colours.txt.abc123.tmp").has_value());
  Close();
}

TEST_F(MainWindowSettingsTest, AStoredListAndSettingsThatAreLinksAreWrittenThroughTheLinks) {
  std::filesystem::create_directory(FTintwell.PathOf("kept"));
  FTintwell.Place("kept/colours.txt", "123456\r\n");
  FTintwell.Place("kept/options.ini", Settings());
  std::filesystem::create_symlink("kept/colours.txt", FTintwell.PathOf("Tintwell.txt"));
  std::filesystem::create_symlink("kept/options.ini", FTintwell.PathOf("Tintwell.ini"));
  Start();
  ASSERT_TRUE(WaitListSize(1));
  MoveMouseAndWaitPosition(20, 25);
  CaptureRootColour("A0B0C0");
  Close();

  EXPECT_TRUE(std::filesystem::is_symlink(FTintwell.PathOf("Tintwell.txt")));
  EXPECT_TRUE(std::filesystem::is_symlink(FTintwell.PathOf("Tintwell.ini")));
  EXPECT_EQ(FTintwell.ReadFile("kept/colours.txt").value_or(""), "A0B0C0\r\n123456\r\n");
  EXPECT_NE(FTintwell.ReadFile("kept/options.ini").value_or("").find("PickingArea=0\r\n"), std::string::npos);
  EXPECT_EQ(FTintwell.Files(),
            (std::vector<std::string>{"Tintwell.exe", "Tintwell.ini", "Tintwell.txt", "kept"}));
}

TEST_F(MainWindowSettingsTest, AReadOnlyStoredListStaysAndTheSessionGoesBesideIt) {
  FTintwell.Place("Tintwell.ini", Settings());
  FTintwell.Place("Tintwell.txt", "123456\r\n");
  std::filesystem::permissions(FTintwell.PathOf("Tintwell.txt"), std::filesystem::perms::owner_read |
                                                                     std::filesystem::perms::group_read |
                                                                     std::filesystem::perms::others_read);
  Start();
  ASSERT_TRUE(WaitListSize(1));
  MoveMouseAndWaitPosition(20, 25);
  CaptureRootColour("A0B0C0");

  FDriver.Post(FMain.Hwnd, "WM_CLOSE");
  const TWindowInfo box = WaitDialog();
  const std::string saved = DatedFile();
  ASSERT_NE(saved, "") << "no file beside the stored list";
  const std::string text = DialogText(box.Hwnd, "Unable to create");
  EXPECT_EQ(text.rfind("Unable to create file \"" + WindowsPath("Tintwell.txt") + "\": ", 0), 0u) << text;
  EXPECT_TRUE(text.ends_with("\n\nThe colours of this session were saved to " + WindowsPath(saved) + "."))
      << text;
  FDriver.Post(box.Hwnd, "WM_CLOSE");
  // The rest of the shut-down runs: the settings are written.
  EXPECT_EQ(FTintwell.WaitExit(), 0);
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), "123456\r\n");
  EXPECT_EQ(FTintwell.ReadFile(saved).value_or(""), "A0B0C0\r\n123456\r\n");
  EXPECT_NE(FTintwell.ReadFile("Tintwell.ini").value_or("").find("PickingArea=0"), std::string::npos)
      << "the settings were not saved after the failed list";
}

// A disk with room for the settings but not for the list: neither the stored list nor the
// dated file can be written, and one box says so.
TEST_F(MainWindowSettingsTest, OnAFullDiskOneBoxSaysTheColoursCouldNotBeSaved) {
  std::string stored;
  for (int i = 0; i < 200; ++i) stored += "0000" + std::string(i % 2 ? "AA" : "BB") + "\r\n";
  FTintwell.Place("Tintwell.ini", Settings());
  FTintwell.Place("Tintwell.txt", stored);
  StartOnDisk({.Room = 1024});
  ASSERT_TRUE(WaitListSize(200));
  MoveMouseAndWaitPosition(20, 25);
  for (const char* colour : {"102030", "405060", "708090"}) CaptureRootColour(colour);

  FDriver.Post(FMain.Hwnd, "WM_CLOSE");
  const TWindowInfo box = WaitDialog();
  const std::string text = DialogText(box.Hwnd, "could not be saved");
  EXPECT_EQ(text.rfind("Unable to write file \"" + WindowsPath("Tintwell.txt") +
                           "\": Disk full.\nUnable to "
                           "write file \"" +
                           WindowsPath("Tintwell 20"),
                       0),
            0u)
      << text;
  EXPECT_TRUE(text.ends_with(".txt\": Disk full.\n\nThe colours of this session could not be saved."))
      << text;
  FDriver.Post(box.Hwnd, "WM_CLOSE");
  EXPECT_EQ(FTintwell.WaitExit(), 0) << "a second box held up the exit";
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), stored);
  EXPECT_EQ(FTintwell.Files(), (std::vector<std::string>{"Tintwell.exe", "Tintwell.ini", "Tintwell.txt"}))
      << "a dated or temporary file was left";
  EXPECT_NE(FTintwell.ReadFile("Tintwell.ini").value_or("").find("PickingArea=0"), std::string::npos)
      << "the settings, which fit, were not saved";
}

TEST_F(MainWindowSettingsTest, SettingsThatCannotBeReadAreNotOverwritten) {
  // A folder where the settings file belongs cannot be read; saving the defaults over it
  // would fail with an error box and keep the program from ending.
  std::filesystem::create_directory(FTintwell.PathOf("Tintwell.ini"));
  Start();
  Close();
  EXPECT_TRUE(std::filesystem::is_directory(FTintwell.PathOf("Tintwell.ini")));
}

}  // namespace
