/*
 * Creates a form's window on demand, shows it modeless or modal, and turns its messages into
 * events, layout and menu or button commands. Show runs OnCreate, obtains the window through
 * Handle(), which leads to CreateHandle, then places it and makes it visible. ShowModal wraps Show
 * in a message loop of its own that runs until FModalResult is set, which Close also does for a
 * modal form. State tied to the window, such as the tooltip, the hints and the placed flag, is
 * reset in HandleDestroyed, so a form object can outlive its window and get a new one.
 */
#include "toolkit/Form.h"

#include <commctrl.h>

#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/WinString.h"
#include "toolkit/WorkAreaPlacement.h"

// The settings are read whenever CreateHandle runs, so a change affects windows made afterwards
// and leaves existing ones as they are.
TFormClassHooks& FormClassHooks() {
  static TFormClassHooks hooks;
  return hooks;
}

namespace {
// bsSizeable leaves the switch for the final return, which also catches values outside the
// enumeration.
DWORD StyleOf(TBorderStyle border) {
  switch (border) {
    case bsNone: return WS_POPUP;
    case bsSingle: return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    case bsDialog: return WS_POPUP | WS_CAPTION | WS_SYSMENU;
    case bsToolWindow: return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    case bsSizeToolWin: return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    case bsSizeable: break;
  }
  return WS_OVERLAPPEDWINDOW;
}

DWORD ExStyleOf(TBorderStyle border) {
  switch (border) {
    case bsDialog: return WS_EX_DLGMODALFRAME;
    case bsToolWindow:
    case bsSizeToolWin: return WS_EX_TOOLWINDOW;
    default: return 0;
  }
}

// Passed through the enumeration's LPARAM: Owner goes in, Windows comes out.
struct TOwnedWindows {
  HWND Owner;
  std::vector<HWND> Windows;  // top first
};

// Returning TRUE keeps the enumeration going; FALSE would stop it at the first match.
BOOL CALLBACK CollectOwnedWindow(HWND window, LPARAM data) {
  auto* owned = reinterpret_cast<TOwnedWindows*>(data);
  if (GetWindow(window, GW_OWNER) == owned->Owner) owned->Windows.push_back(window);
  return TRUE;
}

// Wine moves the window's owned windows (its tooltip, tool windows) into the topmost band
// first and then links the window right behind them, where it keeps its old, non-topmost
// bit: any other program's window activated later covers it. Without owned windows it is
// linked at the top of the band and gets the bit; they are then owned and raised again, in
// their order, above it, as Windows keeps them.
void MakeTopmost(HWND window) {
  constexpr UINT kFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kFlags);
  // The bit is already there when the window had nothing owned in its way, and the detour below is
  // skipped.
  if (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) return;
  TOwnedWindows owned{window, {}};
  EnumWindows(CollectOwnedWindow, reinterpret_cast<LPARAM>(&owned));
  // For a top-level window this index sets the owner, not a parent; 0 detaches it.
  for (HWND ownedWindow : owned.Windows) SetWindowLongPtrW(ownedWindow, GWLP_HWNDPARENT, 0);
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kFlags);
  // Each call puts its window at the top of the band, so the lowest goes first. With A above B, B
  // is raised and then A, which gives A, B, window again.
  for (auto it = owned.Windows.rbegin(); it != owned.Windows.rend(); ++it) {
    SetWindowLongPtrW(*it, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(window));
    SetWindowPos(*it, HWND_TOPMOST, 0, 0, 0, 0, kFlags);
  }
}

// Records just the windows that DisableWindow itself disabled, so that ShowModal does not enable
// one that was disabled before, for instance by an outer modal form.
struct TDisabledWindows {
  HWND Except;
  std::vector<HWND> Windows;
};

BOOL CALLBACK DisableWindow(HWND window, LPARAM data) {
  auto* disabled = reinterpret_cast<TDisabledWindows*>(data);
  if (window != disabled->Except && IsWindowVisible(window) && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    disabled->Windows.push_back(window);
  }
  return TRUE;
}
}  // namespace

