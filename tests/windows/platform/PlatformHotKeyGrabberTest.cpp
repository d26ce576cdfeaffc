// Hotkeys as the system sees them: what a grabber holds is probed by registering the same
// combination elsewhere (taken: error 1409), and a real key press comes from xdotool.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "PlatformTestSupport.h"
#include "platform/OSError.h"
#include "platform/windows/PlatformHotKeyGrabber.h"

namespace {

// Whether the combination is free for another window right now.
bool IsFree(UINT modifiers, UINT key) {
  TMessageWindow probe([](UINT, WPARAM, LPARAM, LRESULT&) { return false; });
  if (RegisterHotKey(probe.Handle(), 7, modifiers, key)) {
    UnregisterHotKey(probe.Handle(), 7);
    return true;
  }
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_HOTKEY_ALREADY_REGISTERED));
  return false;
}

struct TCounter {
  int registerFailed = 0, hotKey = 0;
  void Attach(THotKeyGrabber& grabber) {
    grabber.OnRegisterFailed = [this](THotKeyGrabber&) { ++registerFailed; };
    grabber.OnHotKey = [this](THotKeyGrabber&) { ++hotKey; };
  }
};

TEST(WinHotKeyGrabber, CreateInstanceMakesThePlatformGrabber) {
  auto grabber = THotKeyGrabber::CreateInstance();
  ASSERT_NE(dynamic_cast<TPlatformHotKeyGrabber*>(grabber.get()), nullptr);
  EXPECT_TRUE(THotKeyGrabber::IsSupported());
  EXPECT_EQ(grabber->ShortCut(), 0);
}

TEST(WinHotKeyGrabber, RegistersTheWordsCombination) {
  struct TCase {
    const char* name;
    TShortCut word;
    UINT modifiers, key;
  };
  const TCase cases[] = {
      {"Alt+X", 0x8058, MOD_ALT, 'X'},
      {"Shift+Ctrl+A", 0x6041, MOD_SHIFT | MOD_CONTROL, 'A'},
      {"Meta+X as plain X", 0x1058, 0, 'X'},
      {"Ctrl+Alt+F9", 0xC078, MOD_CONTROL | MOD_ALT, VK_F9},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(IsFree(c.modifiers, c.key));
    TPlatformHotKeyGrabber grabber;
    TCounter counter;
    counter.Attach(grabber);
    grabber.SetShortCut(c.word);
    EXPECT_FALSE(IsFree(c.modifiers, c.key));
    EXPECT_EQ(counter.registerFailed, 0);
  }
}

TEST(WinHotKeyGrabber, ZeroOrNoKeyReleasesTheHotKey) {
  for (TShortCut release : {TShortCut{0}, TShortCut{0x8000}}) {
    SCOPED_TRACE(release);
    TPlatformHotKeyGrabber grabber;
    TCounter counter;
    counter.Attach(grabber);
    grabber.SetShortCut(0x8058);
    ASSERT_FALSE(IsFree(MOD_ALT, 'X'));
    grabber.SetShortCut(release);
    EXPECT_TRUE(IsFree(MOD_ALT, 'X'));
    EXPECT_TRUE(IsFree(MOD_ALT, 0));
    EXPECT_EQ(grabber.ShortCut(), release);
    EXPECT_EQ(counter.registerFailed + counter.hotKey, 0);
  }
}

TEST(WinHotKeyGrabber, SettingTheSameWordTwiceRegistersAgain) {
  TPlatformHotKeyGrabber grabber;
  TCounter counter;
  counter.Attach(grabber);
  grabber.SetShortCut(0x8058);
  grabber.SetShortCut(0x8058);
  EXPECT_EQ(counter.registerFailed, 0);
  EXPECT_FALSE(IsFree(MOD_ALT, 'X'));
}

