// Dark mode before it is applied: which exports are bound on which build, Wine's own
// uxtheme (which must leave the program light), the dark title bar and the redirection of
// themes. Runs in a process that never applies dark mode.
#include <gtest/gtest.h>

#include "DarkTestSupport.h"
#include "theme/DarkHooks.h"
#include "theme/DarkThemeData.h"
#include "theme/DarkWindows.h"
#include "theme/ThemeClassMap.h"
#include "toolkit/Form.h"
#include "toolkit/SystemColors.h"

namespace {
// Through the program's import, where dark mode would put its replacement.
__attribute__((noinline)) DWORD ProgramGetSysColor(int index) { return GetSysColor(index); }

// Base for tests that replace the source dark mode works from: the uxtheme exports and the Windows
// version.
class DarkBindingTest : public ::testing::Test {
 protected:
  // The source is shared by the whole process, so an empty one is put back before the next test.
  void TearDown() override { SetDarkModeSource({}); }
};
}  // namespace

// The cases sit on both sides of each limit. Builds 17763 to 18361 bind UxAllowDarkApp, builds
// from 18362 bind UxSetAppMode instead, and the other three functions are bound wherever one of
// these is.
TEST_F(DarkBindingTest, ExportsBoundByBuild) {
  struct TCase {
    const char* Name;
    TWindowsVersion Version;
    bool AllowDarkApp, SetAppMode;
  };
  const TCase cases[] = {
      {"Windows 8.1", {6, 3, 9600}, false, false},  {"build 17762", {10, 0, 17762}, false, false},
      {"build 17763", {10, 0, 17763}, true, false}, {"build 18361", {10, 0, 18361}, true, false},
      {"build 18362", {10, 0, 18362}, false, true}, {"build 18985", {10, 0, 18985}, false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetDarkModeSource({Recorder(), c.Version});
    // Binding happens by the time the object is built, so the source must be set first. Apply is
    // not called, which keeps this process light.
    TDarkMode darkMode;
    const bool bound = c.AllowDarkApp || c.SetAppMode;
    EXPECT_EQ(UxAllowDarkApp != nullptr, c.AllowDarkApp);
    EXPECT_EQ(UxSetAppMode != nullptr, c.SetAppMode);
    EXPECT_EQ(UxAllowDarkWindow != nullptr, bound);
    EXPECT_EQ(UxRefreshColorPolicy != nullptr, bound);
    EXPECT_EQ(UxFlushMenuThemes != nullptr, bound);
    EXPECT_EQ(DarkModeSupported(), bound);
  }
}

TEST_F(DarkBindingTest, WinesOwnUxthemeLeavesTheProgramLight) {
  // Wine exports ordinal 104 as another function and has none of the other three.
  SetDarkModeSource({std::nullopt, TWindowsVersion{10, 0, 18362}});
  // Read before dark mode is created, as the reference for the check after Apply.
  const COLORREF face = ProgramGetSysColor(COLOR_BTNFACE);
  ClearRecordedCalls();
  TDarkMode darkMode;
  EXPECT_EQ(UxAllowDarkWindow, nullptr);
  EXPECT_FALSE(DarkModeSupported());
  // Called although nothing was bound: it must then change neither the program's imports, the form
  // class, the task dialog and default colours, nor the theme class map.
  darkMode.Apply();
  EXPECT_FALSE(darkMode.Applied());
  EXPECT_EQ(ProgramGetSysColor(COLOR_BTNFACE), face);
  EXPECT_EQ(FormClassHooks().ClassName, L"Window");
  EXPECT_EQ(TaskDialogIndirectBinding, &SystemTaskDialogIndirect);
  EXPECT_EQ(DefaultControlColors().Brush, clBtnFace);
  EXPECT_EQ(ThemeClassMap, nullptr);
  EXPECT_TRUE(RecordedCalls().empty());
}

namespace {
struct TAttributeCall {
  HWND Window;
  DWORD Attribute;
  BOOL Value;
};
// Global because the binding is a plain function pointer, so the recorder has nowhere else to keep
// its calls.
std::vector<TAttributeCall> AttributeCalls;

HRESULT WINAPI RecordAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size) {
  // The value is read only when the size says it is a BOOL; any other size is recorded as 0.
  AttributeCalls.push_back({window, attribute, size == sizeof(BOOL) ? *static_cast<const BOOL*>(value) : 0});
  return S_OK;
}

// A top-level window of a given style, destroyed at the end of the scope.
class TStyledWindow {
 public:
  // The style carries no WS_VISIBLE in these tests, so the window is never shown.
  explicit TStyledWindow(DWORD style)
      : FWindow(
            CreateWindowExW(0, L"STATIC", L"", style, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr)) {}
  ~TStyledWindow() { DestroyWindow(FWindow); }
  HWND Get() const { return FWindow; }

 private:
  HWND FWindow;
};
}  // namespace

