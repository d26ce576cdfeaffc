#include "toolkit/Application.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/MessageDialogs.h"
#include "toolkit/ThemeBindings.h"
#include "toolkit/WinString.h"

namespace {
constexpr wchar_t kApplicationClass[] = L"Window";  // the single-instance contract
constexpr UINT kRunQueuedCalls = WM_APP + 0x3F00;
constexpr UINT kRouteActivation = WM_APP + 0x3F01;
constexpr UINT_PTR kRouteTimer = 1;
// The window manager may answer the hidden window's activation late and take the focus
// away again: the main form asks for it a few more times.
constexpr int kRouteAttempts = 5;
constexpr UINT kRouteIntervalMs = 100;

TShiftState KeyboardShiftState() {
  TShiftState shift = 0;
  // GetKeyState sets the high bit of its signed result while a key is down, hence the test for a
  // negative value.
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if (GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0) shift |= ssMeta;
  return shift;
}

std::string ExceptionText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}
}  // namespace

TApplication& Application() {
  static TApplication application;
  return application;
}

TApplication::~TApplication() {
  // The forms go before the hidden window, while the application object they use is still whole.
  DestroyForms();
  DestroyHandle();
}

void TApplication::Initialize() {
  // The manifest's common controls (tooltips, the themed standard controls) are registered
  // here. comctl32 and uxtheme are loaded on first use: this puts both in the process from
  // the start, where dark mode finds uxtheme's exports and patches comctl32's imports.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  ThemeBindings();
  // Wine's uxtheme loads msimg32 through a delayed import of its own, which looks beside the
  // program first whatever the process asked for: taken from the system folder before that.
  LoadLibraryExW(L"msimg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  Handle();
}

void TApplication::CreateHandle() {
  TWindowArgs args;
  args.ClassName = kApplicationClass;
  args.Style = WS_POPUP;  // never shown
  args.ExStyle = WS_EX_TOOLWINDOW;
  args.Text = Widen(FTitle);
  args.X = args.Y = args.Width = args.Height = 0;
  CreateRegistered(args);
}

void TApplication::SetTitle(std::string_view title) {
  FTitle = std::string(title);
  // The dialogs get the title even before the hidden window exists; CreateHandle puts FTitle on
  // the window later.
  SetMessageDialogTitle(FTitle);  // boxes without a caption of their own show the title
  if (HandleAllocated()) SetWindowTextW(WindowHandle(), Widen(FTitle).c_str());
}

void TApplication::Run() {
  if (!FMainForm) return;  // its creation failed: nothing would ever end the loop
  FMainForm->Show();
  while (!FTerminated) {
    if (!ProcessMessages() || FTerminated) break;
    Idle();
    WaitMessage();
  }
  // The outermost loop takes the quit for good: the boxes that the shut-down may show
  // (a list that cannot be written) must stay open until they are answered.
  MSG quit;
  PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

void TApplication::Terminate() {
  // The flag stops Run after the current message, while the quit message wakes a loop that is
  // blocked in WaitMessage.
  FTerminated = true;
  PostQuitMessage(0);
}

TForm* TApplication::AddForm(std::unique_ptr<TForm> form) {
  TForm* result = form.get();
  // The form is already owned, and is the main form if it is the first, when DoCreate runs, so
  // code called from there can rely on MainForm.
  if (!FMainForm) FMainForm = result;
  FOwnedForms.push_back(std::move(form));
  result->DoCreate();
  return result;
}

void TApplication::ReleaseForm(TForm* form) {
  // A form may ask for its release from its own handler, so deletion waits for the queue. The
  // pointer is only compared until it is found among the owned forms; if the form is already gone,
  // nothing happens.
  QueueAsyncCall([this, form] {
    auto found = std::find_if(FOwnedForms.begin(), FOwnedForms.end(),
                              [form](auto& owned) { return owned.get() == form; });
    if (found == FOwnedForms.end()) return;
    // Taken out of the list before DoDestroy, so code running there no longer finds the form among
    // the owned ones.
    std::unique_ptr<TForm> owned = std::move(*found);
    FOwnedForms.erase(found);
    owned->DoDestroy();
    owned->DestroyWindowHandle();
  });
}

void TApplication::BeginShutDown() {
  // Newest first, as they are destroyed; hidden before the title goes, so that no caption
  // is ever seen empty.
  for (auto it = FForms.rbegin(); it != FForms.rend(); ++it)
    if ((*it)->Visible()) (*it)->Hide();
  if (HandleAllocated()) SetWindowTextW(WindowHandle(), L"");
  for (TForm* form : FForms)
    if (form->WindowHandle() && form->Caption() == FTitle) SetWindowTextW(form->WindowHandle(), L"");
}

void TApplication::DestroyForms() {
  // Tool windows first (newest first), the main form last.
  while (!FOwnedForms.empty()) {
    auto victim = std::find_if(FOwnedForms.rbegin(), FOwnedForms.rend(),
                               [this](auto& owned) { return owned.get() != FMainForm; });
    // base() of a reverse iterator points one element past its target, hence std::prev. With main,
    // A and B in the list, the passes remove B, then A; then only main is left, the search gives
    // rend, and begin is taken.
    auto position = victim != FOwnedForms.rend() ? std::prev(victim.base()) : FOwnedForms.begin();
    std::unique_ptr<TForm> owned = std::move(*position);
    FOwnedForms.erase(position);
    owned->DoDestroy();
    owned->DestroyWindowHandle();
    if (owned.get() == FMainForm) FMainForm = nullptr;
  }
}

void TApplication::RegisterForm(TForm* form) { FForms.push_back(form); }

void TApplication::UnregisterForm(TForm* form) {
  std::erase(FForms, form);
  ForgetActiveForm(form);
  if (FMainForm == form) FMainForm = nullptr;
}

void TApplication::SetActiveForm(TForm* form) {
  if (form == FActiveForm) return;
  FPreviousActiveForm = FActiveForm;
  FActiveForm = form;
  FActiveFormChangeTime = GetTickCount();
}

void TApplication::ForgetActiveForm(TForm* form) {
  if (FActiveForm == form) FActiveForm = nullptr;
  if (FPreviousActiveForm == form) FPreviousActiveForm = nullptr;
}

void TApplication::HandleException(std::exception_ptr error) {
  std::string text = ExceptionText(error);
  // An installed handler replaces the message box completely.
  if (FOnException) {
    FOnException(text);
    return;
  }
  HWND owner = FActiveForm && FActiveForm->Visible() ? FActiveForm->WindowHandle() : nullptr;
  ShowMessageBox(owner, text, FTitle, MB_OK | MB_ICONERROR);
}

int TApplication::AddOnKeyDownHandler(TKeyDownHandler handler) {
  // Key and idle handlers draw their ids from the same counter, which starts at 1, so the 0 a
  // caller may hold before registering matches no entry.
  int id = FNextHandlerId++;
  FKeyDownHandlers.emplace_back(id, std::move(handler));
  return id;
}

void TApplication::RemoveOnKeyDownHandler(int id) {
  std::erase_if(FKeyDownHandlers, [id](const auto& entry) { return entry.first == id; });
}

int TApplication::AddOnIdleHandler(TIdleHandler handler) {
  int id = FNextHandlerId++;
  FIdleHandlers.emplace_back(id, std::move(handler));
  return id;
}

void TApplication::RemoveOnIdleHandler(int id) {
  std::erase_if(FIdleHandlers, [id](const auto& entry) { return entry.first == id; });
}

void TApplication::QueueAsyncCall(std::function<void()> call) {
  FQueuedCalls.push_back(std::move(call));
  // One posted message serves the whole queue. If posting fails the flag stays false, and the next
  // queued call tries again.
  if (!FCallsPosted && PostMessageW(Handle(), kRunQueuedCalls, 0, 0)) FCallsPosted = true;
}

void TApplication::RunQueuedCalls() {
  // Cleared before the calls run, so that a call queued by one of them posts a new message instead
  // of waiting for one that was already used.
  FCallsPosted = false;
  // Only the calls queued so far; calls they queue wait for the next message.
  std::deque<std::function<void()>> calls;
  calls.swap(FQueuedCalls);
  for (auto& call : calls) {
    // Caught per call, so a failing call does not drop the ones after it.
    try {
      call();
    } catch (...) {
      HandleException(std::current_exception());
    }
  }
}

bool TApplication::PreviewKey(MSG& message) {
  // Handlers get this copy by reference: setting it to 0 consumes the key and ends the preview,
  // and any other change is seen by the later steps and written back to the message at the end.
  WORD key = static_cast<WORD>(message.wParam);
  TShiftState shift = KeyboardShiftState();
  auto handlers = FKeyDownHandlers;  // a handler may add or remove handlers
  try {
    for (auto& entry : handlers) {
      entry.second(key, shift);
      if (key == 0) return true;
    }
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    auto* form = dynamic_cast<TForm*>(TWindow::FromHandle(root));
    if (form && form->KeyPreview() && form->OnKeyDown) {
      form->OnKeyDown(key, shift);
      if (key == 0) return true;
    }
    // The focused control's own key event, before dialog keys turn Enter into a click.
    for (HWND window = message.hwnd; window && window != root; window = GetParent(window)) {
      // The focused window may be an inner one that is no TControl, so the parents are tried up to
      // the root. Only the nearest control is asked.
      if (auto* control = dynamic_cast<TControl*>(TWindow::FromHandle(window))) {
        if (control->KeyDown(key, shift)) return true;
        break;
      }
    }
    if (form && form->IsShortCut(KeyToShortCut(key, shift))) return true;
  } catch (...) {
    HandleException(std::current_exception());
    // A key whose handler failed counts as consumed, so it is not dispatched as well.
    return true;
  }
  message.wParam = key;
  return false;
}

void TApplication::HandleMessage(MSG& message) {
  // WM_SYSKEYDOWN brings the keys pressed together with Alt, so shortcuts with Alt pass through
  // the preview too.
  if ((message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) && PreviewKey(message)) return;
  if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    // Tab, Enter and Escape of the active form, as in a dialog.
    if (root && dynamic_cast<TForm*>(TWindow::FromHandle(root)) && IsDialogMessageW(root, &message)) return;
  }
  TranslateMessage(&message);
  try {
    DispatchMessageW(&message);
  } catch (...) {
    // A window procedure without a barrier of its own may let an exception through; it ends
    // here like one from a handler.
    HandleException(std::current_exception());
  }
}

bool TApplication::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      FTerminated = true;
      // Posted again for the loops this one runs inside: a system message box under a
      // modal form ends only when its own loop sees the quit.
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    HandleMessage(message);
  }
  return true;
}

