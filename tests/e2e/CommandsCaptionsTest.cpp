// The main window's captions in the chosen language, at once and after a restart, and the
// language window: its list, its preselection, OK and the close box, and the first run.
#include <string>
#include <vector>

#include "CommandsTestSupport.h"

namespace {

// Path lists the positions to open one after another from the menu bar. An empty path is the bar
// itself, and {kBarOptions, kOptionsZoom} is the Zoom submenu.
struct TSubmenuCaptions {
  std::vector<int> Path;
  // In menu order, with "-" for a separator line. The comparison is of the whole list, so an
  // added, missing or moved item fails too.
  std::vector<std::string> Captions;
};

// What one language should show in the main window. The bar has to be the first entry of Menus,
// because a test below takes it with front().
struct TWindowCaptions {
  // Labels the failure messages; the captions are not looked up by it.
  std::string Language;
  std::vector<TSubmenuCaptions> Menus;
  std::vector<std::string> Popup;
  std::string CopyButton;
  std::string PartnerLink;
};

// From the shipped catalogue; the zoom factors, wheel types, segment counts and the
// language command stay as they are in every language.
const TWindowCaptions kEnglish{
    "English",
    {
        {{}, {"Options", "Tools", "Colour List", "Help"}},
        {{kBarOptions},
         {"Zoom", "Colour Sample Area", "Hotkeys", "Mouse click colour capture", "-", "Auto Copy",
          "Lowercase Code", "Show CSS Code", "Separator", "-", "Stay on Top", "Language"}},
        {{kBarOptions, kOptionsZoom}, {"3x", "9x", "15x", "Disable"}},
        {{kBarOptions, kOptionsSampleArea},
         {"1 Pixel (Precise)", "3 by 3 Average", "5 by 5 Average", "7 by 7 Average"}},
        {{kBarOptions, kOptionsSeparator}, {"Space", "Comma", "Semicolon"}},
        {{kBarTools}, {"Colour Wheels", "Text"}},
        {{kBarTools, kToolsWheels}, {"RGB", "RYB", "Number of Colours"}},
        {{kBarTools, kToolsWheels, kWheelsNumberOfColours}, {"6", "18", "36", "54"}},
        {{kBarColourList}, {"Open", "Save As...", "Clear All", "Auto Save"}},
        {{kBarHelp}, {"Online Help", "About"}},
    },
    {"Copy to Clipboard", "Comment Colour", "Delete Colour"},
    "Copy Value",
    "Discover more apps on our partner's website",
};

// The paths are the same as in kEnglish, since a language changes the captions and not the
// positions. A new menu item has to be added to all three tables.
const TWindowCaptions kGerman{
    "German",
    {
        {{}, {"Optionen", "Extras", "Farbliste", "Hilfe"}},
        {{kBarOptions},
         {"Zoom", "Abtastbereich", "Tastenkombinationen", "Farbaufnahme per Mausklick", "-",
          "Automatisch kopieren", "Code in Kleinbuchstaben", "CSS-Code anzeigen", "Trennzeichen", "-",
          "Immer im Vordergrund", "Language"}},
        {{kBarOptions, kOptionsZoom}, {"3x", "9x", "15x", "Deaktivieren"}},
        {{kBarOptions, kOptionsSampleArea},
         {"1 Pixel (genau)", "Mittelwert aus 3 × 3", "Mittelwert aus 5 × 5", "Mittelwert aus 7 × 7"}},
        {{kBarOptions, kOptionsSeparator}, {"Leerzeichen", "Komma", "Semikolon"}},
        {{kBarTools}, {"Farbkreise", "Text"}},
        {{kBarTools, kToolsWheels}, {"RGB", "RYB", "Anzahl der Farben"}},
        {{kBarTools, kToolsWheels, kWheelsNumberOfColours}, {"6", "18", "36", "54"}},
        {{kBarColourList}, {"Öffnen", "Speichern unter...", "Alle löschen", "Automatisch speichern"}},
        {{kBarHelp}, {"Onlinehilfe", "Info"}},
    },
    {"In die Zwischenablage kopieren", "Farbe kommentieren", "Farbe löschen"},
    "Wert kopieren",
    "Entdecken Sie weitere Apps auf der Website unseres Partners",
};

const TWindowCaptions kRussian{
    "Russian",
    {
        {{}, {"Параметры", "Сервис", "Список цветов", "Справка"}},
        {{kBarOptions},
         {"Масштаб", "Область выборки", "Горячие клавиши", "Захват цвета щелчком мыши", "-",
          "Автокопирование", "Код в нижнем регистре", "Показывать код CSS", "Разделитель", "-",
          "Поверх всех окон", "Language"}},
        {{kBarOptions, kOptionsZoom}, {"3x", "9x", "15x", "Отключить"}},
        {{kBarOptions, kOptionsSampleArea},
         {"1 пиксель (точно)", "Среднее 3 × 3", "Среднее 5 × 5", "Среднее 7 × 7"}},
        {{kBarOptions, kOptionsSeparator}, {"Пробел", "Запятая", "Точка с запятой"}},
        {{kBarTools}, {"Цветовые круги", "Текст"}},
        {{kBarTools, kToolsWheels}, {"RGB", "RYB", "Количество цветов"}},
        {{kBarTools, kToolsWheels, kWheelsNumberOfColours}, {"6", "18", "36", "54"}},
        {{kBarColourList}, {"Открыть", "Сохранить как...", "Очистить все", "Автосохранение"}},
        {{kBarHelp}, {"Справка в Интернете", "О программе"}},
    },
    {"Копировать в буфер обмена", "Комментарий к цвету", "Удалить цвет"},
    "Копировать значение",
    "Откройте для себя другие приложения на сайте нашего партнера",
};

// One row is enough, but it is needed: the popup menu is opened by a click on the first row of the
// colour list.
constexpr const char* kOneColour = "123456\r\n";

// Compares the running program's window with the tables above. ExpectCaptions goes through the
// menus, the popup and the two controls, while the other helpers read one thing each.
class CommandsCaptionsTest : public TCommandsTest {
 protected:
  // Every menu of the bar, the list's popup menu, the Copy Value button and the partner link.
  // The captions change after the language window has gone, so each is waited for.
  void ExpectCaptions(const TWindowCaptions& expected) {
    // Both traces go into the failure message, so a wrong caption is reported with its language
    // and with the menu positions that lead to it.
    SCOPED_TRACE(expected.Language);
    for (const TSubmenuCaptions& menu : expected.Menus) {
      std::string path;
      for (int position : menu.Path) path += std::to_string(position) + " ";
      SCOPED_TRACE("menu path " + path);
      EXPECT_EQ(WaitMenuCaptions(menu.Path, menu.Captions), menu.Captions);
    }
    // Opened after the menus have been waited for, since PopupCaptions reads the popup once and
    // does not wait for its texts to change.
    EXPECT_EQ(PopupCaptions(), expected.Popup);
    EXPECT_TRUE(WaitText("bbCopy", expected.CopyButton)) << ControlText("bbCopy");
    EXPECT_TRUE(WaitText("lbVelmora", expected.PartnerLink)) << ControlText("lbVelmora");
  }

