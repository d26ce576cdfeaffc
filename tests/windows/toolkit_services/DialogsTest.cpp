// The common dialogs and the input query, answered from inside their modal loops.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "DialogDriver.h"
#include "toolkit/ColorDialog.h"
#include "toolkit/FileDialogs.h"
#include "toolkit/InputQuery.h"
#include "toolkit/WinString.h"

namespace {

// A literal with embedded terminators, all of them kept.
template <std::size_t N>
std::wstring Nuls(const wchar_t (&text)[N]) {
  // N counts the terminator the compiler appends, so N - 1 drops that one and keeps those written
  // out. Building the string from the pointer alone would stop at the first embedded terminator.
  return std::wstring(text, N - 1);
}

TEST(FileDialogFilterTest, BarsBecomeTerminators) {
  struct TCase {
    const char* Name;
    const char* Filter;
    std::wstring Expected;
  };
  // Descriptions and patterns go in pairs, each part ends with a terminator, and one more closes
  // the list. In "A|*.a|B" the B has no pattern and is dropped.
  const TCase cases[] = {
      {"one entry", "Colour List|*.txt;*.aco;*.gpl", Nuls(L"Colour List\0*.txt;*.aco;*.gpl\0\0")},
      {"four entries", "Colour List|*.txt|HTML|*.htm|ACO|*.aco|GPL|*.gpl",
       Nuls(L"Colour List\0*.txt\0HTML\0*.htm\0ACO\0*.aco\0GPL\0*.gpl\0\0")},
      {"description without pattern", "A|*.a|B", Nuls(L"A\0*.a\0\0")},
      {"empty", "", L""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FileDialogFilter(c.Filter), c.Expected);
  }
}

// InputQuery blocks until its dialog closes, so the driver has to exist before the call. Its
// action runs inside the modal loop and copies the texts out, because the controls are gone when
// the checks run.
TEST(InputQueryTest, OkReturnsTheEditedText) {
  std::wstring shown, caption;
  TDialogDriver driver([&](HWND dialog) {
    wchar_t text[128] = {};
    GetDlgItemTextW(dialog, kInputQueryEditId, text, 128);
    shown = text;
    GetWindowTextW(dialog, text, 128);
    caption = text;
    SetDlgItemTextW(dialog, kInputQueryEditId, L"Sea \u00B0");
    // Posted and not sent, so the action returns to the timer procedure before the dialog handles
    // OK and closes.
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  std::string value = "Sky; Sea";
  EXPECT_TRUE(InputQuery(nullptr, "Comment Colour", "", value));
  EXPECT_TRUE(driver.Acted());
  EXPECT_EQ(shown, L"Sky; Sea");
  EXPECT_EQ(caption, L"Comment Colour");
  EXPECT_EQ(value, "Sea \xC2\xB0");
}

// The edit field is changed before Cancel, so the check on the value shows that the field's text
// is not copied back.
TEST(InputQueryTest, CancelKeepsTheValue) {
  std::wstring prompt;
  TDialogDriver driver([&](HWND dialog) {
    wchar_t text[128] = {};
    GetDlgItemTextW(dialog, kInputQueryPromptId, text, 128);
    prompt = text;
    SetDlgItemTextW(dialog, kInputQueryEditId, L"changed");
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  std::string value = "kept";
  EXPECT_FALSE(InputQuery(nullptr, "Caption", "Name:", value));
  EXPECT_EQ(prompt, L"Name:");
  EXPECT_EQ(value, "kept");
}

// Each half has a driver in its own block. A driver acts once, and its destructor clears the
// shared current pointer, so the first must be gone before the second is made.
TEST(ColorDialogTest, OkGivesTheColourAndCancelNothing) {
  {
    TDialogDriver driver([](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDOK, 0); });
    // The high byte is no part of the colour.
    EXPECT_EQ(ShowColorDialog(nullptr, 0x12345678), std::optional<TColor>(0x345678));
    EXPECT_TRUE(driver.Acted());
  }
  {
    TDialogDriver driver([](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_EQ(ShowColorDialog(nullptr, 0xFF), std::nullopt);
    EXPECT_TRUE(driver.Acted());
  }
}

// Gives each test a folder under the temp directory, named by process id so that test programs
// running at the same time do not share it.
class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    FDir = std::filesystem::path(temp) / ("tintwell-dialog-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(FDir);
  }
  void TearDown() override {
    // The overload with an error code does not throw for a file system error, so a file still held
    // open cannot fail the test during clean-up.
    std::error_code ignored;
    std::filesystem::remove_all(FDir, ignored);
  }
  std::string Dir() const { return Narrow(FDir.wstring()); }

  std::filesystem::path FDir;
};

// Types a name into the dialog's file name box and confirms.
TDialogDriver::TAction TypeAndConfirm(std::wstring name) {
  // The name is captured by value because the action runs after this function has returned.
  return [name](HWND dialog) {
    constexpr int kFileNameCombo = 0x047C, kFileNameEdit = 0x0480;
    // SetDlgItemTextW returns zero when the dialog has no control with that id; the plain edit
    // field is tried then.
    if (!SetDlgItemTextW(dialog, kFileNameCombo, name.c_str()))
      SetDlgItemTextW(dialog, kFileNameEdit, name.c_str());
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  };
}

// "colours" is typed without an extension and comes back as colours.txt through DefaultExt. The
// test creates no such file first, so no overwrite question is expected, and the driver, which
// acts once, could not answer one.
TEST_F(FileDialogTest, SaveAddsTheDefaultExtensionAndReportsTheFilter) {
  TFileDialogArgs args;
  args.Filter = "Colour List|*.txt|HTML|*.htm|ACO|*.aco|GPL|*.gpl";
  args.DefaultExt = "txt";
  args.InitialDir = Dir();
  args.OverwritePrompt = true;
  TDialogDriver driver(TypeAndConfirm(L"colours"));
  auto result = ShowSaveFileDialog(args);
  ASSERT_TRUE(driver.Acted());
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(std::filesystem::path(Widen(result->FileName)).filename(), L"colours.txt");
  // Filter entries count from 1, so the untouched choice is the first one.
  EXPECT_EQ(result->FilterIndex, 1);
}

TEST_F(FileDialogTest, OpenReturnsTheChosenFileAndCancelNothing) {
  {
    // The file is created first so that the open dialog has an existing file to return; its
    // content does not matter.
    std::FILE* file = _wfopen((FDir / L"list.gpl").c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
  }
  TFileDialogArgs args;
  args.Filter = "Colour List|*.txt;*.aco;*.gpl";
  args.InitialDir = Dir();
  {
    TDialogDriver driver(TypeAndConfirm(L"list.gpl"));
    auto result = ShowOpenFileDialog(args);
    ASSERT_TRUE(driver.Acted());
    ASSERT_TRUE(result.has_value());
    // Compares the files and not the path texts, since the dialog may spell the temp folder
    // differently, for example with a long name in place of a short one.
    EXPECT_TRUE(
        std::filesystem::equivalent(std::filesystem::path(Widen(result->FileName)), FDir / L"list.gpl"));
  }
  {
    TDialogDriver driver([](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_FALSE(ShowOpenFileDialog(args).has_value());
    EXPECT_TRUE(driver.Acted());
  }
}

}  // namespace
