// The settings file: the reading rules of every key, the file written at exit, and a file
// that cannot be read being left alone.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "../support/ChildProcess.h"
#include "../support/ShippedData.h"
#include "app/model/Settings.h"
#include "toolkit/IniFile.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a directory of its own under the system's temporary path, and FPath names a
// settings file in it that does not exist until a test writes it. The tests put exact bytes there,
// load them through LoadSettingsFile and compare the resulting TSettings, or save and compare the
// bytes that SaveSettingsFile leaves. TearDown removes the directory with whatever a test put in
// it, so no state passes from one test to the next.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random name keeps test processes that run at the same time out of each other's directory;
    // create_directories would accept an existing one without complaint.
    std::random_device random;
    FDir = fs::temp_directory_path() / ("tintwell-settings-" + std::to_string(random()));
    fs::create_directories(FDir);
    FPath = FDir / "Tintwell.ini";
  }
  void TearDown() override {
    // With an error code remove_all reports a failure instead of throwing, so a directory that
    // cannot be removed does not fail the test.
    std::error_code ignored;
    fs::remove_all(FDir, ignored);
  }

  // Replaces the whole file. Binary mode keeps "\r\n" as given on every platform, and the
  // temporary stream closes at the end of the statement, so the text is on disk before the next
  // call reads it.
  void WriteFile(const std::string& text) const { std::ofstream(FPath, std::ios::binary) << text; }
  // A file that cannot be opened reads as an empty string, so a comparison with expected text
  // fails rather than throws.
  std::string ReadFile() const {
    std::ifstream in(FPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Loads a file that holds nothing but a [Main] section with the given lines, each of which must
  // bring its own "\r\n". The check is an EXPECT because gtest's ASSERT macros return without a
  // value and do not compile in a function that returns one.
  TSettings Load(const std::string& mainLines) {
    WriteFile("[Main]\r\n" + mainLines);
    const TSettingsLoad load = LoadSettingsFile(FPath);
    EXPECT_TRUE(load.FileRead);
    return load.Settings;
  }

  fs::path FDir;
  fs::path FPath;
};

// A first start: the file's defaults, and the file written at exit with the 17 keys in the
// writing order.
TEST_F(SettingsTest, MissingFileGivesDefaultsAndExitWritesAllKeysInOrder) {
  // Nothing has been written yet. A missing file counts as read, unlike one that exists but cannot
  // be read, and that difference is what allows the save below to create it.
  const TSettingsLoad load = LoadSettingsFile(FPath);
  EXPECT_TRUE(load.FileRead);
  const TSettings& s = load.Settings;
  EXPECT_TRUE(s.PartnerLink);
  EXPECT_EQ(s.Separator, TSeparatorChoice::Comma);
  EXPECT_FALSE(s.AutoCopy);
  EXPECT_TRUE(s.AutoSave);
  EXPECT_FALSE(s.MouseColorCapture);
  EXPECT_EQ(s.NumberOfColours, 18);
  EXPECT_EQ(s.ColorChart, 0);
  EXPECT_EQ(s.Hotkey, 0x8058);
  EXPECT_EQ(s.HotkeyFreeze, 0);
  EXPECT_EQ(s.HotkeyLock, 0);
  EXPECT_EQ(s.ZoomState, 1);
  EXPECT_FALSE(s.EnableOnTop);
  EXPECT_EQ(s.MixMode, 0);
  EXPECT_FALSE(s.ShowCssCode);
  EXPECT_FALSE(s.LowercaseCode);
  EXPECT_EQ(s.PickingArea, 0);
  EXPECT_EQ(s.Language, "NoSuchLanguage");

  TSettings atExit = s;
  // The default language is a name that stands for no choice yet. It has to be replaced here, or
  // the saved text would differ from kDefaultSettings in its Language line.
  atExit.Language = "English";
  ASSERT_TRUE(SaveSettingsFile(FPath, atExit));
  // Compares the whole text, so a changed key order, line end or extra line fails as well as a
  // wrong value.
  EXPECT_EQ(ReadFile(), kDefaultSettings);
}

// Each value as the window will show it; fields read as integers (Booleans 0 or 1).
TEST_F(SettingsTest, ValuesReadByTheKeysRules) {
  using TField = std::function<int(const TSettings&)>;
  // Enumerations and Booleans are cast to int so that one table with one expected column can cover
  // fields of different types.
  const TField separator = [](const TSettings& s) { return static_cast<int>(s.Separator); };
  const TField zoom = [](const TSettings& s) { return s.ZoomState; };
  const TField area = [](const TSettings& s) { return s.PickingArea; };
  const TField chart = [](const TSettings& s) { return s.ColorChart; };
  const TField colours = [](const TSettings& s) { return s.NumberOfColours; };
  const TField mix = [](const TSettings& s) { return s.MixMode; };
  const TField hotkey = [](const TSettings& s) { return static_cast<int>(s.Hotkey); };
  const TField freeze = [](const TSettings& s) { return static_cast<int>(s.HotkeyFreeze); };
  const TField lock = [](const TSettings& s) { return static_cast<int>(s.HotkeyLock); };
  const TField autoCopy = [](const TSettings& s) { return static_cast<int>(s.AutoCopy); };
  const TField autoSave = [](const TSettings& s) { return static_cast<int>(s.AutoSave); };
  const TField partner = [](const TSettings& s) { return static_cast<int>(s.PartnerLink); };
  const TField onTop = [](const TSettings& s) { return static_cast<int>(s.EnableOnTop); };
  const TField mouse = [](const TSettings& s) { return static_cast<int>(s.MouseColorCapture); };
  const TField css = [](const TSettings& s) { return static_cast<int>(s.ShowCssCode); };
  const TField lower = [](const TSettings& s) { return static_cast<int>(s.LowercaseCode); };
  constexpr int kNone = static_cast<int>(TSeparatorChoice::None);
  constexpr int kComma = static_cast<int>(TSeparatorChoice::Comma);
  constexpr int kSemicolon = static_cast<int>(TSeparatorChoice::Semicolon);
  constexpr int kSpace = static_cast<int>(TSeparatorChoice::Space);

  // A value that is empty or no number gives the key's default, while a number out of range
  // follows a rule of its own key: zoom falls to 0, picking area to -1, notation and mixing mode
  // to 0 except that -1 is kept. Separators go by the low byte: 300 - 256 = 44, and -212 + 256 =
  // 44, both a comma. Hotkeys keep 16 bits: 98392 - 65536 = 32856, which is 0x8058. Booleans go by
  // the first character, so "10" is true and "yes" is false.
  const struct {
    const char* name;
    const char* lines;
    TField field;
    int expected;
  } cases[] = {
      {"separator 300 is its low byte, a comma", "Separator=300\r\n", separator, kComma},
      {"separator 0 names none", "Separator=0\r\n", separator, kNone},
      {"separator 59", "Separator=59\r\n", separator, kSemicolon},
      {"separator 32", "Separator=32\r\n", separator, kSpace},
      {"separator 44 + 256 * 2", "Separator=556\r\n", separator, kComma},
      {"negative separator by its low byte", "Separator=-212\r\n", separator, kComma},
      {"separator empty gives the default", "Separator=\r\n", separator, kComma},
      {"zoom 7 disables the lens", "ZoomState=7\r\n", zoom, 0},
      {"zoom 0 disables the lens", "ZoomState=0\r\n", zoom, 0},
      {"zoom negative disables the lens", "ZoomState=-1\r\n", zoom, 0},
      {"zoom 3 is 15x", "ZoomState=3\r\n", zoom, 3},
      {"zoom no number gives the default", "ZoomState=2x\r\n", zoom, 1},
      {"picking area 9 checks none", "PickingArea=9\r\n", area, -1},
      {"picking area -1 checks none", "PickingArea=-1\r\n", area, -1},
      {"picking area 3 is 7 by 7", "PickingArea=3\r\n", area, 3},
      {"notation 20 keeps HEX", "ColorChart=20\r\n", chart, 0},
      {"notation 14 keeps HEX", "ColorChart=14\r\n", chart, 0},
      {"notation -2 keeps HEX", "ColorChart=-2\r\n", chart, 0},
      {"notation -1 selects none", "ColorChart=-1\r\n", chart, -1},
      {"notation 13 is TColor", "ColorChart=13\r\n", chart, 13},
      {"wheel size 7 checks none", "NumberOfColours=7\r\n", colours, 0},
      {"wheel size 54", "NumberOfColours=54\r\n", colours, 54},
      {"wheel size 6", "NumberOfColours=6\r\n", colours, 6},
      {"mixing mode 3 reads as RGB", "MixMode=3\r\n", mix, 0},
      {"mixing mode -2 reads as RGB", "MixMode=-2\r\n", mix, 0},
      {"mixing mode -1 selects none", "MixMode=-1\r\n", mix, -1},
      {"mixing mode 2 is HSL", "MixMode=2\r\n", mix, 2},
      {"hotkey 0 is no hotkey", "Hotkey=0\r\n", hotkey, 0},
      {"hotkey keeps its low 16 bits", "Hotkey=98392\r\n", hotkey, 0x8058},
      {"freeze hotkey -1 is all 16 bits", "HotkeyFreeze=-1\r\n", freeze, 0xFFFF},
      {"lock hotkey Ctrl+L", "HotkeyLock=16460\r\n", lock, 0x404C},
      {"auto copy yes reads as false", "AutoCopy=yes\r\n", autoCopy, 0},
      {"auto copy 1", "AutoCopy=1\r\n", autoCopy, 1},
      {"auto copy 10 starts with 1", "AutoCopy=10\r\n", autoCopy, 1},
      {"auto save empty gives the default", "AutoSave=\r\n", autoSave, 1},
      {"auto save 0", "AutoSave=0\r\n", autoSave, 0},
      {"partner link true reads as false", "PartnerLink=true\r\n", partner, 0},
      {"stay on top 1", "EnableOnTop=1\r\n", onTop, 1},
      {"mouse capture 1", "MouseColorCapture=1\r\n", mouse, 1},
      {"show css 1", "ShowCssCode=1\r\n", css, 1},
      {"lower case 1", "LowercaseCode=1\r\n", lower, 1},
  };
  // Load rewrites the file for each case, so no key is left over from the case before and the
  // order of the rows does not matter.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.field(Load(c.lines)), c.expected);
  }
}

