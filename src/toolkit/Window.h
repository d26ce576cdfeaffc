// Base of every toolkit object that owns one window. Messages reach the object through one
// shared procedure for the toolkit's registered classes, or through a subclass of a stock
// control; an exception leaving a handler is caught there and shown by the application.
#pragma once

#include <windows.h>

#include <string>

class TWindow {
 public:
  TWindow() = default;
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  bool HandleAllocated() const { return FHandle != nullptr; }
  // The window, made on first use.
  HWND Handle();
  // The window if it exists, without making it.
  HWND WindowHandle() const { return FHandle; }

  // The object bound to a window made by the toolkit, or nullptr.
  static TWindow* FromHandle(HWND window);

 protected:
  struct TWindowArgs {
    std::wstring ClassName;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    std::wstring Text;
    int X = CW_USEDEFAULT, Y = CW_USEDEFAULT, Width = CW_USEDEFAULT, Height = CW_USEDEFAULT;
    HWND Parent = nullptr;
    INT_PTR Id = 0;  // child id, or the menu of a top-level window
  };

  // Makes FHandle (through CreateRegistered, or a stock window passed to Attach).
  virtual void CreateHandle() = 0;
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Called once the window is gone (WM_NCDESTROY); FHandle is already empty.
  virtual void HandleDestroyed() {}

  // The system's handling of a message this object does not handle itself.
  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Registers the class once (shared procedure) and creates the window bound to this object.
  HWND CreateRegistered(const TWindowArgs& args, UINT classStyle = CS_DBLCLKS);
  // Binds a window made elsewhere (a stock control) by subclassing it: our procedure takes
  // the window's procedure slot and hands on to the one it replaced.
  void Attach(HWND window);
  void DestroyHandle();

 private:
  static LRESULT CALLBACK ClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void Detach();

  HWND FHandle = nullptr;
  WNDPROC FInheritedProc = nullptr;  // the procedure a subclassed window had before ours
};
