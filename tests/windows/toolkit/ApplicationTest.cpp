/*
 * Drives the shared Application() object with real windows and messages: start-up, queued calls,
 * exceptions, keys, idle work, ownership of forms, activation and timer ticks. A test posts or
 * sends a message, lets PumpMessages or a modal loop dispatch it, then checks what the handlers
 * recorded in locals they capture by reference. Blocking calls are ended from inside, by a call
 * queued or a timer set before them. Since Application() outlives each test, the main form, title,
 * form class name and key handlers that a test sets must be put back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "toolkit/ActionList.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/MessageWindow.h"
#include "toolkit/ThemeBindings.h"
#include "toolkit/Timer.h"

namespace {
class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { Application().Initialize(); }
  // Runs once the locals of the test body are destroyed, and leaves no main form behind for the
  // next test.
  void TearDown() override { Application().SetMainForm(nullptr); }
};

// Callback for EnumThreadWindows. data is the address of an HWND that gets the first visible
// dialog; it stays untouched if there is none, so the caller sets it to null first.
BOOL CALLBACK FindMessageBox(HWND window, LPARAM data) {
  wchar_t name[16]{};
  GetClassNameW(window, name, 16);
  // #32770 is the class of the system's dialogs, message boxes included. A longer class name is
  // cut to 15 characters and so cannot equal these six. TRUE goes on to the next window.
  if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(data) = window;
  return FALSE;
}
}  // namespace

// The program loads them on first use; dark mode needs comctl32 and uxtheme in the process
// when it binds and patches them, and the theme bindings must be uxtheme's own functions, not
// the loading stubs of the delay-import slots.
TEST_F(ApplicationTest, InitializeLoadsTheCommonControlsAndTheThemeLibrary) {
  EXPECT_NE(GetModuleHandleW(L"comctl32.dll"), nullptr);
  EXPECT_NE(GetModuleHandleW(L"msimg32.dll"), nullptr);
  HMODULE uxtheme = GetModuleHandleW(L"uxtheme.dll");
  ASSERT_NE(uxtheme, nullptr);
  const struct {
    const char* Name;
    void* Bound;
  } bindings[] = {
      {"OpenThemeData", reinterpret_cast<void*>(ThemeBindings().OpenThemeData)},
      {"DrawThemeText", reinterpret_cast<void*>(ThemeBindings().DrawThemeText)},
      {"DrawThemeBackground", reinterpret_cast<void*>(ThemeBindings().DrawThemeBackground)},
  };
  for (const auto& binding : bindings) {
    SCOPED_TRACE(binding.Name);
    EXPECT_NE(binding.Bound, nullptr);
    // A loading stub is not null either, so only equality with the address that uxtheme exports
    // tells the two apart.
    EXPECT_EQ(binding.Bound, reinterpret_cast<void*>(GetProcAddress(uxtheme, binding.Name)));
  }
}

TEST_F(ApplicationTest, QueuedCallsRunAfterTheCurrentMessageInOrder) {
  std::vector<int> order;
  // The first call queues the third while it runs, when the second is already waiting; the new one
  // goes behind it, which gives 1, 2, 3. A single PumpMessages has to run the nested call too.
  Application().QueueAsyncCall([&] {
    order.push_back(1);
    Application().QueueAsyncCall([&] { order.push_back(3); });
  });
  Application().QueueAsyncCall([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty()) << "nothing runs at once";
  PumpMessages();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ApplicationTest, QueuedCallsRunInsideModalLoopsOfFormsAndOfTheSystem) {
  TForm96 dialog(ClientArgs(300, 150, "Modal"));
  // Queued before ShowModal, which blocks until a modal result is set; the test gets past it only
  // if the form's own loop runs queued calls.
  Application().QueueAsyncCall([&] { dialog.SetModalResult(mrOK); });
  EXPECT_EQ(dialog.ShowModal(), mrOK);

  bool ran = false;
  Application().QueueAsyncCall([&] {
    ran = true;
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindMessageBox, reinterpret_cast<LPARAM>(&box));
    // The command that the box's OK button would send. It is posted, so the box handles it after
    // this call has returned to the system's loop.
    if (box) PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(MessageBoxW(nullptr, L"closed by a queued call", L"Tintwell test", MB_OK), IDOK);
  EXPECT_TRUE(ran);
}

TEST_F(ApplicationTest, ExceptionLeavingAHandlerIsShownAndSkipsTheRestOfIt) {
  TExceptionCapture capture;
  TForm96 form;
  TButtonArgs args;
  args.Name = "bbCopy";
  args.Width = 264, args.Height = 35;
  TButton button(&form, args);
  bool before = false, after = false;
  button.OnClick = [&] {
    before = true;
    throw std::runtime_error("Unsupported version: 3");
    after = true;
  };
  // A sent click runs the handler before SendMessageW returns, so the flags can be checked without
  // pumping. The exception must have been dealt with by then, as the test itself catches nothing.
  SendMessageW(button.Handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(before);
  EXPECT_FALSE(after);
  Application().QueueAsyncCall([] { throw std::runtime_error("queued"); });
  PumpMessages();
  EXPECT_EQ(capture.Messages, (std::vector<std::string>{"Unsupported version: 3", "queued"}));
}

TEST_F(ApplicationTest, KeyDownHandlersSeeKeysBeforeTheFocusedControlWhichStillGetsThem) {
  TForm96 form;
  TEditArgs args;
  args.Name = "edCurrentColor";
  args.Width = 151, args.Height = 33;
  TEdit edit(&form, args);
  std::vector<std::string> seen;
  edit.OnKeyDown = [&](WORD& key, TShiftState) { seen.push_back("edit " + std::to_string(key)); };
  int handler = Application().AddOnKeyDownHandler(
      [&](WORD& key, TShiftState) { seen.push_back("application " + std::to_string(key)); });
  // Posted, because a sent message goes straight to the window procedure and bypasses the message
  // loop, where the application's handlers get their turn. 13 and 40 below are VK_RETURN and
  // VK_DOWN.
  PostMessageW(edit.Handle(), WM_KEYDOWN, VK_RETURN, 0);
  PostMessageW(edit.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  PumpMessages();
  // The handler refers to the local vector and Application() lives on, so it has to be removed
  // before the test ends.
  Application().RemoveOnKeyDownHandler(handler);
  EXPECT_EQ(seen, (std::vector<std::string>{"application 13", "edit 13", "application 40", "edit 40"}));
}

TEST_F(ApplicationTest, ShortcutOfAnActionRunsFromTheMessageLoopOfItsForm) {
  TForm96 form;
  TEditArgs args;
  args.Name = "edCurrentColor";
  args.Width = 151, args.Height = 33;
  TEdit edit(&form, args);
  TActionList actions(&form);
  int zoomUps = 0;
  TActionArgs zoomUp;
  zoomUp.Name = "acZoomUp";
  zoomUp.ShortCut = VK_PRIOR;
  zoomUp.OnExecute = [&](TAction&) { ++zoomUps; };
  actions.Add(zoomUp);
  bool editSawIt = false;
  // |= keeps the answer true when the second key, VK_NEXT, arrives. That key belongs to no action,
  // so the count stays at 1.
  edit.OnKeyDown = [&](WORD& key, TShiftState) { editSawIt |= key == VK_PRIOR; };
  PostMessageW(edit.Handle(), WM_KEYDOWN, VK_PRIOR, 0);
  PostMessageW(edit.Handle(), WM_KEYDOWN, VK_NEXT, 0);
  PumpMessages();
  EXPECT_EQ(zoomUps, 1);
  EXPECT_TRUE(editSawIt) << "the control's own key event comes first";
}

TEST_F(ApplicationTest, IdleHandlersRunWhenTheQueueIsEmpty) {
  TForm96 form;
  form.Show();
  TActionList actions(&form);
  int updates = 0;
  TActionArgs args;
  args.Name = "acSave";
  args.OnUpdate = [&](TAction&) { ++updates; };
  actions.Add(args);
  PumpMessages();
  // The number of idle passes is not fixed, so the test asks for at least one update.
  EXPECT_GT(updates, 0) << "the action list updates at idle while its form is visible";
}

TEST_F(ApplicationTest, DestroysToolWindowsFirstAndTheMainFormLast) {
  std::vector<std::string> destroyed;
  auto make = [&](const char* name) {
    auto form = std::make_unique<TForm96>(NamedArgs(name));
    // name is copied because the handler runs long after make has returned; the vector is captured
    // by reference and must outlive the forms, hence DestroyForms within the test.
    form->OnDestroy = [&destroyed, name] { destroyed.push_back(name); };
    return form;
  };
  // AddForm takes ownership and returns a plain pointer, which dangles after DestroyForms. The
  // first form added becomes the main form, and the destruction below runs in reverse order of
  // adding.
  TForm* main = Application().AddForm(make("fmColorPicker"));
  Application().AddForm(make("fmWheels"));
  Application().AddForm(make("fmFontSample"));
  EXPECT_EQ(Application().MainForm(), main);
  Application().DestroyForms();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"fmFontSample", "fmWheels", "fmColorPicker"}));
  EXPECT_EQ(Application().MainForm(), nullptr);
}

TEST_F(ApplicationTest, ClosingAToolWindowWithCaFreeDestroysItAfterTheMessage) {
  bool destroyed = false;
  auto owned = std::make_unique<TForm96>(NamedArgs("fmWheels"));
  // The main form is the first one added, not the first one made: fmWheels exists already but is
  // added second.
  TForm* mainStandIn = Application().AddForm(std::make_unique<TForm96>(NamedArgs("fmColorPicker")));
  TForm* wheels = Application().AddForm(std::move(owned));
  wheels->OnClose = [](TCloseAction& action) { action = caFree; };
  wheels->OnDestroy = [&] { destroyed = true; };
  wheels->Show();
  SendMessageW(wheels->Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(destroyed) << "not inside its own message";
  // The pending destruction happens here, so wheels must not be used after this line.
  PumpMessages();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(Application().MainForm(), mainStandIn);
  Application().DestroyForms();
}

TEST_F(ApplicationTest, HiddenApplicationWindowPassesRestoreAndActivationToTheMainForm) {
  // With forms of another class (dark mode) the hidden window is the only one a second
  // instance finds.
  FormClassHooks().ClassName = L"TintwellTestForm";
  Application().SetTitle("Tintwell instance test");
  TForm* main =
      Application().AddForm(std::make_unique<TForm96>(ClientArgs(300, 200, "Tintwell instance test")));
  main->Show();
  PumpMessages();
  ShowWindow(main->Handle(), SW_MINIMIZE);
  // The window manager may minimise with a delay, so the state is polled. Without a minimised form
  // the restore below would prove nothing.
  ASSERT_TRUE(WaitFor([&] { return IsIconic(main->Handle()) != FALSE; }));

  // Both windows carry the same title; only the class name "Window" singles out the hidden one,
  // since the main form was created with the class set above.
  HWND found = FindWindowA("Window", "Tintwell instance test");
  EXPECT_EQ(found, Application().Handle());
  SendMessageA(found, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(main->Handle()));
  EXPECT_FALSE(IsWindowVisible(Application().Handle())) << "the hidden window stays hidden";

  SetForegroundWindow(found);
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == main->Handle(); }))
      << "foreground: " << GetForegroundWindow() << ", main form: " << main->Handle();

  // Forms go first, then the shared class name and title return to their usual values, or later
  // tests would create forms of the wrong class.
  Application().DestroyForms();
  FormClassHooks().ClassName = L"Window";
  Application().SetTitle("");
}

// Mouse-click capture asks which form was active before an activation; a form that is gone
// is never the answer.
TEST_F(ApplicationTest, TheFormActiveBeforeTheLastActivationIsKeptWhileItExists) {
  TForm96 main(ClientArgs(300, 150, "Main"));
  main.Show();
  ASSERT_TRUE(WaitFor([&] { return Application().ActiveForm() == &main; }));
  {
    TForm96 tool(ClientArgs(200, 100, "Tool"));
    const DWORD before = GetTickCount();
    tool.Show();
    ASSERT_TRUE(WaitFor([&] { return Application().ActiveForm() == &tool; }));
    EXPECT_EQ(Application().PreviousActiveForm(), &main);
    // Between the show and now (a time before the show wraps round to a large difference).
    EXPECT_LE(Application().ActiveFormChangeTime() - before, GetTickCount() - before);

    // Makes the tool window the previous form just before the closing brace destroys it, so the
    // last check shows that the pointer is cleared rather than left dangling.
    SetForegroundWindow(main.Handle());
    ASSERT_TRUE(WaitFor([&] { return Application().ActiveForm() == &main; }));
    EXPECT_EQ(Application().PreviousActiveForm(), &tool);
  }
  EXPECT_EQ(Application().ActiveForm(), &main);
  EXPECT_EQ(Application().PreviousActiveForm(), nullptr) << "the destroyed tool window";
}

TEST_F(ApplicationTest, ExceptionFromAHiddenMessageWindowIsShown) {
  TExceptionCapture capture;
  TMessageWindow window([](UINT message, WPARAM, LPARAM, LRESULT&) -> bool {
    if (message == WM_APP + 7) throw std::runtime_error("from a hidden window");
    return false;
  });
  // Posted, so the handler throws while PumpMessages dispatches the message and not in this
  // statement.
  PostMessageW(window.Handle(), WM_APP + 7, 0, 0);
  PumpMessages();
  EXPECT_EQ(capture.Messages, (std::vector<std::string>{"from a hidden window"}));
}

// The system's loop of the box dispatches the ticks; no loop of the toolkit is there to
// catch what the handler throws.
TEST_F(ApplicationTest, ExceptionFromATimerTickInsideAMessageBoxIsShownAndTheBoxGoesOn) {
  TExceptionCapture capture;
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&] {
    // The first tick throws and leaves the box open. A later one closes it, and if the box is not
    // found yet, the next tick tries again.
    if (++ticks == 1) throw std::runtime_error("from a tick");
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindMessageBox, reinterpret_cast<LPARAM>(&box));
    if (box) PostMessageW(box, WM_COMMAND, IDOK, 0);
  };
  // Set before the box opens, because MessageBoxW returns only after a tick has closed it.
  timer.SetInterval(20);
  EXPECT_EQ(MessageBoxW(nullptr, L"closed by the second tick", L"Tintwell test", MB_OK), IDOK);
  timer.SetEnabled(false);
  EXPECT_GE(ticks, 2) << "the ticks went on after the exception";
  EXPECT_EQ(capture.Messages, (std::vector<std::string>{"from a tick"}));
}