// Makes no window yet. FDesignBounds holds either the client size or the outer size, in design
// units, and FClientSizeGiven tells CreateHandle whether the frame still has to be added.
TForm::TForm(const TFormArgs& args)
    : FName(args.Name),
      FCaption(args.Caption),
      FDesignBounds(args.ClientWidth > 0 || args.ClientHeight > 0
                        ? Bounds(args.Left, args.Top, args.ClientWidth, args.ClientHeight)
                        : Bounds(args.Left, args.Top, args.Width, args.Height)),
      FClientSizeGiven(args.ClientWidth > 0 || args.ClientHeight > 0),
      FMinWidth(args.MinWidth),
      FMinHeight(args.MinHeight),
      FBorderStyle(args.BorderStyle),
      FPosition(args.Position),
      FStayOnTop(args.StayOnTop),
      FKeyPreview(args.KeyPreview) {
  SetBorderWidth(args.BorderWidth);
  Application().RegisterForm(this);
}

// The window goes while the object is still a TForm: in the base destructor, virtual calls would
// no longer reach WndProc and HandleDestroyed here.
TForm::~TForm() {
  DestroyHandle();
  Application().UnregisterForm(this);
}

// The flag is set before the handler runs, so a handler that calls Show does not start OnCreate
// again, and one that throws is not retried. The exception goes to the application instead of the
// caller.
void TForm::DoCreate() {
  if (FCreated) return;
  FCreated = true;
  try {
    if (OnCreate) OnCreate();
  } catch (...) {
    Application().HandleException(std::current_exception());
  }
}

// Not called by the destructor: OnDestroy runs only if this is called before the form is deleted.
void TForm::DoDestroy() {
  if (FDestroyed) return;
  FDestroyed = true;
  try {
    if (OnDestroy) OnDestroy();
  } catch (...) {
    Application().HandleException(std::current_exception());
  }
}

// Tries the form's own window, the owner form's, the main form's, then the system value, and 96 as
// the last resort. It asks WindowHandle() and not Handle(), because CreateHandle calls it before
// the window exists and must not be entered again.
int TForm::PixelsPerInch() const {
  // Before the window exists: the resolution it will most likely get (its owner's).
  HWND window = WindowHandle();
  if (!window && FOwnerForm) window = FOwnerForm->WindowHandle();
  if (!window && Application().MainForm() && Application().MainForm() != this)
    window = Application().MainForm()->WindowHandle();
  if (window) {
    UINT dpi = GetDpiForWindow(window);
    if (dpi) return static_cast<int>(dpi);
  }
  UINT dpi = GetDpiForSystem();
  return dpi ? static_cast<int>(dpi) : 96;
}

// Handle() creates the owner's window if necessary, since an owner must exist before the window it
// owns.
HWND TForm::OwnerWindow() const {
  if (FOwnerForm) return const_cast<TForm*>(FOwnerForm)->Handle();
  TForm* main = Application().MainForm();
  if (main && main != this) return main->Handle();
  return nullptr;
}

