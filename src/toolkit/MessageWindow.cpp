#include "toolkit/MessageWindow.h"

#include "toolkit/ExceptionBarrier.h"

namespace {
constexpr wchar_t kClassName[] = L"TintwellMessageWindow";

void RegisterClassOnce(WNDPROC proc) {
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kClassName;
  RegisterClassExW(&wc);
  registered = true;
}
}  // namespace

TMessageWindow::TMessageWindow(THandler handler) : FHandler(std::move(handler)) {
  RegisterClassOnce(&TMessageWindow::WindowProc);
  FHandle = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), this);
}

TMessageWindow::~TMessageWindow() {
  if (FHandle) DestroyWindow(FHandle);
}

LRESULT CALLBACK TMessageWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<TMessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (self) self->FHandle = nullptr;
  }
  if (!self || !self->FHandler || message == WM_NCCREATE)
    return DefWindowProcW(window, message, wParam, lParam);
  // Timer ticks and hotkeys also arrive inside the system's own loops (message boxes, the
  // file and colour dialogs, pop-up menus), where no loop of the toolkit catches an exception.
  LRESULT result = 0;
  const bool handled = CallGuarded(
      TExceptionReport::Now, [&] { return self->FHandler(message, wParam, lParam, result); },
      [&] {
        result = 0;
        return true;
      });
  return handled ? result : DefWindowProcW(window, message, wParam, lParam);
}