void TApplication::Idle() {
  // Iterates over a copy, because a handler may add or remove handlers; one added now first runs
  // at the next idle time.
  auto handlers = FIdleHandlers;
  for (auto& entry : handlers) {
    try {
      entry.second();
    } catch (...) {
      HandleException(std::current_exception());
    }
  }
}

TPoint TApplication::CursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

void TApplication::SetCursorPos(TPoint point) { ::SetCursorPos(point.X, point.Y); }

TRect TApplication::VirtualScreen() {
  return Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

void TApplication::RouteSysCommand(WPARAM command) {
  if (!FMainForm || !FMainForm->HandleAllocated()) return;
  HWND main = FMainForm->WindowHandle();
  // Windows uses the low four bits of the command internally, so they are masked off before
  // comparing.
  switch (command & 0xFFF0) {
    case SC_RESTORE:
      if (IsIconic(main)) ShowWindow(main, SW_RESTORE);
      break;
    case SC_MINIMIZE: ShowWindow(main, SW_MINIMIZE); break;
    case SC_CLOSE: FMainForm->Close(); break;
    default: break;
  }
}

void TApplication::RouteActivation() {
  if (!FMainForm || !FMainForm->Visible()) return;
  // The form that last had the focus is preferred, so a visible tool window gets the activation
  // back instead of the main form.
  HWND target =
      FActiveForm && FActiveForm->Visible() ? FActiveForm->WindowHandle() : FMainForm->WindowHandle();
  if (IsIconic(target)) ShowWindow(target, SW_RESTORE);
  SetForegroundWindow(target);
  FRouteTarget = target;
  FRouteAttempts = kRouteAttempts;
  SetTimer(WindowHandle(), kRouteTimer, kRouteIntervalMs, nullptr);
}

void TApplication::RouteTimer() {
  // The attempt count drops only while the target still lacks the foreground. Starting from 5,
  // ticks one to five ask again, about 100 ms apart, and the sixth finds 0 and stops the timer.
  // Success or a destroyed target stops it sooner.
  if (FRouteTarget && IsWindow(FRouteTarget) && GetForegroundWindow() != FRouteTarget &&
      FRouteAttempts-- > 0) {
    SetForegroundWindow(FRouteTarget);
    return;
  }
  KillTimer(WindowHandle(), kRouteTimer);
  FRouteTarget = nullptr;
}

LRESULT TApplication::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kRunQueuedCalls: RunQueuedCalls(); return 0;
    case kRouteActivation: RouteActivation(); return 0;
    case WM_TIMER:
      if (wParam == kRouteTimer) RouteTimer();
      return 0;
    // The hidden window is what a second instance may find (the only one in dark mode):
    // a restore or an activation meant for the program goes on to the main form.
    case WM_SYSCOMMAND: RouteSysCommand(wParam); return 0;
    case WM_ACTIVATE:
      // Posted rather than called, so that Windows finishes activating the hidden window before
      // the focus moves on.
      if (LOWORD(wParam) != WA_INACTIVE) PostMessageW(WindowHandle(), kRouteActivation, 0, 0);
      return 0;
    case WM_CLOSE:
      // Not passed to the default procedure, which would destroy the hidden window; the main form
      // decides about closing.
      if (FMainForm) FMainForm->Close();
      return 0;
    default: return DefaultProc(message, wParam, lParam);
  }
}
