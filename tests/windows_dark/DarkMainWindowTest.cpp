// The program's own main window when Windows asks for dark applications: its creation
// applies dark mode (the recorder standing in for uxtheme), and it shows dark on screen.
// Runs in a process of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "DarkTestSupport.h"
#include "app/ColorPickerForm.h"
#include "app/ProductName.h"
#include "lang/LanguageModule.h"
#include "theme/ThemeClassMap.h"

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
}  // namespace

TEST(DarkMainWindowTest, TheMainWindowAppliesDarkModeAndShowsItOnScreen) {
  TDarkSetting dark;
  SetDarkModeSource({Recorder(), TWindowsVersion{10, 0, 18362}});
  InitLanguageModule();
  PlaceSettings();
  Application().Initialize();
  Application().SetTitle(kProductName);
  ClearRecordedCalls();
  TfmColorPicker* form = Application().CreateForm<TfmColorPicker>();
  ASSERT_NE(form, nullptr);
  const std::vector<std::string> calls = RecordedCalls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
            (std::vector<std::string>{"135 2", "104", "136"}));

  form->Show();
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

  Application().DestroyForms();
  DoneDarkModeModule();
  EXPECT_EQ(ThemeClassMap, nullptr);
  DoneLanguageModule();
}
