// The program's own main window when Windows asks for dark applications: its creation
// applies dark mode (the recorder standing in for uxtheme), and it and the tool windows made
// after it show dark on screen, their edit boxes included. Runs in a process of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DarkTestSupport.h"
#include "app/ColorPickerForm.h"
#include "app/ProductName.h"
#include "lang/LanguageModule.h"
#include "theme/ThemeClassMap.h"
#include "toolkit/ControlId.h"
#include "toolkit/Edit.h"
#include "tools/FontSampleForm.h"

namespace {
constexpr wchar_t kPersonalize[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kLightTheme[] = L"AppsUseLightTheme";

// Asks for dark applications while it lives, and puts the setting back.
class TDarkSetting {
 public:
  TDarkSetting() {
    RegCreateKeyExW(HKEY_CURRENT_USER, kPersonalize, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &FKey,
                    nullptr);
    DWORD value = 0, size = sizeof(value);
    if (RegQueryValueExW(FKey, kLightTheme, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) ==
        ERROR_SUCCESS)
      FPrevious = value;
    const DWORD dark = 0;
    RegSetValueExW(FKey, kLightTheme, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dark), sizeof(dark));
  }
  ~TDarkSetting() {
    if (FPrevious)
      RegSetValueExW(FKey, kLightTheme, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*FPrevious),
                     sizeof(DWORD));
    else
      RegDeleteValueW(FKey, kLightTheme);
    RegCloseKey(FKey);
  }
  TDarkSetting(const TDarkSetting&) = delete;
  TDarkSetting& operator=(const TDarkSetting&) = delete;

 private:
  HKEY FKey = nullptr;
  std::optional<DWORD> FPrevious;
};

// English without the language choice; no stored list read or written.
void PlaceSettings() {
  std::wstring exe(MAX_PATH, L'\0');
  exe.resize(GetModuleFileNameW(nullptr, exe.data(), MAX_PATH));
  std::ofstream settings(std::filesystem::path(exe).replace_extension(".ini"), std::ios::binary);
  settings << "[Main]\r\nLanguage=English\r\nAutoSave=0\r\n";
}

struct TChildSearch {
  const wchar_t* ClassName;
  HWND Found = nullptr;
};

BOOL CALLBACK FindChild(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TChildSearch*>(data);
  wchar_t name[64]{};
  GetClassNameW(window, name, 64);
  if (lstrcmpiW(name, search->ClassName) != 0) return TRUE;
  search->Found = window;
  return FALSE;
}

// A client point of the form that no child covers.
std::optional<POINT> FreePoint(HWND form) {
  RECT client{};
  GetClientRect(form, &client);
  for (int y = 4; y < client.bottom; y += 4)
    for (int x = 4; x < client.right; x += 4)
      if (ChildWindowFromPointEx(form, {x, y}, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT) == form)
        return POINT{x, y};
  return std::nullopt;
}