// Language is the exception to the rule that an empty value gives the default: "Language=" is kept
// as an empty string, and the default appears when the key is absent, as in the third line.
TEST_F(SettingsTest, LanguageEmptyReadsAsEmptyNotAsDefault) {
  EXPECT_EQ(Load("Language=\r\n").Language, "");
  EXPECT_EQ(Load("Language=German\r\n").Language, "German");
  EXPECT_EQ(Load("Other=1\r\n").Language, "NoSuchLanguage");
}

// What a hand-edited value is written back as at exit, when the user changed nothing.
TEST_F(SettingsTest, OddValuesAreWrittenBackAsTheWindowShowsThem) {
  // Stored lines carry no line end; the loop adds it. Most rows are written back as the value they
  // were read as, for example separator 0 is read as None and written as 63, the code of "?".
  // Picking area is different: 9 loads as -1, yet the file still says 9 after the save.
  const struct {
    const char* name;
    const char* stored;
    const char* written;
  } cases[] = {
      {"zoom 7 is written as 0", "ZoomState=7", "ZoomState=0"},
      {"separator 0 is written as ?", "Separator=0", "Separator=63"},
      {"separator 300 is written as comma", "Separator=300", "Separator=44"},
      {"notation 20 is written as HEX", "ColorChart=20", "ColorChart=0"},
      {"notation -1 stays", "ColorChart=-1", "ColorChart=-1"},
      {"wheel size 7 is written as 0", "NumberOfColours=7", "NumberOfColours=0"},
      {"picking area 9 keeps its value", "PickingArea=9", "PickingArea=9"},
      {"hotkey keeps its low 16 bits", "Hotkey=98392", "Hotkey=32856"},
      {"auto copy yes is written as 0", "AutoCopy=yes", "AutoCopy=0"},
      {"mixing mode 5 is written as RGB", "MixMode=5", "MixMode=0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TSettings s = Load(std::string(c.stored) + "\r\n");
    ASSERT_TRUE(SaveSettingsFile(FPath, s));
    // The line ends on both sides make the match cover a whole line. Without them "ZoomState=0"
    // would also be found inside a longer key or value.
    EXPECT_NE(ReadFile().find(std::string("\r\n") + c.written + "\r\n"), std::string::npos) << ReadFile();
  }
}

// A save merges into the existing file: comments, other sections, unknown keys and their order
// stay, and keys that were not there are added.
TEST_F(SettingsTest, SaveKeepsWhatTheProgramDoesNotKnow) {
  WriteFile(
      "; kept comment\r\n"
      "[Window]\r\n"
      "Left=10\r\n"
      "[Main]\r\n"
      "Extra=keep me\r\n"
      "ZoomState=2\r\n"
      "PickingArea=9\r\n"
      "\r\n"
      "[Later]\r\n"
      "Key=Value\r\n");
  TSettings s = LoadSettingsFile(FPath).Settings;
  // Neither Separator nor Language is in the file yet, so these two show that new keys get
  // written, while ZoomState shows an existing one left in its place.
  s.Separator = TSeparatorChoice::Semicolon;
  s.Language = "German";
  ASSERT_TRUE(SaveSettingsFile(FPath, s));

  const std::string text = ReadFile();
  // Searching backwards from position 0 can match at the very start and nowhere else, which makes
  // this a "begins with" test that also fixes the order of the lines.
  EXPECT_EQ(
      text.rfind("; kept comment\r\n[Window]\r\nLeft=10\r\n[Main]\r\nExtra=keep me\r\nZoomState=2\r\n", 0),
      0u)
      << text;
  EXPECT_NE(text.find("PickingArea=9\r\n"), std::string::npos);
  EXPECT_NE(text.find("Separator=59\r\n"), std::string::npos);
  EXPECT_NE(text.find("Language=German\r\n"), std::string::npos);
  // The section header must still start a line and be followed directly by its key, so no key of
  // [Main] may have been added below it.
  EXPECT_NE(text.find("\r\n[Later]\r\nKey=Value\r\n"), std::string::npos);

  // Read back, the file gives what was saved.
  const TSettings again = LoadSettingsFile(FPath).Settings;
  EXPECT_EQ(again.Separator, TSeparatorChoice::Semicolon);
  EXPECT_EQ(again.ZoomState, 2);
  // The file still holds 9, which is out of range and therefore loads as -1 again.
  EXPECT_EQ(again.PickingArea, -1);
  EXPECT_EQ(again.Language, "German");
}

TEST_F(SettingsTest, SeparatorStoredAsCodeOfFirstCharacter) {
  EXPECT_EQ(SeparatorSetting(TSeparatorChoice::Comma), 44);
  EXPECT_EQ(SeparatorSetting(TSeparatorChoice::Semicolon), 59);
  EXPECT_EQ(SeparatorSetting(TSeparatorChoice::Space), 32);
  EXPECT_EQ(SeparatorSetting(TSeparatorChoice::None), 63);
  // Reading the stored number back must give the same choice for the three real separators; for
  // None the number is checked in one direction.
  for (const TSeparatorChoice choice :
       {TSeparatorChoice::Comma, TSeparatorChoice::Semicolon, TSeparatorChoice::Space})
    EXPECT_EQ(SeparatorFromSetting(SeparatorSetting(choice)), choice);
}

// Something that exists under the file's name but cannot be read (here a folder; on
// Windows also a file another program holds locked) must not be replaced at exit by a
// file of defaults.
TEST_F(SettingsTest, UnreadableFileIsReportedAndNotOverwritten) {
  // Creating a folder inside FPath makes FPath itself a folder, and one that is not empty, so it
  // can neither be read as a file nor simply be replaced by one.
  fs::create_directories(FPath / "inside");
  const TSettingsLoad load = LoadSettingsFile(FPath);
  EXPECT_FALSE(load.FileRead);
  // The caller still gets usable settings, the defaults, when the read fails.
  EXPECT_EQ(load.Settings.ZoomState, 1);

  // The save is given the path and the settings but not FileRead, so it has to notice the
  // unreadable file by itself. It answers with false here rather than with an exception.
  EXPECT_FALSE(SaveSettingsFile(FPath, load.Settings));
  EXPECT_TRUE(fs::is_directory(FPath / "inside"));
}

// A write cut short (here by a full disk) leaves the old file whole, the user's own lines
// included, and its error names the file and the reason.
TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndNamesTheReason) {
  const std::string original = "[Main]\r\nZoomState=2\r\n; mine\r\n";
  WriteFile(original);
  TSettings settings;
  // Differs from the stored 2, so a write that did get through would show in the file.
  settings.ZoomState = 3;
  // The size limit is set in a child process so that it cannot hinder the files this test process
  // writes later. The child's result is 0 when the exact message was thrown, and 1 when nothing
  // was thrown or the message was another.
  const int result = RunInChild([&] {
    // The old text is 29 bytes long. The new one keeps it and adds the missing keys, so it goes
    // past the limit partway through the write.
    LimitFileSize(original.size());
    try {
      SaveSettingsFile(FPath, settings);
    } catch (const TIniFileError& error) {
      // EFBIG is the system's error for a write beyond the file size limit, so its text is the
      // reason the message has to end with.
      const std::string expected = "Unable to write file \"" + FPath.string() + "\": " + std::strerror(EFBIG);
      if (error.what() == expected) return 0;
      std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
  });
  EXPECT_EQ(result, 0) << "no error, or one that did not name the file and the reason";
  EXPECT_EQ(ReadFile(), original);
  // The settings file must be the one entry in the directory; a temporary file left beside it
  // would make the count 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(FDir), fs::directory_iterator()), 1)
      << "a temporary file was left";
}

// The last extension alone is replaced: "my.picker.exe" becomes "my.picker.ini", not "my.ini".
TEST(SettingsPathTest, ExtensionReplacedByIni) {
  EXPECT_EQ(SettingsPath(fs::path("dir") / "Tintwell.exe"), fs::path("dir") / "Tintwell.ini");
  EXPECT_EQ(SettingsPath(fs::path("dir") / "my.picker.exe"), fs::path("dir") / "my.picker.ini");
}

}  // namespace
