// Starting the program, the single-instance rule and ending it, as a user does it.
#include <memory>
#include <string>
#include <vector>

#include "harness/E2ETest.h"

namespace {

constexpr long long kScMinimize = 0xF020;

// The tests create their own TTintwell objects, so several instances with separate folders can run
// side by side. FDriver observes them all, and windows are told apart by process id.
class ProgramEntryTest : public TE2ETest {
 protected:
  // A window of another program in front, so that bringing Tintwell forward can be seen.
  void PutOtherWindowInFront(TBackgroundDriver& other) {
    // The helper reports its window twice: the X id is what Desktop::Focus takes, the Wine handle
    // is what the foreground query returns. The focus change has to travel from one side to the
    // other, hence the polling.
    THandle window = static_cast<THandle>(other.Ready().Number("hwnd"));
    Desktop::Focus(static_cast<unsigned long long>(other.Ready().Number("xid")));
    ASSERT_TRUE(WaitUntil([&] {
      auto front = FDriver.Foreground();
      return front && front->Hwnd == window;
    })) << "the other window did not come to the front";
  }

  // Settings with a language, so the language choice of a first run does not open and hold
  // the main window behind a modal window.
  static void PlaceLanguageSetting(TTintwell& tintwell) {
    tintwell.Place("Tintwell.ini", "[Main]\r\nLanguage=English\r\n");
  }