  // The captions of a menu once they are the expected ones, or as they are at the deadline.
  std::vector<std::string> WaitMenuCaptions(const std::vector<int>& path,
                                            const std::vector<std::string>& expected) {
    std::vector<std::string> captions;
    // The result of the wait is dropped on purpose. The predicate stores every reading, so after a
    // timeout the caller compares the last one and the failure shows which captions differ.
    WaitUntil([&] { return (captions = MenuCaptions(path)) == expected; });
    return captions;
  }

  // Opens the popup over the first row of the list, reads it and closes it again.
  std::vector<std::string> PopupCaptions() {
    const TWindowInfo list = FDriver.Info(Control("lbDraw"));
    const long long height = FDriver.Send(list.Hwnd, "0x1A1");  // LB_GETITEMHEIGHT
    // Half a row below the top of the client area is inside the first row: with a row height of 20
    // the click lands 10 pixels down.
    const int x = list.ClientX + list.ClientW / 2, y = list.ClientY + static_cast<int>(height / 2);
    // Going to a nearby point first makes sure that the pointer really moves, even when it already
    // stands on the target.
    Desktop::MoveMouse(x + 3, y + 3);
    Desktop::MoveMouse(x, y);
    // Button 3 is the right mouse button in X11 numbering.
    Desktop::Click(3);
    TWindowInfo popup;
    if (!WaitUntil([&] {
          // "#32768" is the class name Windows gives to its menu windows. Hidden ones are passed
          // over, and Hwnd stays 0 until a visible one is found.
          for (const TWindowInfo& w : FDriver.Windows("#32768", "*"))
            if (w.Visible) popup = w;
          return popup.Hwnd != 0;
        })) {
      // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
      // and an empty list returned.
      ADD_FAILURE() << "no popup menu";
      return {};
    }
    // Read while the popup is open, before Escape closes it.
    std::vector<std::string> captions = Captions(FDriver.Menu(popup.Hwnd));
    Desktop::Key("Escape");
    // The wait keeps later clicks and keys from going to a menu that is still open.
    EXPECT_TRUE(WaitGone(popup.Hwnd)) << "the popup menu stayed open";
    return captions;
  }