TEST(WinHotKeyGrabber, TakenCombinationFiresRegisterFailed) {
  auto first = std::make_unique<TPlatformHotKeyGrabber>();
  first->SetShortCut(0x8058);
  TPlatformHotKeyGrabber second;
  TCounter counter;
  counter.Attach(second);
  THotKeyGrabber* sender = nullptr;
  second.OnRegisterFailed = [&](THotKeyGrabber& s) {
    ++counter.registerFailed;
    sender = &s;
  };
  EXPECT_NO_THROW(second.SetShortCut(0x8058));
  EXPECT_EQ(counter.registerFailed, 1);
  EXPECT_EQ(sender, &second);
  EXPECT_EQ(second.ShortCut(), 0x8058);  // kept for the conflict message

  // Releasing the first frees the combination: the second now gets it.
  first.reset();
  second.SetShortCut(0x8058);
  EXPECT_EQ(counter.registerFailed, 1);
  EXPECT_FALSE(IsFree(MOD_ALT, 'X'));
}

TEST(WinHotKeyGrabber, OtherRegistrationFailureRaisesTheSystemError) {
  // A window of another thread cannot take a hotkey for this one.
  std::promise<TPlatformHotKeyGrabber*> made;
  std::promise<void> done;
  std::thread owner([&] {
    TPlatformHotKeyGrabber grabber;
    made.set_value(&grabber);
    done.get_future().wait();
  });
  TPlatformHotKeyGrabber* grabber = made.get_future().get();
  TCounter counter;
  counter.Attach(*grabber);
  try {
    grabber->SetShortCut(0x8058);
    ADD_FAILURE() << "no error raised";
  } catch (const TOSError& error) {
    EXPECT_EQ(error.Code(), static_cast<std::uint32_t>(ERROR_WINDOW_OF_OTHER_THREAD));
    EXPECT_EQ(std::string(error.what())
                  .rfind("System error, (OS Code " + std::to_string(error.Code()) + "):\r\n", 0),
              0u)
        << error.what();
  }
  EXPECT_EQ(counter.registerFailed, 0);
  done.set_value();
  owner.join();
}

TEST(WinHotKeyGrabber, HotKeyMessageWithAnyIdFiresOnce) {
  TPlatformHotKeyGrabber grabber;
  PostMessageW(grabber.WindowHandle(), WM_HOTKEY, 5, MAKELPARAM(MOD_ALT, 'X'));
  PlatformTest::PumpUntil([] { return false; }, 50);  // no handler: nothing happens
  TCounter counter;
  counter.Attach(grabber);
  PostMessageW(grabber.WindowHandle(), WM_HOTKEY, 0, MAKELPARAM(MOD_ALT, 'X'));
  PostMessageW(grabber.WindowHandle(), WM_HOTKEY, 42, 0);
  EXPECT_TRUE(PlatformTest::PumpUntil([&] { return counter.hotKey == 2; }));
  PlatformTest::PumpUntil([] { return false; }, 50);
  EXPECT_EQ(counter.hotKey, 2);
}

// Wine delivers WM_HOTKEY only while one of its windows has the X focus, so the test
// shows and focuses a window first; the key press comes from the X server through xdotool,
// started as a Unix program by Wine's CreateProcessW.
TEST(WinHotKeyGrabber, RealKeyPressFiresOnHotKey) {
  HWND focus = CreateWindowExW(0, L"STATIC", L"hotkey focus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 500, 200,
                               80, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(focus);
  PlatformTest::PumpUntil([focus] { return GetForegroundWindow() == focus; }, 3000);

  auto grabber = THotKeyGrabber::CreateInstance();
  TCounter counter;
  counter.Attach(*grabber);
  grabber->SetShortCut(0x8058);
  ASSERT_EQ(counter.registerFailed, 0);
  ASSERT_TRUE(PlatformTest::StartUnixProgram(L"Z:\\usr\\bin\\xdotool key alt+x")) << "xdotool did not start";
  EXPECT_TRUE(PlatformTest::PumpUntil([&] { return counter.hotKey > 0; }));
  EXPECT_EQ(counter.hotKey, 1);
  DestroyWindow(focus);
}

}  // namespace
