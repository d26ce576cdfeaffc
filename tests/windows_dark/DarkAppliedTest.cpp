// Dark mode applied (build 18362, the recorder standing in for uxtheme): what Apply calls,
// the patched imports of the program and of comctl32, the palette behind them, and the
// toolkit's settings that Apply changes.
#include <gtest/gtest.h>

#include "DarkTestSupport.h"
#include "theme/DarkDrawing.h"
#include "theme/DarkHooks.h"
#include "theme/DarkPalette.h"
#include "theme/ThemeClassMap.h"
#include "toolkit/SystemColors.h"

namespace {
// Calls through the program's imports that the compiler cannot fold into the patching.
__attribute__((noinline)) DWORD ProgramGetSysColor(int index) { return GetSysColor(index); }
__attribute__((noinline)) HBRUSH ProgramGetSysColorBrush(int index) { return GetSysColorBrush(index); }
__attribute__((noinline)) BOOL ProgramDeleteObject(HGDIOBJ object) { return DeleteObject(object); }

template <class TFunc>
TFunc SystemFunction(const char* dll, const char* name) {
  return reinterpret_cast<TFunc>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(dll), name)));
}

std::uint64_t AddressOf(auto function) {
  return reinterpret_cast<std::uintptr_t>(reinterpret_cast<void*>(function));
}

class DarkAppliedTest : public ::testing::Test {
 protected:
  void SetUp() override { AppliedDarkMode(); }

  // The colour a brush paints.
  static COLORREF PaintedBy(HBRUSH brush) {
    TDibSection dib(4, 4);
    RECT all{0, 0, 4, 4};
    FillRect(dib.DC(), &all, brush);
    return dib.Pixel(1, 1);
  }
};
}  // namespace

TEST_F(DarkAppliedTest, ApplyCallsTheExportsInOrderAndOnlyOnce) {
  EXPECT_EQ(AppliedDarkMode().ApplyCalls, (std::vector<std::string>{"135 2", "104", "136"}));
  EXPECT_TRUE(AppliedDarkMode().SecondApplyCalls.empty());
  EXPECT_EQ(UxAllowDarkApp, nullptr);
}

TEST_F(DarkAppliedTest, ProgramImportsAnswerDarkWhileTheSystemKeepsItsColours) {
  EXPECT_EQ(ProgramGetSysColor(COLOR_BTNFACE), RGB(53, 53, 53));
  EXPECT_EQ(ProgramGetSysColor(COLOR_WINDOWTEXT), RGB(255, 255, 255));
  auto systemGetSysColor = SystemFunction<DWORD(WINAPI*)(int)>("user32.dll", "GetSysColor");
  EXPECT_EQ(systemGetSysColor(COLOR_BTNFACE), AppliedDarkMode().SystemButtonFace);
  // The toolkit resolves its system colours through the same import.
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(53, 53, 53));
  EXPECT_EQ(ColorToRGB(clWindowText), RGB(255, 255, 255));
}

TEST_F(DarkAppliedTest, CaptionGradientsAreTheSystemsOwn) {
  EXPECT_EQ(DarkSysColors[COLOR_GRADIENTACTIVECAPTION], AppliedDarkMode().SystemGradientActive);
  EXPECT_EQ(DarkSysColors[COLOR_GRADIENTINACTIVECAPTION], AppliedDarkMode().SystemGradientInactive);
}

TEST_F(DarkAppliedTest, SystemColourIndexesOutsideTheTableAnswerBlack) {
  for (int index : {25, 32, 40, -1}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(ProgramGetSysColor(index), 0u);
  }
}

TEST_F(DarkAppliedTest, CommonControlsKeepTheirColoursButNotTheirDeleteObjectAndDrawEdge) {
  HMODULE comctl32 = GetModuleHandleA("comctl32.dll");
  ASSERT_NE(comctl32, nullptr);
  std::uint64_t* gdi32 = FindImportDescriptor(comctl32, "gdi32.dll");
  std::uint64_t* user32 = FindImportDescriptor(comctl32, "user32.dll");
  ASSERT_NE(gdi32, nullptr);
  ASSERT_NE(user32, nullptr);
  EXPECT_NE(FindImportSlot(gdi32, AddressOf(&DarkDeleteObject)), nullptr);
  EXPECT_EQ(FindImportSlot(gdi32, AddressOf(SysDeleteObject)), nullptr);
  EXPECT_NE(FindImportSlot(user32, AddressOf(&DarkDrawEdge)), nullptr);
  EXPECT_NE(FindImportSlot(user32, AddressOf(SystemFunction<void*>("user32.dll", "GetSysColor"))), nullptr);
  EXPECT_EQ(FindImportSlot(user32, AddressOf(&DarkGetSysColor)), nullptr);
}

