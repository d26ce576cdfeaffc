#include "toolkit/Window.h"

#include <set>
#include <unordered_map>

#include "toolkit/ExceptionBarrier.h"

namespace {
// The toolkit's windows by handle. A subclassed window keeps its entry while our procedure
// may still be in its chain, so that messages can be handed on after the object let go.
struct TBinding {
  TWindow* Object = nullptr;
  WNDPROC InheritedProc = nullptr;
};

// Never destroyed: windows of objects with static storage (the application's hidden window)
// are destroyed during the program's static destruction, in whatever order it runs, and
// look up and erase their entries then.
std::unordered_map<HWND, TBinding>& Bindings() {
  static auto* bindings = new std::unordered_map<HWND, TBinding>;
  return *bindings;
}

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
  if (!window) return nullptr;
  auto found = Bindings().find(window);
  return found != Bindings().end() ? found->second.Object : nullptr;
}

LRESULT TWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultProc(message, wParam, lParam);
}

LRESULT TWindow::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!FHandle) return 0;
  if (FInheritedProc) return CallWindowProcW(FInheritedProc, FHandle, message, wParam, lParam);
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

// Not comctl32's SetWindowSubclass: its data sits in a window property that it reads several
// times per message, and under Wine each read is a round trip to the server. Chains with
// such subclasses work either way round: theirs hand on to ours through the slot they
// replaced, ours to theirs through FInheritedProc.
void TWindow::Attach(HWND window) {
  if (!window) return;
  FHandle = window;
  TBinding& binding = Bindings()[window];
  binding.Object = this;
  if (!binding.InheritedProc) {
    // Bound before the slot changes: the next message may already come through our procedure.
    binding.InheritedProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWindow::SubclassProc)));
  }
  // Otherwise our procedure is still in the chain from an earlier binding, below another one.
  FInheritedProc = binding.InheritedProc;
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
  auto found = Bindings().find(window);
  if (FInheritedProc) {
    const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    if (current == &TWindow::SubclassProc) {
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FInheritedProc));
      if (found != Bindings().end()) Bindings().erase(found);
    } else if (found != Bindings().end()) {
      // A subclass on top of ours still calls us: we stay in the chain and only hand on.
      found->second.Object = nullptr;
    }
    FInheritedProc = nullptr;
  } else {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (found != Bindings().end()) Bindings().erase(found);
  }
  HandleDestroyed();
}

LRESULT TWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallGuarded(
      TExceptionReport::Now, [&] { return WndProc(message, wParam, lParam); }, [] { return LRESULT{0}; });
}

LRESULT CALLBACK TWindow::ClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    if (self) {
      self->FHandle = window;
      Bindings()[window].Object = self;
    }
  }
  auto* self = reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    LRESULT result = self->Dispatch(message, wParam, lParam);
    self->Detach();
    return result;
  }
  return self->Dispatch(message, wParam, lParam);
}

LRESULT CALLBACK TWindow::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto found = Bindings().find(window);
  if (found == Bindings().end()) return DefWindowProcW(window, message, wParam, lParam);
  TWindow* self = found->second.Object;
  if (!self) {
    const WNDPROC inherited = found->second.InheritedProc;
    if (message == WM_NCDESTROY) Bindings().erase(found);
    return inherited ? CallWindowProcW(inherited, window, message, wParam, lParam)
                     : DefWindowProcW(window, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    LRESULT result = self->Dispatch(message, wParam, lParam);
    if (self->FHandle == window) self->Detach();
    // The window is gone: nothing can call us for it any more.
    Bindings().erase(window);
    return result;
  }
  return self->Dispatch(message, wParam, lParam);
}
