// Shared helpers of the tool windows' in-process tests: the catalogue in a chosen
// language, a stand-in main form, message pumping with a deadline and posted key presses.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "lang/Language.h"
#include "lang/LanguageModule.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace ToolsTest {

// Handles what is waiting now (posted messages, queued calls, then idle work).
inline void PumpToolMessages() {
  for (int i = 0; i < 3; ++i) {
    Application().ProcessMessages();
    Application().Idle();
  }
}

// Pumps messages until done() holds or two seconds have passed.
inline bool PumpUntil(const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    PumpToolMessages();
    Sleep(10);
  }
  return true;
}

// The keyboard state the toolkit reads the modifiers from (GetKeyState), for key
// messages posted by the test rather than typed.
inline void SetHeldKeys(std::initializer_list<BYTE> keys) {
  BYTE state[256]{};
  for (BYTE key : keys) state[key] = 0x80;
  SetKeyboardState(state);
}

// Posts one key press to a window: WM_SYSKEYDOWN while Alt is held, as Windows sends it.
inline void PostKeyDown(HWND window, WORD key, std::initializer_list<BYTE> held = {}) {
  bool alt = false;
  for (BYTE k : held) alt = alt || k == VK_MENU;
  SetHeldKeys(held);
  LPARAM lParam =
      1 | (static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16) | (alt ? (1 << 29) : 0);
  PostMessageW(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, lParam);
}

// Ends a modal loop of form with mrAbort after a while, so a test that fails cannot hang.
class TModalGuard {
 public:
  explicit TModalGuard(TForm& form, UINT milliseconds = 3000) {
    Current() = &form;
    FTimer = SetTimer(nullptr, 0, milliseconds, &Fire);
  }
  ~TModalGuard() {
    KillTimer(nullptr, FTimer);
    Current() = nullptr;
  }
  TModalGuard(const TModalGuard&) = delete;
  TModalGuard& operator=(const TModalGuard&) = delete;

 private:
  static TForm*& Current() {
    static TForm* form = nullptr;
    return form;
  }
  static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD) {
    if (Current()) Current()->SetModalResult(mrAbort);
  }
  UINT_PTR FTimer;
};

// The catalogue loaded and English current; a stand-in main form, so that the forms the
// tests create through the application never become the main form.
class ToolWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application().Initialize();
    InitLanguageModule();
    Lang->SetLanguage("English");
    if (!Application().MainForm()) {
      FMain = std::make_unique<TForm>();
      Application().SetMainForm(FMain.get());
    }
  }
  void TearDown() override {
    SetHeldKeys({});
    PumpToolMessages();
    if (FMain) {
      Application().SetMainForm(nullptr);
      FMain.reset();
    }
    DoneLanguageModule();
  }

  std::unique_ptr<TForm> FMain;
};

}  // namespace ToolsTest
