/*
 * Ties one window to one object and brings its messages to the virtual WndProc. Windows of classes
 * registered here arrive through ClassProc, those bound by Attach through SubclassProc;
 * FSubclassed records which, and DefaultProc and Detach depend on it. Both roads pass through
 * Dispatch and unbind the object on WM_NCDESTROY. FHandle is set only while the two are bound.
 */
#include "toolkit/Window.h"

#include <commctrl.h>

#include <exception>
#include <set>

#include "toolkit/Application.h"

namespace {
constexpr wchar_t kObjectProperty[] = L"TintwellObject";

void RegisterClassOnce(const std::wstring& name, UINT style, WNDPROC proc) {
  static std::set<std::wstring> registered;
  // The first call for a name decides; a different style passed later for the same name has no
  // effect.
  if (registered.count(name)) return;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, L"MAINICON");
  if (!wc.hIcon) wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // No class brush: the toolkit paints backgrounds itself (dark mode relies on that).
  wc.lpszClassName = name.c_str();
  RegisterClassExW(&wc);
  registered.insert(name);
}
}  // namespace

// Derived parts are already gone here, so messages sent during destruction reach only this class's
// WndProc and HandleDestroyed. A derived class that needs them must call DestroyHandle in its own
// destructor.
TWindow::~TWindow() { DestroyHandle(); }

HWND TWindow::Handle() {
  if (!FHandle) CreateHandle();
  return FHandle;
}

TWindow* TWindow::FromHandle(HWND window) {
  return window ? static_cast<TWindow*>(GetPropW(window, kObjectProperty)) : nullptr;
}

LRESULT TWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultProc(message, wParam, lParam);
}

LRESULT TWindow::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // After Detach there is no window left to pass the message to.
  if (!FHandle) return 0;
  if (FSubclassed) return DefSubclassProc(FHandle, message, wParam, lParam);
  return DefWindowProcW(FHandle, message, wParam, lParam);
}

HWND TWindow::CreateRegistered(const TWindowArgs& args, UINT classStyle) {
  RegisterClassOnce(args.ClassName, classStyle, &TWindow::ClassProc);
  // The object travels as the creation parameter; ClassProc picks it up in WM_NCCREATE and sets
  // FHandle before this call returns.
  HWND window = CreateWindowExW(args.ExStyle, args.ClassName.c_str(), args.Text.c_str(), args.Style, args.X,
                                args.Y, args.Width, args.Height, args.Parent,
                                reinterpret_cast<HMENU>(args.Id), GetModuleHandleW(nullptr), this);
  // A class of that name registered by someone else (dark mode's form class) has its own
  // procedure: its messages reach us through a subclass instead.
  if (window && !FHandle) Attach(window);
  return FHandle;
}

void TWindow::Attach(HWND window) {
  if (!window) return;
  FHandle = window;
  FSubclassed = true;
  SetPropW(window, kObjectProperty, this);
  SetWindowSubclass(window, &TWindow::SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

void TWindow::DestroyHandle() {
  // Sends WM_NCDESTROY before returning, which normally runs Detach and empties FHandle.
  if (FHandle) DestroyWindow(FHandle);
  // A window that could not be destroyed (another thread's) must not call back into us.
  if (FHandle) Detach();
}

void TWindow::Detach() {
  HWND window = FHandle;
  FHandle = nullptr;
  RemovePropW(window, kObjectProperty);
  if (FSubclassed) {
    RemoveWindowSubclass(window, &TWindow::SubclassProc, 0);
    FSubclassed = false;
  } else {
    // With the pointer cleared, ClassProc gives further messages to DefWindowProcW.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  }
  HandleDestroyed();
}

LRESULT TWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    return WndProc(message, wParam, lParam);
  } catch (...) {
    // An exception must not unwind through the system code that called the window procedure.
    Application().HandleException(std::current_exception());
    return 0;
  }
}

LRESULT CALLBACK TWindow::ClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    if (self) {
      self->FHandle = window;
      SetPropW(window, kObjectProperty, self);
    }
  }
  auto* self = reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, have no object yet.
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Dispatched before Detach, since DefaultProc needs FHandle to pass on this last message.
    LRESULT result = self->Dispatch(message, wParam, lParam);
    self->Detach();
    return result;
  }
  return self->Dispatch(message, wParam, lParam);
}

LRESULT CALLBACK TWindow::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR refData) {
  auto* self = reinterpret_cast<TWindow*>(refData);
  if (message == WM_NCDESTROY) {
    LRESULT result = self->Dispatch(message, wParam, lParam);
    // Skipped when the handler has already unbound the window, so HandleDestroyed does not run
    // twice.
    if (self->FHandle == window) self->Detach();
    return result;
  }
  return self->Dispatch(message, wParam, lParam);
}