  // The entries of the language window's list and the selected one.
  TComboState LanguageList(const TWindowInfo& window) {
    return FDriver.Combo(ChildOf(window.Hwnd, "cmbLanguage"));
  }
};

// Each change is checked twice, at once and in a newly started program, where the captions can
// come only from the stored choice. The way from German to Russian also covers a change between
// two translations, and the last step the way back to English.
TEST_F(CommandsCaptionsTest, CaptionsFollowTheChosenLanguageAtOnceAndAfterARestart) {
  StartWith("", kOneColour);
  // The popup needs a row to be clicked on, so the list must be filled first.
  ASSERT_TRUE(WaitListSize(1));
  FocusMain();
  ExpectCaptions(kEnglish);

  ChooseLanguage("German");
  ExpectCaptions(kGerman);
  Restart();
  FocusMain();
  ExpectCaptions(kGerman);

  ChooseLanguage("Russian");
  ExpectCaptions(kRussian);
  Restart();
  // A missing file reads as an empty string, so it fails this check like a wrong language does.
  // The line end keeps a longer name from matching.
  EXPECT_NE(FRestarted->ReadFile("Tintwell.ini").value_or("").find("Language=Russian\r\n"),
            std::string::npos);
  FocusMain();
  ExpectCaptions(kRussian);

  ChooseLanguage("English");
  ExpectCaptions(kEnglish);
}

TEST_F(CommandsCaptionsTest, TheLanguageWindowListsTheCatalogueWithTheCurrentLanguageSelected) {
  StartWith("", "", "German");
  const TWindowInfo window = OpenLanguageWindow();
  const TComboState list = LanguageList(window);
  // Compared as a whole list, so the order of the names counts as well.
  EXPECT_EQ(list.Items, kSortedLanguageNames);
  EXPECT_EQ(list.Text, "German");
  EXPECT_EQ(FDriver.Text(ChildOf(window.Hwnd, "btnOK")), "OK") << "its texts stay English";

  // Another choice closed with the close box changes nothing.
  SelectInLanguageWindow(window, "Russian");
  // Posted, not sent, so the call returns before the window has closed and the wait below is
  // needed.
  FDriver.Post(window.Hwnd, "WM_CLOSE");
  ASSERT_TRUE(WaitGone(window.Hwnd));
  // Read at once, without waiting for a change, because the captions are expected to stay as they
  // were.
  EXPECT_EQ(MenuCaptions({}), kGerman.Menus.front().Captions);
  EXPECT_EQ(ControlText("bbCopy"), kGerman.CopyButton);
  // The settings are written when the program ends, so the file is read after that.
  Close();
  EXPECT_NE(FTintwell.ReadFile("Tintwell.ini").value_or("").find("Language=German\r\n"), std::string::npos);
}

// No test step opens the window here; it has to appear by itself, and the test waits for it by its
// title.
TEST_F(CommandsCaptionsTest, TheFirstRunOpensTheLanguageChoiceByItself) {
  Start();  // no settings file: the stored language cannot be set
  const TWindowInfo window = WaitToolWindow("Language");
  const TComboState list = LanguageList(window);
  EXPECT_EQ(list.Items, kSortedLanguageNames);
  EXPECT_EQ(list.Text, "English") << "the session's locale has no section of its own";

  // Greek is not the preselected entry, so the stored name and the captions can be right only if
  // the choice was taken over.
  SelectInLanguageWindow(window, "Greek");
  PressButton(window.Hwnd, "btnOK");
  ASSERT_TRUE(WaitGone(window.Hwnd));
  const std::vector<std::string> greek{"Επιλογές", "Εργαλεία", "Λίστα χρωμάτων", "Βοήθεια"};
  // Checks the menu bar alone, which is enough to show that the language was applied without a
  // restart.
  EXPECT_EQ(WaitMenuCaptions({}, greek), greek);
  Close();
  EXPECT_NE(FTintwell.ReadFile("Tintwell.ini").value_or("").find("Language=Greek\r\n"), std::string::npos);
}

}  // namespace