// WS_CAPTION is WS_BORDER and WS_DLGFRAME combined, and either bit alone is enough for the call.
// The attribute number depends on the build: 19 on 18362, 20 on 18985, and no call at all on
// 17000.
TEST_F(DarkBindingTest, DarkTitleBarOnlyForCaptionedWindows) {
  struct TCase {
    const char* Name;
    std::uint32_t Build;
    DWORD Style;
    DWORD Attribute;  // 0: no call
  };
  const TCase cases[] = {
      {"captioned, build 18362", 18362, WS_POPUP | WS_CAPTION, 19},
      {"captioned, build 18985", 18985, WS_POPUP | WS_CAPTION, 20},
      {"border only", 18985, WS_POPUP | WS_BORDER, 20},
      {"dialog frame only", 18362, WS_POPUP | WS_DLGFRAME, 19},
      {"neither", 18985, WS_POPUP, 0},
      {"captioned, build 17000", 17000, WS_POPUP | WS_CAPTION, 0},
  };
  const TDwmSetWindowAttributeFunc saved = DwmSetWindowAttributeBinding;
  DwmSetWindowAttributeBinding = &RecordAttribute;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetDarkModeSource({Recorder(), TWindowsVersion{10, 0, c.Build}});
    TStyledWindow window(c.Style);
    // Cleared after the window exists, so that just the calls of SetDarkTitleBar are counted.
    AttributeCalls.clear();
    SetDarkTitleBar(window.Get());
    if (c.Attribute == 0) {
      EXPECT_TRUE(AttributeCalls.empty());
    } else {
      ASSERT_EQ(AttributeCalls.size(), 1u);
      EXPECT_EQ(AttributeCalls[0].Window, window.Get());
      EXPECT_EQ(AttributeCalls[0].Attribute, c.Attribute);
      EXPECT_EQ(AttributeCalls[0].Value, kTrueAllBits);
    }
  }
  DwmSetWindowAttributeBinding = saved;
}

TEST_F(DarkBindingTest, AllowDarkAndDetachClearsTheWindow) {
  BindRecorder(18362);
  TStyledWindow window(WS_POPUP);
  HWND handle = window.Get();
  ClearRecordedCalls();
  // Takes the handle by reference and sets it to null, so a copy is passed; the window object
  // keeps its own for DestroyWindow.
  AllowDarkAndDetach(handle);
  EXPECT_EQ(handle, nullptr);
  HWND none = nullptr;
  // A null handle is accepted and makes no call, which is why a single entry is expected below.
  AllowDarkAndDetach(none);
  EXPECT_EQ(RecordedCalls(), std::vector<std::string>{AllowedWindowCall(window.Get())});
}

namespace {
struct TOpenCall {
  HWND Window;
  std::wstring ClassList;
};
std::vector<TOpenCall> OpenCalls;
// An invented handle that the recorder returns in place of a real theme; the tests only compare it
// and look it up in the class map.
HTHEME NextTheme = reinterpret_cast<HTHEME>(0x5000);

HTHEME WINAPI RecordOpen(HWND window, LPCWSTR classList) {
  OpenCalls.push_back({window, classList});
  return NextTheme;
}

// A child of a fixed parent, with or without the marker of the program's own windows.
class DarkThemeDataTest : public DarkBindingTest {
 protected:
  void SetUp() override {
    BindRecorder(18362);
    FSaved = SysOpenThemeData;
    SysOpenThemeData = &RecordOpen;
    // Created by hand, because dark mode is not applied in this process and the map is otherwise
    // null.
    ThemeClassMap = std::make_unique<TThemeClassMap>();
    FParent =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // The marker is passed as an extended style. It is how DarkOpenThemeData tells the program's
    // own windows from the system's.
    FMarked = Child(kDarkWindowMarker);
    FUnmarked = Child(0);
    OpenCalls.clear();
    // Comes last, so that nothing recorded while the windows were being created reaches a test.
    ClearRecordedCalls();
  }
  void TearDown() override {
    // Destroying the parent destroys both children with it.
    DestroyWindow(FParent);
    ThemeClassMap.reset();
    SysOpenThemeData = FSaved;
    DarkBindingTest::TearDown();
  }
  HWND Child(DWORD exStyle) {
    return CreateWindowExW(exStyle, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, FParent, nullptr, nullptr,
                           nullptr);
  }
  // False when the handle has no entry, and also when there is no map.
  static bool Recorded(HTHEME theme, std::string& classList) { return ThemeClassOf(theme, classList); }