void TForm::CreateHandle() {
  DWORD style = StyleOf(FBorderStyle) | WS_CLIPCHILDREN;
  DWORD exStyle = ExStyleOf(FBorderStyle) | WS_EX_CONTROLPARENT | (FStayOnTop ? WS_EX_TOPMOST : 0);
  bool isMain = Application().MainForm() == this;
  if (isMain) exStyle |= WS_EX_APPWINDOW;  // the main form, not the hidden window, has the taskbar button
  // Comes before PixelsPerInch: it may create the owner's window, whose resolution is then used
  // for this one.
  HWND owner = isMain ? nullptr : OwnerWindow();
  int dpi = PixelsPerInch();
  // MulDiv rounds to the nearest pixel: at 96 dpi a design length of 300 becomes 200, and 100
  // becomes 67 (66.67).
  auto scale = [dpi](int v) { return MulDiv(v, dpi, kDesignPixelsPerInch); };
  RECT r{0, 0, scale(FDesignBounds.Width()), scale(FDesignBounds.Height())};
  // Grows the rectangle by the frame, caption and menu bar. Left and top become negative, hence
  // the width as right minus left below.
  if (FClientSizeGiven)
    AdjustWindowRectExForDpi(&r, style, FMenu != nullptr, exStyle, static_cast<UINT>(dpi));
  TWindowArgs args;
  args.ClassName = FormClassHooks().ClassName;
  args.Style = style;
  args.ExStyle = exStyle;
  args.Text = Widen(FCaption);
  args.X = scale(FDesignBounds.Left);
  args.Y = scale(FDesignBounds.Top);
  args.Width = r.right - r.left;
  args.Height = r.bottom - r.top;
  // Without a design width the system chooses the size of an overlapped window; a default width
  // makes it choose the height too.
  if (FDesignBounds.Width() <= 0) args.Width = args.Height = CW_USEDEFAULT;
  args.Parent = owner;
  // A top-level window takes its menu handle in the parameter that holds the control id of a child
  // window.
  args.Id = reinterpret_cast<INT_PTR>(FMenu);
  if (!CreateRegistered(args)) return;
  if (FormClassHooks().WindowCreated) FormClassHooks().WindowCreated(WindowHandle());
  SendMessageW(WindowHandle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
  // Covers the controls that exist by now; Show repeats the call for those added later.
  CreateControlHandles();
}

bool TForm::Visible() const { return WindowHandle() && IsWindowVisible(WindowHandle()); }

// Runs once per window. SetBoundsRect sets FPlaced as well, so a position given explicitly before
// the first show is not overridden by centring. HandleDestroyed clears the flag for the next
// window.
void TForm::PlaceOnFirstShow() {
  if (FPlaced) return;
  FPlaced = true;
  RECT own{};
  GetWindowRect(Handle(), &own);
  int width = own.right - own.left, height = own.bottom - own.top;
  RECT area{};
  if (FPosition == poScreenCenter || FPosition == poDefault) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &info);
    // poDefault keeps the position the window got at creation, as poDesigned does below.
    if (FPosition == poDefault) return;
    area = info.rcWork;
  } else if (FPosition == poMainFormCenter || FPosition == poOwnerFormCenter) {
    // poOwnerFormCenter without an owner form falls back to the main form.
    TForm* centre = FPosition == poOwnerFormCenter && FOwnerForm ? FOwnerForm : Application().MainForm();
    // A form without a window has no place to centre on, and asking for its handle would create
    // one just for that.
    if (!centre || centre == this || !centre->HandleAllocated()) return;
    GetWindowRect(centre->Handle(), &area);
  } else {
    return;
  }
  // An 800 x 600 window in a work area of 1920 x 1040 at 0,0 lands at 560,220. A window larger
  // than the area gets a negative offset: 2000 wide starts at -40.
  TRect bounds = Bounds(area.left + (area.right - area.left - width) / 2,
                        area.top + (area.bottom - area.top - height) / 2, width, height);
  if (FPosition == poMainFormCenter || FPosition == poOwnerFormCenter) {
    // Centred on a window that lies partly off its monitor, it would be too; nothing on
    // Windows pulls it back. It goes to the work area of the monitor it lies most on.
    const RECT centred{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(MonitorFromRect(&centred, MONITOR_DEFAULTTONEAREST), &info))
      bounds =
          KeptInWorkArea(bounds, {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom});
  }
  // SWP_NOSIZE makes the zero width and height ignored.
  SetWindowPos(Handle(), nullptr, bounds.Left, bounds.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window is placed while still hidden, so it does not appear in one spot and jump to another.
// OnShow runs only when the form goes from hidden to visible; for a visible form the call just
// brings it to the front.
void TForm::Show() {
  DoCreate();
  HWND window = Handle();
  if (!window) return;
  CreateControlHandles();  // controls added after the window was made
  PlaceOnFirstShow();
  if (!IsWindowVisible(window)) {
    try {
      // Runs before the window appears, so what the handler changes is there from the first
      // painting. An exception is reported and the form is shown all the same.
      if (OnShow) OnShow();
    } catch (...) {
      Application().HandleException(std::current_exception());
    }
    ShowWindow(window, SW_SHOW);
  }
  BringToFront();
}

void TForm::Hide() {
  if (WindowHandle()) ShowWindow(WindowHandle(), SW_HIDE);
}

void TForm::BringToFront() {
  HWND window = Handle();
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  SetForegroundWindow(window);
}

bool TForm::Minimized() const { return WindowHandle() && IsIconic(WindowHandle()); }

// Returns mrCancel at once if the form is already modal or visible, or if its window cannot be
// made. Otherwise it blocks in its own message loop, and the form is hidden, not destroyed, on
// return.
TModalResult TForm::ShowModal() {
  if (FModal || Visible()) return mrCancel;  // a visible window cannot become modal
  DoCreate();
  HWND window = Handle();
  if (!window) return mrCancel;
  HWND previous = GetActiveWindow();
  TDisabledWindows disabled{window, {}};
  // Reaches the top-level windows of this thread that are visible and enabled now; windows shown
  // later, while the loop runs, stay enabled.
  EnumThreadWindows(GetCurrentThreadId(), &DisableWindow, reinterpret_cast<LPARAM>(&disabled));
  // Reset before Show, not after, so that a result set in OnShow ends the loop without waiting.
  FModalResult = mrNone;
  FModal = true;
  Show();
  TApplication& app = Application();
  while (FModalResult == mrNone) {
    // A program that is ending closes the form as cancelled, unless a handler has already chosen a
    // result.
    if (!app.ProcessMessages() || app.Terminated()) {
      if (FModalResult == mrNone) FModalResult = mrCancel;
      break;
    }
    // Checked again before WaitMessage, which would otherwise sleep until some further message
    // arrived although the form is already done.
    if (FModalResult != mrNone) break;
    app.Idle();
    WaitMessage();
  }
  // Enable the others before hiding, so activation goes back to the window we came from.
  for (HWND other : disabled.Windows)
    if (IsWindow(other)) EnableWindow(other, TRUE);
  if (previous && IsWindow(previous)) SetActiveWindow(previous);
  Hide();
  FModal = false;
  return FModalResult;
}

// The default action is caFree for a modeless main form and caHide otherwise. OnClose may replace
// it, and caNone keeps the form open.
void TForm::Close() {
  TCloseAction action = caHide;
  if (!FModal && Application().MainForm() == this) action = caFree;
  if (OnClose) OnClose(action);
  if (action == caNone) return;
  // Only the result is set here, whatever the action; the loop in ShowModal sees it and does the
  // enabling and hiding. A result already chosen is kept.
  if (FModal) {
    if (FModalResult == mrNone) FModalResult = mrCancel;
    return;
  }
  if (Application().MainForm() == this) {
    if (action == caMinimize) {
      ShowWindow(Handle(), SW_MINIMIZE);
      return;
    }
    // For the main form every action except caNone and caMinimize ends the program, caHide
    // included.
    Application().Terminate();
    return;
  }
  switch (action) {
    case caMinimize: ShowWindow(Handle(), SW_MINIMIZE); break;
    case caFree:
      Hide();
      // The last use of the form here; WndProc also returns after WM_CLOSE without touching a
      // member.
      Application().ReleaseForm(this);
      break;
    default: Hide(); break;
  }
}

// The window's text counts once there is a window. The buffer has room for the terminator, which
// the returned count leaves out: a length of 5 takes 6 characters and is cut back to 5.
std::string TForm::Caption() const {
  HWND window = WindowHandle();
  if (!window) return FCaption;
  int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return Narrow(text);
}

// FCaption is kept up to date even with a window, because CreateHandle takes the text of the next
// window from it.
void TForm::SetCaption(std::string_view caption) {
  FCaption = std::string(caption);
  if (WindowHandle()) SetWindowTextW(WindowHandle(), Widen(caption).c_str());
}

TRect TForm::BoundsRect() const {
  HWND window = const_cast<TForm*>(this)->Handle();
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right, r.bottom};
}

