// Libraries named as system ones, planted beside the program and in its current folder (a
// Downloads folder): the program loads none of them, whoever asks for one, and starts,
// captures, opens its dialogs and ends as usual.
#include <strings.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandsTestSupport.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kPlanted = {"comctl32", "comdlg32", "dwmapi",  "msimg32",
                                           "shell32",  "uxtheme",  "version", "winmm"};
// Wine's own user32 imports version.dll, so under Wine one beside the program is loaded before
// any code of the program runs (the user32 of Windows does not import it): beside the
// program, all but that one.
const std::vector<std::string> kPlantedBesideTheProgram = {"comctl32", "comdlg32", "dwmapi", "msimg32",
                                                           "shell32",  "uxtheme",  "winmm"};

class PlantedLibrariesTest : public TCommandsTest {
 protected:
  static void Plant(const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names)
      fs::copy_file(std::string(TINTWELL_PLANTED_DIR) + "/" + name + ".dll", folder + "/" + name + ".dll");
  }

  // The planted libraries that were loaded, by the marker each leaves beside itself.
  static std::vector<std::string> Loaded(const std::string& folder) {
    std::vector<std::string> loaded;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".loaded") loaded.push_back(entry.path().stem().string());
    return loaded;
  }

  // Wine then takes a library of such a name from the search path before its own, as
  // Windows does for any library that is not one of its known system libraries.
  static std::string PreferPlanted() {
    std::string names;
    for (const std::string& name : kPlanted) names += (names.empty() ? "" : ",") + name;
    return TSession::Get().Value("WINEDLLOVERRIDES") + ";" + names + "=n,b";
  }

  // A folder as Wine names it in module paths, ending in a backslash.
  static std::string WindowsFolder(const std::string& folder) {
    std::string path = "Z:" + folder + "\\";
    for (char& c : path)
      if (c == '/') c = '\\';
    return path;
  }

  static bool StartsWith(const std::string& text, const std::string& start) {
    return text.size() >= start.size() && strncasecmp(text.c_str(), start.c_str(), start.size()) == 0;
  }

  std::vector<std::string> ModulePaths() {
    std::vector<std::string> paths;
    for (const TFields& module : FDriver.Call({"modules", std::to_string(FMain.Pid)}))
      paths.push_back(module.Text("path"));
    return paths;
  }

  // No module of the process comes from the two folders but the program itself, and the
  // common controls are version 6, the manifest's side-by-side assembly.
  void ExpectSystemModules(const std::string& current) {
    const std::string program = WindowsFolder(FTintwell.Folder());
    bool sideBySide = false;
    for (const std::string& path : ModulePaths()) {
      if (!strcasecmp(path.c_str(), (program + "Tintwell.exe").c_str())) continue;
      EXPECT_FALSE(StartsWith(path, program)) << path;
      EXPECT_FALSE(StartsWith(path, WindowsFolder(current))) << path;
      const std::size_t name = path.rfind('\\') + 1;
      if (!strcasecmp(path.c_str() + name, "comctl32.dll"))
        sideBySide = path.find("\\winsxs\\") != std::string::npos;
    }
    EXPECT_TRUE(sideBySide) << "comctl32 is not the side-by-side version 6";
  }
};

TEST_F(PlantedLibrariesTest, NoneIsLoadedAndTheProgramWorksAsUsual) {
  FTintwell.Place("Tintwell.ini", Settings());
  Plant(FTintwell.Folder(), kPlantedBesideTheProgram);
  const std::string current = TSession::Get().NewFolder("current");
  Plant(current, kPlanted);

  FTintwell.StartUnder({"env", "-C", current, "WINEDLLOVERRIDES=" + PreferPlanted()});
  FMain = FTintwell.WaitMainWindow(FDriver);
  Desktop::SetRootColour("#123456");
  FocusMain();
  MoveMouseAndWaitPosition(10, 20);
  Desktop::Key("alt+x");
  ASSERT_TRUE(WaitListSize(1));
  EXPECT_EQ(ControlText("edCurrentColor"), "123456");

  // The Save As dialog brings the dialog and shell libraries, the About window the version one.
  MenuCommand(kBarColourList, "Save As...");
  const TWindowInfo dialog = FDriver.WaitVisibleWindow("#32770", "*");
  FDriver.Post(dialog.Hwnd, "WM_COMMAND", 2 /*IDCANCEL*/, 0);
  ASSERT_TRUE(WaitGone(dialog.Hwnd)) << "the Save As dialog stayed open";
  MenuCommand(kBarHelp, "About");
  const TWindowInfo about = WaitToolWindow("About");
  EXPECT_NE(FDriver.Text(ChildOf(about.Hwnd, "LabelAbout")).find("Version: " TINTWELL_VERSION),
            std::string::npos);
  ExpectSystemModules(current);
  PressButton(about.Hwnd, "ButtonOk");
  ASSERT_TRUE(WaitGone(about.Hwnd));
  Close();

  EXPECT_EQ(Loaded(FTintwell.Folder()), std::vector<std::string>{});
  EXPECT_EQ(Loaded(current), std::vector<std::string>{});
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt"), "123456\r\n");
  EXPECT_NE(FTintwell.ReadFile("Tintwell.ini").value_or("").find("Language=English\r\n"), std::string::npos);
}

}  // namespace
