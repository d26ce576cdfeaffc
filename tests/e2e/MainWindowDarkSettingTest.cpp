// Windows' setting for dark applications under Wine: Wine's uxtheme has no dark-mode
// exports, so the program starts light as usual, works and ends cleanly; a value of the
// wrong type reads as light.
#include <string>

#include "MainWindowTestSupport.h"

namespace {
constexpr const char* kPersonalize =
    "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// AppsUseLightTheme = 0 of the given registry type while it lives; removed again afterwards
// (a new prefix has none).
class TDarkAppsSetting {
 public:
  explicit TDarkAppsSetting(const char* type = "REG_DWORD") {
    Reg({"add", kPersonalize, "/v", "AppsUseLightTheme", "/t", type, "/d", "0", "/f"});
  }
  ~TDarkAppsSetting() { Reg({"delete", kPersonalize, "/v", "AppsUseLightTheme", "/f"}); }
  TDarkAppsSetting(const TDarkAppsSetting&) = delete;
  TDarkAppsSetting& operator=(const TDarkAppsSetting&) = delete;

  bool Set() const { return FSet; }

 private:
  void Reg(const std::vector<std::string>& args) {
    FSet = RunCommand(TSession::Get().WineCommand("reg", args)).ExitCode == 0;
  }
  bool FSet = false;
};

class MainWindowDarkSettingTest : public TMainWindowTest {
 protected:
  void CaptureRootColour(const std::string& rrggbb, std::size_t listSize) {
    Desktop::SetRootColour("#" + rrggbb);
    WaitScreenColour(10, 20, rrggbb);
    FDriver.Post(FMain.Hwnd, "WM_USER+101");
    ASSERT_TRUE(WaitListSize(listSize)) << "no capture of " << rrggbb;
  }
};
}  // namespace

TEST_F(MainWindowDarkSettingTest, DarkAppsSettingStartsLightWorksAndEndsCleanly) {
  TDarkAppsSetting dark;
  ASSERT_TRUE(dark.Set());
  FTintwell.Place("Tintwell.ini", Settings());
  Start();
  // Found by the light class, as a second start would find it.
  EXPECT_EQ(FMain.Class, "Window");
  const TWindowInfo list = FDriver.Info(Control("lbDraw"));
  WaitScreenColour(list.ClientX + 3, list.ClientY + 3, "FFFFFF");  // the colour list is light

  Desktop::SetRootColour("#123456");
  MoveMouseAndWaitPosition(10, 20);
  FDriver.Post(FMain.Hwnd, "WM_USER+101");
  ASSERT_TRUE(WaitListSize(1));
  EXPECT_EQ(ListColours().front(), kColour123456);

  Close();
  const std::optional<std::string> settings = FTintwell.ReadFile("Tintwell.ini");
  ASSERT_TRUE(settings);
  EXPECT_NE(settings->find("Language=English"), std::string::npos);
}

TEST_F(MainWindowDarkSettingTest, ADarkAppsValueStoredAsTextMakesAWholeLightWindow) {
  TDarkAppsSetting text("REG_SZ");
  ASSERT_TRUE(text.Set());
  FTintwell.Place("Tintwell.ini", Settings());
  // Found by its title: creation went past the dark-mode step without an error box.
  Start();
  MoveMouseAndWaitPosition(10, 20);
  CaptureRootColour("123456", 1);
  CaptureRootColour("A0B0C0", 2);

  // The text sample reads the comment store.
  MenuCommand(kBarTools, "Text");
  const TWindowInfo sample = FDriver.WaitVisibleWindow(TTintwell::kWindowClass, "Text");
  EXPECT_EQ(sample.Pid, FMain.Pid);

  Close();
  const std::optional<std::string> settings = FTintwell.ReadFile("Tintwell.ini");
  ASSERT_TRUE(settings) << "the settings were not written at exit";
  EXPECT_NE(settings->find("Language=English"), std::string::npos);
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), "A0B0C0\r\n123456\r\n");
}