TEST_F(DarkAppliedTest, KeptSystemAddresses) {
  EXPECT_EQ(AddressOf(SysDeleteObject), AddressOf(SystemFunction<void*>("gdi32.dll", "DeleteObject")));
  EXPECT_EQ(AddressOf(SysCreateWindowExW), AddressOf(SystemFunction<void*>("user32.dll", "CreateWindowExW")));
  // Taken from uxtheme by name, although Wine's comctl32 has no delay-import table.
  EXPECT_EQ(AddressOf(SysOpenThemeData), AddressOf(SystemFunction<void*>("uxtheme.dll", "OpenThemeData")));
  EXPECT_EQ(AddressOf(SysDrawThemeText), AddressOf(SystemFunction<void*>("uxtheme.dll", "DrawThemeText")));
  EXPECT_EQ(AddressOf(SysDrawThemeBackground),
            AddressOf(SystemFunction<void*>("uxtheme.dll", "DrawThemeBackground")));
  EXPECT_NE(SysOpenThemeData, nullptr);
}

TEST_F(DarkAppliedTest, CachedBrushesAreSharedAndNeverDeleted) {
  const HBRUSH window = ProgramGetSysColorBrush(COLOR_WINDOW);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ProgramGetSysColorBrush(COLOR_WINDOW), window);
  EXPECT_EQ(ProgramDeleteObject(window), kTrueAllBits);
  EXPECT_EQ(PaintedBy(window), RGB(42, 42, 42)) << "the brush survives DeleteObject";

  // Every index past the table shares one black brush.
  const HBRUSH past = ProgramGetSysColorBrush(40);
  EXPECT_EQ(ProgramGetSysColorBrush(32), past);
  EXPECT_EQ(ProgramGetSysColorBrush(-1), past);
  EXPECT_EQ(PaintedBy(past), RGB(0, 0, 0));
  EXPECT_EQ(ProgramDeleteObject(past), kTrueAllBits);
}

TEST_F(DarkAppliedTest, DeleteObjectOfOtherObjectsIsTheSystems) {
  // Some cached brushes are still unmade: their empty entries must not match a null handle.
  EXPECT_FALSE(ProgramDeleteObject(nullptr));
  EXPECT_EQ(ProgramDeleteObject(nullptr), SysDeleteObject(nullptr));
  const HBRUSH own = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_TRUE(ProgramDeleteObject(own));
  EXPECT_EQ(GetObjectType(own), 0u) << "deleted";
}

TEST_F(DarkAppliedTest, ToolkitSettingsPointAtTheDarkReplacements) {
  EXPECT_EQ(DefaultControlColors().Brush, RGB(53, 53, 53));
  EXPECT_EQ(DefaultControlColors().Font, RGB(255, 255, 255));
  EXPECT_EQ(TaskDialogIndirectBinding, &DarkTaskDialogIndirect);
  EXPECT_EQ(ThemeBindings().DrawThemeText, &DarkDrawText);
  EXPECT_EQ(ThemeBindings().DrawThemeBackground, &DarkDrawElement);
  EXPECT_NE(ThemeClassMap, nullptr);
}

namespace {
std::vector<std::wstring> OpenedClasses;
HWND OpenedFor = reinterpret_cast<HWND>(1);

// Records what the dark path asks the system for, and opens the light button for it.
HTHEME WINAPI RecordOpen(HWND window, LPCWSTR classList) {
  OpenedClasses.push_back(classList);
  OpenedFor = window;
  return OpenThemeData(nullptr, L"BUTTON");
}
}  // namespace

TEST_F(DarkAppliedTest, ElementHandlesAreTheToolkitsThemesOpenedOnTheDarkPath) {
  ASSERT_TRUE(IsThemeActive()) << "the test prefix has visual styles";
  ASSERT_NE(ThemeElementHandles[23], nullptr);
  EXPECT_EQ(ThemeElementHandles[23], ThemeOfElement(TThemedElement::Window));
  std::string classList;
  ASSERT_TRUE(ThemeClassOf(ThemeElementHandles[23], classList));
  EXPECT_EQ(classList, "window");

  // Wine has no dark button theme, so the toolkit's button opened nothing and opens again.
  EXPECT_EQ(ThemeElementHandles[0], nullptr);
  const TOpenThemeDataFunc saved = SysOpenThemeData;
  SysOpenThemeData = &RecordOpen;
  const HTHEME button = ThemeOfElement(TThemedElement::Button);
  SysOpenThemeData = saved;
  EXPECT_EQ(OpenedClasses, std::vector<std::wstring>{L"DarkMode_Explorer::Button"});
  EXPECT_EQ(OpenedFor, nullptr);
  ASSERT_TRUE(ThemeClassOf(button, classList));
  EXPECT_EQ(classList, "DarkMode_Explorer::Button");
}
