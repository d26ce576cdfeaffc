// Steps of the command tests: menu commands by position and caption, the captions of the
// menu tree, the tool windows the commands open and the language choice.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MainWindowTestSupport.h"

// Positions of the submenus inside the menu bar's entries.
inline constexpr int kOptionsZoom = 0;
inline constexpr int kOptionsSampleArea = 1;
inline constexpr int kOptionsSeparator = 8;
inline constexpr int kToolsWheels = 0;
inline constexpr int kWheelsNumberOfColours = 2;

// Messages and notifications the tests send to standard controls.
inline constexpr const char* kBmClick = "0xF5";
inline constexpr const char* kCbSetCurSel = "0x14E";

class TCommandsTest : public TMainWindowTest {
 protected:
  // Starts with settings in the given language plus "Key=Value" lines, and a stored list.
  void StartWith(const std::string& extraSettings, const std::string& storedList = "",
                 const std::string& language = "English") {
    FTintwell.Place("Tintwell.ini", "[Main]\r\nLanguage=" + language + "\r\n" + extraSettings);
    if (!storedList.empty()) FTintwell.Place("Tintwell.txt", storedList);
    Start();
  }

  // The copy that runs now: the first, or the one a restart started.
  TTintwell& Program() { return FRestarted ? *FRestarted : FTintwell; }
  // Ends the program as the user does, so it writes its settings and stored list.
  void CloseProgram() {
    FDriver.Post(FMain.Hwnd, "WM_CLOSE");
    ASSERT_EQ(Program().WaitExit(), 0);
  }
  // Closes the program and starts it again with the files it wrote.
  void Restart() {
    CloseProgram();
    auto next = std::make_unique<TTintwell>();
    for (const char* name : {"Tintwell.ini", "Tintwell.txt"})
      if (auto content = Program().ReadFile(name)) next->Place(name, *content);
    next->Start();
    FMain = next->WaitMainWindow(FDriver);
    FRestarted = std::move(next);
  }
  std::string SettingsFile() { return Program().ReadFile("Tintwell.ini").value_or(""); }

  // The captions of one (sub)menu of the bar, a line shown as "-".
  std::vector<std::string> MenuCaptions(const std::vector<int>& path) {
    return Captions(FDriver.Menu(FMain.Hwnd, path));
  }
  static std::vector<std::string> Captions(const std::vector<TMenuItem>& items) {
    std::vector<std::string> captions;
    for (const TMenuItem& item : items) captions.push_back(item.Separator ? "-" : item.Caption);
    return captions;
  }


  // A visible top-level window of the program's form class, found by its title.
  TWindowInfo WaitToolWindow(const std::string& title) {
    return FDriver.WaitVisibleWindow(TTintwell::kWindowClass, title);
  }
  bool WaitGone(THandle window) {
    return WaitUntil([&] {
      try {
        return !FDriver.Info(window).Visible;
      } catch (const std::exception&) {
        return true;  // destroyed
      }
    });
  }
  // A control of a window by its name, also inside a panel.
  THandle ChildOf(THandle window, const char* name) {
    for (const TWindowInfo& child : FDriver.Children(window))
      if (child.Id == ControlIdFromName(name)) return child.Hwnd;
    throw std::runtime_error(std::string("no control ") + name);
  }
  void PressButton(THandle window, const char* name) { FDriver.Post(ChildOf(window, name), kBmClick); }

  // The message box of the program, waited for; its text is that of its longest child.
  TWindowInfo WaitMessageBox() { return FDriver.WaitVisibleWindow("#32770", "*"); }
  std::string MessageBoxText(THandle box) {
    std::string longest;
    for (const TWindowInfo& child : FDriver.Children(box)) {
      std::string text = FDriver.Text(child.Hwnd);
      if (text.size() > longest.size()) longest = text;
    }
    return longest;
  }
  bool NoMessageBox(std::chrono::milliseconds wait = std::chrono::milliseconds(700)) {
    return !WaitUntil(
        [&] {
          for (const TWindowInfo& w : FDriver.Windows("#32770", "*"))
            if (w.Visible && w.Pid == FMain.Pid) return true;
          return false;
        },
        wait);
  }
  void CloseMessageBox(const TWindowInfo& box) {
    FDriver.Post(box.Hwnd, "WM_CLOSE");
    ASSERT_TRUE(WaitGone(box.Hwnd)) << "the message box stayed open";
  }

  // The language window, opened by the language command (whose caption never changes).
  TWindowInfo OpenLanguageWindow() {
    MenuCommand({kBarOptions}, "Language");
    return WaitToolWindow("Language");
  }
  // Selects a language in the open language window as a choice in its list does.
  void SelectInLanguageWindow(const TWindowInfo& window, const std::string& language) {
    const THandle combo = ChildOf(window.Hwnd, "cmbLanguage");
    const std::vector<std::string> items = FDriver.Combo(combo).Items;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] == language) FDriver.Send(combo, kCbSetCurSel, static_cast<long long>(i));
    ASSERT_EQ(FDriver.Combo(combo).Text, language);
  }
  void ChooseLanguage(const std::string& language) {
    const TWindowInfo window = OpenLanguageWindow();
    SelectInLanguageWindow(window, language);
    PressButton(window.Hwnd, "btnOK");
    ASSERT_TRUE(WaitGone(window.Hwnd)) << "the language window stayed open";
  }

  // Picks a colour as a capture does: the screen shows it under the sampling point.
  void PickColour(const std::string& hexColour, std::size_t listSizeAfter) {
    Desktop::SetRootColour(hexColour);
    MoveMouseAndWaitPosition(20, 20 + static_cast<int>(listSizeAfter));
    FDriver.Post(FMain.Hwnd, "WM_USER+101");
    ASSERT_TRUE(WaitListSize(listSizeAfter));
  }

  // Puts the pointer where no tool window is, so it does not hide what is read from the screen.
  void PointerAside() { FDriver.SetCursor(2, 2); }

  std::unique_ptr<TTintwell> FRestarted;
};