  // Compares the process, not the window: after a start without settings the language choice may
  // be the window in front, and it counts as Tintwell too. No foreground window at all gives
  // false.
  bool TintwellInFront(long long tintwellPid) {
    auto front = FDriver.Foreground();
    return front && front->Pid == tintwellPid;
  }
};

TEST_F(ProgramEntryTest, StartShowsTheMainWindow) {
  TTintwell tintwell;
  tintwell.Start();

  TWindowInfo main = tintwell.WaitMainWindow(FDriver);

  EXPECT_EQ(main.Class, "Window");
  EXPECT_EQ(main.Text, "Tintwell");
  EXPECT_GT(main.ClientW, 0);
  EXPECT_GT(main.ClientH, 0);
  EXPECT_TRUE(tintwell.Process().Running());
}

// Only the second start gets these arguments; the first runs without any.
struct TSecondStartCase {
  const char* Name;
  std::vector<std::string> Args;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type.
void PrintTo(const TSecondStartCase& testCase, std::ostream* out) { *out << testCase.Name; }

class SecondStartTest : public ProgramEntryTest, public ::testing::WithParamInterface<TSecondStartCase> {};

TEST_P(SecondStartTest, BringsTheFirstToTheFrontAndEndsWithZero) {
  TTintwell first;
  first.Start();
  TWindowInfo main = first.WaitMainWindow(FDriver);
  TBackgroundDriver other({"show-window", "OtherProgram", "Another program"});
  PutOtherWindowInFront(other);
  // Without this precondition the check after the second start would pass even if that start had
  // done nothing.
  ASSERT_FALSE(TintwellInFront(main.Pid));

  TTintwell second;
  second.Start(GetParam().Args);

  EXPECT_EQ(second.WaitExit(), 0);
  EXPECT_TRUE(WaitUntil([&] { return TintwellInFront(main.Pid); })) << "the first instance is not in front";
  EXPECT_TRUE(first.Process().Running());
  EXPECT_TRUE(FDriver.Info(main.Hwnd).Visible);
  // No settings, no stored list.
  EXPECT_EQ(second.Files(), std::vector<std::string>{"Tintwell.exe"});
}

INSTANTIATE_TEST_SUITE_P(Arguments, SecondStartTest,
                         ::testing::Values(TSecondStartCase{"NoArguments", {}},
                                           TSecondStartCase{"WithArguments",
                                                            {"/restore", "colours.txt", "--x=1"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ProgramEntryTest, SecondStartRestoresTheMinimisedFirst) {
  TTintwell first;
  PlaceLanguageSetting(first);
  first.Start();
  TWindowInfo main = first.WaitMainWindow(FDriver);
  FDriver.Post(main.Hwnd, "WM_SYSCOMMAND", kScMinimize);
  // The minimised state must be seen before the second start. Otherwise the later wait for a
  // window that is not iconic could succeed before the minimising had happened.
  ASSERT_TRUE(WaitUntil([&] { return FDriver.Info(main.Hwnd).Iconic; })) << "the window did not minimise";

  TTintwell second;
  second.Start();

  EXPECT_EQ(second.WaitExit(), 0);
  EXPECT_TRUE(WaitUntil([&] { return !FDriver.Info(main.Hwnd).Iconic; }))
      << "the first instance stays minimised";
  EXPECT_TRUE(WaitUntil([&] { return TintwellInFront(main.Pid); })) << "the first instance is not in front";
  EXPECT_TRUE(first.Process().Running());
}

TEST_F(ProgramEntryTest, AnotherProgramsWindowOfTheSameClassAndTitleCountsAsRunning) {
  // The match is on class and title alone, so a window of an unrelated process is enough to make
  // the start end.
  TBackgroundDriver impostor({"show-window", TTintwell::kWindowClass, TTintwell::kTitle});
  TTintwell tintwell;
  tintwell.Start();

  EXPECT_EQ(tintwell.WaitExit(), 0);
  EXPECT_EQ(tintwell.Files(), std::vector<std::string>{"Tintwell.exe"});
  EXPECT_TRUE(impostor.Process().Running());
}

// Starts at the same moment cannot find each other's windows yet; they still end as one.
TEST_F(ProgramEntryTest, OfSimultaneousStartsExactlyOneKeepsRunning) {
  constexpr int kStarts = 5;
  const std::string settings = "[Main]\r\nLanguage=English\r\n";
  std::vector<std::unique_ptr<TTintwell>> starts;
  // All folders are filled before the first launch, so the launches follow each other with no file
  // work in between.
  for (int i = 0; i < kStarts; ++i) {
    starts.push_back(std::make_unique<TTintwell>());
    starts.back()->Place("Tintwell.ini", settings);
  }
  for (auto& start : starts) start->Start();

  auto running = [&] {
    int count = 0;
    for (auto& start : starts) count += start->Process().Running() ? 1 : 0;
    return count;
  };
  // The count falls from 5 to 1 as the losers end. If all of them ended, it would stay at 0 and
  // the wait would fail after 60 seconds.
  ASSERT_TRUE(WaitUntil([&] { return running() == 1; }, 60s)) << running() << " instances run";
  TTintwell* survivor = nullptr;
  for (auto& start : starts) {
    if (start->Process().Running()) {
      survivor = start.get();
      continue;
    }
    // Running() was already false, so a wait of zero only fetches the exit code.
    EXPECT_EQ(start->WaitExit(0ms), 0);
    EXPECT_EQ(start->Files(), (std::vector<std::string>{"Tintwell.exe", "Tintwell.ini"})) << start->Folder();
    // A normal exit adds keys such as PickingArea=0 to this short file, so unchanged text shows
    // that the settings were not written.
    EXPECT_EQ(start->ReadFile("Tintwell.ini"), settings) << "a start that ended wrote its settings";
  }
  const TWindowInfo main = survivor->WaitMainWindow(FDriver);
  // The hidden application window has the same class and title as the main window, so one instance
  // can yield several matches. That is why process ids are compared, not handles or a count.
  for (const TWindowInfo& window : FDriver.Windows(TTintwell::kWindowClass, TTintwell::kTitle))
    EXPECT_EQ(window.Pid, main.Pid) << "a window of another instance";
  EXPECT_TRUE(survivor->Process().Running());
}

struct TCloseCase {
  const char* Name;
  // A plain function pointer accepts only lambdas without captures, so the driver and the window
  // are passed in.
  void (*Close)(TDriver& driver, const TWindowInfo& main);
};

void PrintTo(const TCloseCase& testCase, std::ostream* out) { *out << testCase.Name; }

class CloseTest : public ProgramEntryTest, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(CloseTest, ClosingTheMainWindowEndsTheProcessWithZero) {
  TTintwell tintwell;
  // Without a language the modal choice would hold the main window, and the close would not meet
  // it in its usual state.
  PlaceLanguageSetting(tintwell);
  tintwell.Start();
  TWindowInfo main = tintwell.WaitMainWindow(FDriver);

  GetParam().Close(FDriver, main);

  EXPECT_EQ(tintwell.WaitExit(), 0);
  EXPECT_FALSE(FDriver.Exists(main.Hwnd));
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseTest,
                         ::testing::Values(TCloseCase{"PostedWmClose",
                                                      [](TDriver& driver, const TWindowInfo& main) {
                                                        driver.Post(main.Hwnd, "WM_CLOSE");
                                                      }},
                                           TCloseCase{"CloseBoxClicked",
                                                      [](TDriver&, const TWindowInfo& main) {
                                                        // Goes through the X window as a real mouse click,
                                                        // while the other case posts the message straight to
                                                        // the Wine handle.
                                                        Desktop::ClickCloseBox(main.XWindow);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