constexpr COLORREF kWindow = RGB(42, 42, 42);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// What a window's client area shows on the screen now.
std::unique_ptr<TDibSection> ClientShot(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  auto dib = std::make_unique<TDibSection>(client.right, client.bottom);
  HDC screen = GetDC(nullptr);
  BitBlt(dib->DC(), 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
  ReleaseDC(nullptr, screen);
  return dib;
}

// How an edit box's client area reads: its background, white (text, or a light box), and
// anything else (grey placeholder text).
struct TEditPixels {
  int Background = 0, White = 0, Other = 0;
};

TEditPixels CountEditPixels(HWND edit) {
  const auto shot = ClientShot(edit);
  TEditPixels count;
  for (int y = 0; y < shot->Height(); ++y) {
    for (int x = 0; x < shot->Width(); ++x) {
      const COLORREF pixel = shot->Pixel(x, y);
      if (pixel == kWindow)
        ++count.Background;
      else if (pixel == kWhite)
        ++count.White;
      else
        ++count.Other;
    }
  }
  return count;
}

enum TEditText { kText, kPlaceholder };

// Waits until the edit box shows on the window colour its text in white, or its placeholder
// in grey with nothing white.
::testing::AssertionResult ShowsOnTheWindowColour(HWND edit, TEditText what) {
  TEditPixels pixels;
  auto shown = [&] {
    pixels = CountEditPixels(edit);
    const int text = what == kText ? pixels.White : pixels.Other;
    return text > 0 && pixels.Background > text && (what == kText || pixels.White == 0);
  };
  if (WaitFor(shown, 10000)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "background " << pixels.Background << ", white " << pixels.White << ", other " << pixels.Other;
}

// The main window made once for the process while dark applications are asked for, and the
// dark-mode calls its creation made; the environment closes it when the tests end.
struct TDarkMainWindow {
  TDarkSetting Setting;
  TfmColorPicker* Form = nullptr;
  std::vector<std::string> CreationCalls;
};

std::unique_ptr<TDarkMainWindow>& OpenedMainWindow() {
  static std::unique_ptr<TDarkMainWindow> main;
  return main;
}

TDarkMainWindow& DarkMainWindow() {
  std::unique_ptr<TDarkMainWindow>& main = OpenedMainWindow();
  if (main) return *main;
  main = std::make_unique<TDarkMainWindow>();
  SetDarkModeSource({Recorder(), TWindowsVersion{10, 0, 18362}});
  InitLanguageModule();
  PlaceSettings();
  Application().Initialize();
  Application().SetTitle(kProductName);
  ClearRecordedCalls();
  main->Form = Application().CreateForm<TfmColorPicker>();
  main->CreationCalls = RecordedCalls();
  if (main->Form) main->Form->Show();
  return *main;
}

// Only a process that opened the main window closes it.
class TCloseDarkMainWindow : public ::testing::Environment {
 public:
  void TearDown() override {
    std::unique_ptr<TDarkMainWindow>& main = OpenedMainWindow();
    if (!main) return;
    Application().DestroyForms();
    DoneDarkModeModule();
    EXPECT_EQ(ThemeClassMap, nullptr);
    DoneLanguageModule();
    main.reset();
  }
};

[[maybe_unused]] const auto* const kCloseDarkMainWindow =
    ::testing::AddGlobalTestEnvironment(new TCloseDarkMainWindow);
}  // namespace

TEST(DarkMainWindowTest, TheMainWindowAppliesDarkModeAndShowsItOnScreen) {
  const TDarkMainWindow& main = DarkMainWindow();
  TfmColorPicker* form = main.Form;
  ASSERT_NE(form, nullptr);
  const std::vector<std::string>& calls = main.CreationCalls;
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
            (std::vector<std::string>{"135 2", "104", "136"}));

  HWND window = form->Handle();
  wchar_t className[64]{};
  GetClassNameW(window, className, 64);
  EXPECT_STREQ(className, L"TCustomForm");
  EXPECT_EQ(form->Caption(), kProductName);
  EXPECT_EQ(FindWindowA("Window", kProductName), Application().Handle()) << "only the hidden window is found";

  TChildSearch list{L"LISTBOX"};
  EnumChildWindows(window, &FindChild, reinterpret_cast<LPARAM>(&list));
  ASSERT_NE(list.Found, nullptr);
  const std::optional<POINT> free = FreePoint(window);
  ASSERT_TRUE(free);
  EXPECT_TRUE(WaitFor([&] { return ScreenPixel(window, free->x, free->y) == RGB(53, 53, 53); }, 10000))
      << std::hex << ScreenPixel(window, free->x, free->y);
  EXPECT_TRUE(WaitFor([&] { return ScreenPixel(list.Found, 3, 3) == RGB(42, 42, 42); }, 10000))
      << std::hex << ScreenPixel(list.Found, 3, 3);
}

// The code box shows its placeholder (the capture hotkey) grey on the window colour while it
// is empty and without the focus, and a code in white.
TEST(DarkMainWindowTest, TheCodeBoxIsDarkWithItsPlaceholderAndItsText) {
  TfmColorPicker* form = DarkMainWindow().Form;
  ASSERT_NE(form, nullptr);
  auto* code = dynamic_cast<TEdit*>(form->FindControlById(ControlIdFromName("edCurrentColor")));
  ASSERT_NE(code, nullptr);
  ASSERT_FALSE(code->TextHint().empty());
  form->FindControlById(ControlIdFromName("lbDraw"))->SetFocus();
  HWND edit = code->Handle();
  EXPECT_TRUE(ShowsOnTheWindowColour(edit, kPlaceholder));

  code->SetText("FF8000");
  EXPECT_TRUE(ShowsOnTheWindowColour(edit, kText));
}

// The size box of a text sample made after dark mode: its edit part (the combo box's own
// child) shows its text white on the window colour, as an edit box does.
TEST(DarkMainWindowTest, TheTextSampleSizeBoxEditsDark) {
  ASSERT_NE(DarkMainWindow().Form, nullptr);
  TComments comments;
  TfmFontSample* sample = TfmFontSample::Create(comments, {{"255", 0x0000FF}, {"16777215", 0xFFFFFF}},
                                                [](TColor, bool) { return std::string("code"); });
  ASSERT_NE(sample, nullptr);
  sample->Show();
  HWND edit = FindWindowExW(sample->cmbFontSize->Handle(), nullptr, L"Edit", nullptr);
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(ShowsOnTheWindowColour(edit, kText));
  sample->Close();
}
