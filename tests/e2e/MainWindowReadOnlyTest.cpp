// A start from a folder that the program cannot write to: the write-permission warning once,
// the window then works, and at exit neither the settings nor the stored list are written.
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "MainWindowTestSupport.h"

namespace {

constexpr const char* kWarningText =
    "The portable version of this program must be run from a writable location. The program will be unable "
    "to "
    "save settings or any other data in the current directory.";

// Makes a folder read-only for the program for the lifetime of the object. Wine runs as root
// here, and root ignores the permission bits; the immutable attribute (chattr +i) stops root
// too: no file can be created, deleted or renamed in the folder. The files already in it
// stay writable, so a program that wrote them in place would still be caught. As another
// user the permission bits are enough.
class TReadOnlyFolder {
 public:
  explicit TReadOnlyFolder(const std::string& folder) : FFolder(folder) {
    FImmutable = geteuid() == 0;
    const TRunResult result =
        FImmutable ? RunCommand({"chattr", "+i", FFolder}) : RunCommand({"chmod", "a-w", FFolder});
    FApplied = result.ExitCode == 0;
  }
  ~TReadOnlyFolder() {
    if (FApplied)
      RunCommand(FImmutable ? std::vector<std::string>{"chattr", "-i", FFolder}
                            : std::vector<std::string>{"chmod", "u+w", FFolder});
  }
  bool Applied() const { return FApplied; }

 private:
  std::string FFolder;
  bool FImmutable = false;
  bool FApplied = false;
};

class MainWindowReadOnlyTest : public TMainWindowTest {
 protected:
  std::map<std::string, std::string> Contents() {
    std::map<std::string, std::string> contents;
    for (const std::string& name : FTintwell.Files())
      if (name != "Tintwell.exe") contents[name] = FTintwell.ReadFile(name).value_or("");
    return contents;
  }
};

TEST_F(MainWindowReadOnlyTest, WarnsOnceAndWritesNothingAtExit) {
  FTintwell.Place("Tintwell.ini", Settings("ZoomState=1\r\nAutoSave=1\r\n"));
  FTintwell.Place("Tintwell.txt", "123456\r\n");
  const std::map<std::string, std::string> before = Contents();
  TReadOnlyFolder readOnly(FTintwell.Folder());
  if (!readOnly.Applied()) GTEST_SKIP() << "this machine cannot make a folder read-only for the program";

  FTintwell.Start();
  const TWindowInfo box = FDriver.WaitVisibleWindow("#32770", "Write Permission Denied");
  bool textFound = false;
  for (const TWindowInfo& child : FDriver.Children(box.Hwnd))
    textFound |= FDriver.Text(child.Hwnd) == kWarningText;
  EXPECT_TRUE(textFound) << "the warning's text";
  FDriver.Post(box.Hwnd, "WM_CLOSE");
  FMain = FTintwell.WaitMainWindow(FDriver);
  EXPECT_FALSE(WaitUntil([&] { return !FDriver.Windows("#32770", "*").empty(); }, std::chrono::seconds(1)))
      << "the warning came a second time";

  // The window works: the stored list was read, a capture adds to it, the lens changes.
  EXPECT_TRUE(WaitListSize(1));
  FDriver.Post(FMain.Hwnd, "WM_USER+101");
  EXPECT_TRUE(WaitListSize(2));
  FocusMain();
  Desktop::Key("Prior");
  WaitKeysHandled();  // the WM_CLOSE posted next would overtake the key
  Close();

  EXPECT_EQ(Contents(), before) << "a file beside the program was written";
}

}  // namespace