  TOpenThemeDataFunc FSaved = nullptr;
  HWND FParent = nullptr, FMarked = nullptr, FUnmarked = nullptr;
};
}  // namespace

// A mapped class is found whatever its case, and is opened under its dark name for no window,
// after the marked window, if there is one, has been allowed dark mode. The asked text is matched
// as a whole: "HEADER;BUTTON" stays as it is although "button" alone is mapped. Unmapped classes
// keep their window and name but are still recorded.
TEST_F(DarkThemeDataTest, DarkPathRedirectsAndRecords) {
  struct TCase {
    const char* Name;
    bool Marked;  // else window 0
    const wchar_t* Asked;
    bool ForNoWindow;  // opened for window 0
    const wchar_t* Opened;
    bool Allowed;  // the window was allowed dark mode
  };
  const TCase cases[] = {
      {"the toolkit's button", false, L"button", true, L"DarkMode_Explorer::Button", false},
      {"a marked button in mixed case", true, L"bUtToN", true, L"DarkMode_Explorer::Button", true},
      {"a marked tab", true, L"TAB", true, L"BrowserTab::Tab", true},
      {"a marked header", true, L"HEADER", false, L"HEADER", false},
      {"a list with a mapped class", true, L"HEADER;BUTTON", false, L"HEADER;BUTTON", false},
      {"the toolkit's window", false, L"window", true, L"window", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenCalls.clear();
    ClearRecordedCalls();
    HWND window = c.Marked ? FMarked : nullptr;
    const HTHEME theme = DarkOpenThemeData(window, c.Asked);
    EXPECT_EQ(theme, NextTheme);
    ASSERT_EQ(OpenCalls.size(), 1u);
    EXPECT_EQ(OpenCalls[0].Window, c.ForNoWindow ? nullptr : window);
    EXPECT_EQ(OpenCalls[0].ClassList, c.Opened);
    std::string recorded;
    ASSERT_TRUE(Recorded(theme, recorded));
    // Copies the name character by character into a narrow string, which loses nothing because the
    // names are plain ASCII.
    EXPECT_EQ(recorded, std::string(c.Opened, c.Opened + wcslen(c.Opened)));
    EXPECT_EQ(RecordedCalls(),
              c.Allowed ? std::vector<std::string>{AllowedWindowCall(window)} : std::vector<std::string>{});
  }
}

// Unlike the marked header above, which is also opened unchanged, these two leave no entry in the
// class map.
TEST_F(DarkThemeDataTest, SystemWindowsAndMonthCalendarsPassThrough) {
  const struct {
    const char* Name;
    HWND Window;
    const wchar_t* Asked;
  } cases[] = {
      {"an unmarked button", FUnmarked, L"BUTTON"},
      {"a marked month calendar", FMarked, L"monthcal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenCalls.clear();
    // A new handle for each case, so that neither the returned value nor the lookup can be
    // mistaken for the previous one.
    NextTheme = reinterpret_cast<HTHEME>(reinterpret_cast<std::uintptr_t>(NextTheme) + 1);
    EXPECT_EQ(DarkOpenThemeData(c.Window, c.Asked), NextTheme);
    ASSERT_EQ(OpenCalls.size(), 1u);
    EXPECT_EQ(OpenCalls[0].Window, c.Window);
    EXPECT_EQ(OpenCalls[0].ClassList, c.Asked);
    std::string recorded;
    EXPECT_FALSE(Recorded(NextTheme, recorded));
  }
  EXPECT_TRUE(RecordedCalls().empty());
}

// Both calls return the same handle, and the map is keyed by it, so the second class replaces
// "edit".
TEST_F(DarkThemeDataTest, AHandleOpenedTwiceHoldsTheLatestClass) {
  DarkOpenThemeData(nullptr, L"edit");
  DarkOpenThemeData(FMarked, L"TOOLTIP");
  std::string recorded;
  ASSERT_TRUE(Recorded(NextTheme, recorded));
  EXPECT_EQ(recorded, "TOOLTIP");
}

TEST_F(DarkThemeDataTest, WithoutTheMapNothingIsRecordedAndWithoutTheSystemFunctionNothingOpens) {
  ThemeClassMap.reset();
  EXPECT_EQ(DarkOpenThemeData(nullptr, L"button"), NextTheme);
  std::string recorded;
  EXPECT_FALSE(Recorded(NextTheme, recorded));
  // TearDown puts the saved function back.
  SysOpenThemeData = nullptr;
  EXPECT_EQ(DarkOpenThemeData(nullptr, L"button"), nullptr);
}
