// The application object: the hidden application window, the message loop shared by Run
// and every modal loop, ownership of the forms, application-wide key handlers, queued
// calls, idle-time work and the exception message box.
#pragma once

#include <windows.h>

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Geometry.h"
#include "toolkit/ShortCut.h"
#include "toolkit/Window.h"

class TForm;

class TApplication : public TWindow {
 public:
  // May set key to 0 to consume the key; the handlers of the program leave it alone.
  using TKeyDownHandler = std::function<void(WORD& key, TShiftState shift)>;
  using TIdleHandler = std::function<void()>;

  TApplication() = default;
  ~TApplication() override;

  // Creates the hidden application window (class "Window", titled with Title).
  void Initialize();
  const std::string& Title() const { return FTitle; }
  void SetTitle(std::string_view title);

  // Shows the main form and runs the message loop until the main form closes.
  void Run();
  void Terminate();
  bool Terminated() const { return FTerminated; }

  // Creates a form that the application owns; the first one becomes the main form. An
  // exception while creating it is shown in the exception box and gives nullptr.
  template <class T, class... TArgs>
  T* CreateForm(TArgs&&... args);
  // Takes ownership of a form made elsewhere.
  TForm* AddForm(std::unique_ptr<TForm> form);
  // Destroys an owned form after the current message (a form closing with caFree).
  void ReleaseForm(TForm* form);
  // The program is on its way out: every form is hidden, and the hidden window and the forms
  // give up the title, so that nothing finds the ending program by its title any more. Boxes
  // shown while the forms are destroyed still carry the title.
  void BeginShutDown();
  // Tool windows first, the main form last.
  void DestroyForms();
  TForm* MainForm() const { return FMainForm; }
  void SetMainForm(TForm* form) { FMainForm = form; }

  // The program's form that last had the focus, or nullptr.
  TForm* ActiveForm() const { return FActiveForm; }
  void SetActiveForm(TForm* form);
  // The active form before its last change, and when that change came (GetTickCount): what
  // was active just before an activation. Never a form whose window is gone.
  TForm* PreviousActiveForm() const { return FPreviousActiveForm; }
  DWORD ActiveFormChangeTime() const { return FActiveFormChangeTime; }
  // A form whose window is gone is neither the active form nor the one before it.
  void ForgetActiveForm(TForm* form);
  // Forms register themselves while they exist (owned or not).
  void RegisterForm(TForm* form);
  void UnregisterForm(TForm* form);

  void HandleException(std::exception_ptr error);
  // Replaces the message box (tests); the text is UTF-8.
  void SetOnException(std::function<void(const std::string& message)> handler) {
    FOnException = std::move(handler);
  }

  int AddOnKeyDownHandler(TKeyDownHandler handler);
  void RemoveOnKeyDownHandler(int id);
  int AddOnIdleHandler(TIdleHandler handler);
  void RemoveOnIdleHandler(int id);

  // Runs call from whichever message loop runs next, modal loops of the system included.
  void QueueAsyncCall(std::function<void()> call);

  // One message of any loop: key handlers, shortcuts, dialog keys, then dispatch.
  void HandleMessage(MSG& message);
  // Handles every waiting message; false once WM_QUIT arrived (it is posted again).
  bool ProcessMessages();
  // Runs the idle handlers (action updates), as the loops do when the queue is empty.
  void Idle();

  static TPoint CursorPos();
  static void SetCursorPos(TPoint point);
  // The bounds of all monitors, in screen coordinates (negative left of the primary one).
  static TRect VirtualScreen();

 protected:
  void CreateHandle() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool PreviewKey(MSG& message);
  void RunQueuedCalls();
  void RouteSysCommand(WPARAM command);
  void RouteActivation();
  void RouteTimer();

  std::string FTitle;
  bool FTerminated = false;
  std::vector<std::unique_ptr<TForm>> FOwnedForms;
  std::vector<TForm*> FForms;
  TForm* FMainForm = nullptr;
  TForm* FActiveForm = nullptr;
  TForm* FPreviousActiveForm = nullptr;
  DWORD FActiveFormChangeTime = 0;
  std::vector<std::pair<int, TKeyDownHandler>> FKeyDownHandlers;
  std::vector<std::pair<int, TIdleHandler>> FIdleHandlers;
  int FNextHandlerId = 1;
  std::deque<std::function<void()>> FQueuedCalls;
  bool FCallsPosted = false;
  std::function<void(const std::string&)> FOnException;
  HWND FRouteTarget = nullptr;
  int FRouteAttempts = 0;
};

TApplication& Application();

template <class T, class... TArgs>
T* TApplication::CreateForm(TArgs&&... args) {
  try {
    auto form = std::make_unique<T>(std::forward<TArgs>(args)...);
    T* result = form.get();
    AddForm(std::move(form));
    return result;
  } catch (...) {
    HandleException(std::current_exception());
    return nullptr;
  }
}