// Marks the form as placed, so the first Show does not centre it away from here.
void TForm::SetBoundsRect(const TRect& pixels) {
  FPlaced = true;
  SetWindowPos(Handle(), nullptr, pixels.Left, pixels.Top, pixels.Width(), pixels.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Takes the styles and menu from the live window, so the frame added matches the one it really
// has. The position stays.
void TForm::SetClientSize(int width, int height) {
  HWND window = Handle();
  RECT r{0, 0, width, height};
  AdjustWindowRectExForDpi(
      &r, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), GetMenu(window) != nullptr,
      static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), static_cast<UINT>(PixelsPerInch()));
  SetWindowPos(window, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Takes pixels but stores design units, so the limit follows the resolution: 200 pixels at 96 dpi
// are kept as 300 and mean 400 pixels at 192 dpi. The current size is not changed here.
void TForm::SetMinSize(int width, int height) {
  FMinWidth = Unscale(width);
  FMinHeight = Unscale(height);
}

// Without a window only the flag is stored, and CreateHandle turns it into the extended style.
void TForm::SetStayOnTop(bool stayOnTop) {
  FStayOnTop = stayOnTop;
  if (!WindowHandle()) return;
  if (stayOnTop)
    MakeTopmost(WindowHandle());
  else
    SetWindowPos(WindowHandle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// FHints is kept whether or not the tooltip exists: CreateToolTip registers all hints collected so
// far, and later changes go to it directly.
void TForm::SetControlHint(HWND control, const std::string& hint) {
  if (hint.empty())
    FHints.erase(control);
  else
    FHints[control] = hint;
  if (FToolTip) SetToolTipText(control, hint);
}

// Does nothing once the tooltip exists, as it then sees the mouse itself through TTF_SUBCLASS. If
// creation fails, the next move tries again.
void TForm::MouseOverControl(HWND control, WPARAM wParam, LPARAM lParam) {
  if (FToolTip || !FHints.count(control)) return;
  CreateToolTip();
  if (!FToolTip) return;
  // The tooltip watches the controls from now on; this first move it is told of.
  MSG move{control, WM_MOUSEMOVE, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
  SendMessageW(FToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
}

// A window of its own (under Wine more than a hundred server round trips), which most runs
// never need: made only once the mouse is over a control with a hint.
void TForm::CreateToolTip() {
  FToolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (!FToolTip) return;
  // Setting a maximum width also makes the tooltip break long hints into lines.
  SendMessageW(FToolTip, TTM_SETMAXTIPWIDTH, 0, Scale(600));
  for (const auto& [control, hint] : FHints) SetToolTipText(control, hint);
}

// Needs an existing tooltip. Deleting the tool before adding it makes a changed hint replace the
// old one, and an empty hint only removes it.
void TForm::SetToolTipText(HWND control, const std::string& hint) {
  std::wstring text = Widen(hint);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = WindowHandle();
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text.data();
  SendMessageW(FToolTip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (!hint.empty()) SendMessageW(FToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Before the window exists the menu is just remembered for CreateHandle.
void TForm::SetMenuBar(HMENU menu) {
  FMenu = menu;
  if (WindowHandle()) {
    ::SetMenu(WindowHandle(), menu);
    DrawMenuBar(WindowHandle());
  }
}

// Ids count up from 1 and are not reused, so removing an old id cannot hit a newer handler.
int TForm::AddMenuHandler(std::function<bool(UINT)> onCommand, std::function<bool(HMENU)> onPopup) {
  int id = FNextMenuHandlerId++;
  FMenuHandlers.push_back({id, std::move(onCommand), std::move(onPopup)});
  return id;
}

void TForm::RemoveMenuHandler(int id) {
  std::erase_if(FMenuHandlers, [id](const TMenuHandler& handler) { return handler.Id == id; });
}

// Works on a copy, so a handler may add or remove handlers. One removed during the round is still
// called in it, and one added waits for the next. The first to return true ends the round.
bool TForm::MenuCommand(UINT id) {
  auto handlers = FMenuHandlers;
  for (auto& handler : handlers)
    if (handler.OnCommand && handler.OnCommand(id)) return true;
  return false;
}

void TForm::MenuPopup(HMENU popup) {
  auto handlers = FMenuHandlers;
  for (auto& handler : handlers)
    if (handler.OnPopup && handler.OnPopup(popup)) return;
}

int TForm::AddShortCutHandler(std::function<bool(TShortCut)> handler) {
  int id = FNextShortCutId++;
  FShortCutHandlers.emplace_back(id, std::move(handler));
  return id;
}

void TForm::RemoveShortCutHandler(int id) {
  std::erase_if(FShortCutHandlers, [id](const auto& entry) { return entry.first == id; });
}

bool TForm::IsShortCut(TShortCut shortCut) {
  auto handlers = FShortCutHandlers;  // a handler may add or remove handlers
  for (auto& entry : handlers)
    if (entry.second(shortCut)) return true;
  return false;
}

// A disabled or hidden button is not clicked, so Enter or Escape then has no effect.
void TForm::ClickControl(HWND control) {
  if (control && IsWindowEnabled(control) && IsWindowVisible(control)) SendMessageW(control, BM_CLICK, 0, 0);
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  switch (message) {
    // Not passed on: the default handling would destroy the window without asking OnClose.
    case WM_CLOSE: Close(); return 0;
    case WM_DESTROY:
      // The menu bar belongs to its menu object, not to the window.
      if (FMenu) ::SetMenu(WindowHandle(), nullptr);
      break;
    case WM_COMMAND: return WMCommand(wParam, lParam);
    case WM_INITMENUPOPUP: MenuPopup(reinterpret_cast<HMENU>(wParam)); break;
    case WM_ERASEBKGND: return EraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_SIZE: WMSize(); break;
    case WM_GETMINMAXINFO: WMGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_ACTIVATE:
      WMActivate(wParam);
      if (LOWORD(wParam) != WA_INACTIVE) return 0;  // the system would focus the form itself
      break;
    case WM_DPICHANGED: WMDpiChanged(wParam, reinterpret_cast<const RECT*>(lParam)); return 0;
    default:
      if (HandleChildMessage(message, wParam, lParam, result)) return result;
      break;
  }
  return DefaultProc(message, wParam, lParam);
}

// The control that sent the notification gets it first. A click of the default or cancel button
// itself is not turned into another ClickControl, which would send the same command again without
// end. Because IDOK and IDCANCEL without a control are taken as keys, a menu item with either id
// never reaches MenuCommand.
LRESULT TForm::WMCommand(WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (lParam && HandleChildMessage(WM_COMMAND, wParam, lParam, result)) return result;
  UINT id = LOWORD(wParam);
  // Enter and Escape arrive from IsDialogMessage as IDOK and IDCANCEL.
  if (id == IDOK && (!lParam || reinterpret_cast<HWND>(lParam) != FDefaultControl)) {
    ClickControl(FDefaultControl);
    return 0;
  }
  if (id == IDCANCEL && (!lParam || reinterpret_cast<HWND>(lParam) != FCancelControl)) {
    ClickControl(FCancelControl);
    return 0;
  }
  if (!lParam && MenuCommand(id)) return 0;
  return DefaultProc(WM_COMMAND, wParam, lParam);
}

// On deactivation the focused control is remembered if it lies in this form. On activation the
// focus returns to it, else goes to the first tab stop, else to the form itself.
void TForm::WMActivate(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus && IsChild(WindowHandle(), focus)) FLastFocus = focus;
    return;
  }
  Application().SetActiveForm(this);
  // The control may have been destroyed or moved to another window in the meantime.
  if (FLastFocus && IsWindow(FLastFocus) && IsChild(WindowHandle(), FLastFocus)) {
    SetFocus(FLastFocus);
  } else if (HWND first = GetNextDlgTabItem(WindowHandle(), nullptr, FALSE)) {
    SetFocus(first);
  } else {
    SetFocus(WindowHandle());
  }
}

// OnResize comes last, so its handler finds the controls already laid out.
void TForm::WMSize() {
  AnchorControls();
  AlignControls();
  if (OnResize) OnResize();
}

// A limit of 0 leaves the system's own minimum in place.
void TForm::WMGetMinMaxInfo(MINMAXINFO* info) {
  if (FMinWidth > 0) info->ptMinTrackSize.x = Scale(FMinWidth);
  if (FMinHeight > 0) info->ptMinTrackSize.y = Scale(FMinHeight);
}

// The window takes the size proposed for the new resolution first, then the controls are rescaled
// within it.
void TForm::WMDpiChanged(WPARAM, const RECT* suggested) {
  SetWindowPos(WindowHandle(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  RescaleControls();
}

void TForm::HandleDestroyed() {
  FToolTip = nullptr;  // owned by the form's window, gone with it
  FHints.clear();      // the controls' windows go with it too
  FLastFocus = nullptr;
  FPlaced = false;
  Application().ForgetActiveForm(this);
}
