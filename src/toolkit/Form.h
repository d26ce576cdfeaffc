// A top-level window of the program: made on first show (or on demand), shown modeless or
// modal, scaled from its 144 pixels-per-inch design to its monitor, with the window class
// name as a replaceable setting (dark mode gives forms a class of its own).
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "toolkit/Geometry.h"
#include "toolkit/ShortCut.h"
#include "toolkit/WinControl.h"

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOK = IDOK;
constexpr TModalResult mrCancel = IDCANCEL;
constexpr TModalResult mrAbort = IDABORT;
constexpr TModalResult mrRetry = IDRETRY;
constexpr TModalResult mrIgnore = IDIGNORE;
constexpr TModalResult mrYes = IDYES;
constexpr TModalResult mrNo = IDNO;
constexpr TModalResult mrClose = IDCLOSE;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter };

// Design units (144 pixels per inch) unless said otherwise.
struct TFormArgs {
  std::string Name;
  std::string Caption;
  int Left = 0, Top = 0;
  int Width = 0, Height = 0;              // outer size; ignored when a client size is given
  int ClientWidth = 0, ClientHeight = 0;  // client size, if not 0
  int MinWidth = 0, MinHeight = 0;        // outer size limits, if not 0
  int BorderWidth = 0;                    // free space around aligned controls
  TBorderStyle BorderStyle = bsSizeable;
  TPosition Position = poDesigned;
  bool StayOnTop = false;
  bool KeyPreview = false;
};

// How form windows are made: the class name every form registers (light theme "Window"),
// and a call once a form's window exists and its messages reach the form (dark mode's
// frame), whoever registered the class.
struct TFormClassHooks {
  std::wstring ClassName = L"Window";
  void (*WindowCreated)(HWND window) = nullptr;
};
TFormClassHooks& FormClassHooks();

class TForm : public TWinControl {
 public:
  using TCloseEvent = std::function<void(TCloseAction& action)>;
  using TKeyEvent = std::function<void(WORD& key, TShiftState shift)>;

  explicit TForm(const TFormArgs& args = {});
  ~TForm() override;

  const std::string& Name() const { return FName; }

  // OnCreate, once: called by the application when it creates the form, else at first show.
  void DoCreate();
  // OnDestroy, once, while the form and its controls still exist.
  void DoDestroy();
  // Destroys the window and its children (the objects stay).
  void DestroyWindowHandle() { DestroyHandle(); }

  void Show();
  void Hide();
  bool Visible() const;
  // Shows the form with every other window of the program disabled until ModalResult is
  // set (a button with a modal result, Close, Escape on a cancel button).
  TModalResult ShowModal();
  bool Modal() const { return FModal; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult result) { FModalResult = result; }
  void Close();
  void BringToFront();
  bool Minimized() const;

  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // Pixels, screen coordinates.
  TRect BoundsRect() const;
  int Width() const { return BoundsRect().Width(); }
  int Height() const { return BoundsRect().Height(); }
  void SetBoundsRect(const TRect& pixels);
  void SetClientSize(int width, int height);
  void SetMinSize(int width, int height);
  // Pixels; 0 while not limited.
  int MinWidth() const { return Scale(FMinWidth); }
  int MinHeight() const { return Scale(FMinHeight); }

  bool StayOnTop() const { return FStayOnTop; }
  void SetStayOnTop(bool stayOnTop);
  TForm* OwnerForm() const { return FOwnerForm; }
  void SetOwnerForm(TForm* owner) { FOwnerForm = owner; }
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition position) { FPosition = position; }
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool keyPreview) { FKeyPreview = keyPreview; }

  int PixelsPerInch() const override;

  // The control that pressing Enter or Escape clicks (buttons register themselves).
  void SetDefaultControl(HWND control) { FDefaultControl = control; }
  void SetCancelControl(HWND control) { FCancelControl = control; }
  // A control's hint (empty: none). The tooltip window that shows the hints is made when
  // the mouse first moves over a control that has one.
  void SetControlHint(HWND control, const std::string& hint);
  void MouseOverControl(HWND control, WPARAM wParam, LPARAM lParam);

  // The menu bar (a main menu sets it).
  void SetMenuBar(HMENU menu);
  // Menus of the form: their commands (WM_COMMAND) and the update before a popup opens;
  // each answers true for what is its own.
  int AddMenuHandler(std::function<bool(UINT id)> onCommand, std::function<bool(HMENU popup)> onPopup);
  void RemoveMenuHandler(int id);
  // Shortcut dispatch of the action lists and menus of this form.
  int AddShortCutHandler(std::function<bool(TShortCut shortCut)> handler);
  void RemoveShortCutHandler(int id);
  bool IsShortCut(TShortCut shortCut);

  std::function<void()> OnCreate;
  std::function<void()> OnDestroy;
  TCloseEvent OnClose;
  std::function<void()> OnShow;
  std::function<void()> OnResize;
  TKeyEvent OnKeyDown;  // with KeyPreview, before the focused control

 protected:
  void CreateHandle() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void HandleDestroyed() override;

 private:
  LRESULT WMCommand(WPARAM wParam, LPARAM lParam);
  bool MenuCommand(UINT id);
  void MenuPopup(HMENU popup);
  void WMActivate(WPARAM wParam);
  void WMSize();
  void WMGetMinMaxInfo(MINMAXINFO* info);
  void WMDpiChanged(WPARAM wParam, const RECT* suggested);
  HWND OwnerWindow() const;
  void PlaceOnFirstShow();
  void ClickControl(HWND control);
  void CreateToolTip();
  void SetToolTipText(HWND control, const std::string& hint);

  std::string FName;
  std::string FCaption;
  TRect FDesignBounds;
  bool FClientSizeGiven;
  int FMinWidth, FMinHeight;
  TBorderStyle FBorderStyle;
  TPosition FPosition;
  bool FStayOnTop;
  bool FKeyPreview;
  TForm* FOwnerForm = nullptr;
  bool FCreated = false;
  bool FDestroyed = false;
  bool FModal = false;
  bool FPlaced = false;
  TModalResult FModalResult = mrNone;
  HWND FDefaultControl = nullptr;
  HWND FCancelControl = nullptr;
  HWND FLastFocus = nullptr;
  HWND FToolTip = nullptr;
  std::map<HWND, std::string> FHints;  // by control window
  HMENU FMenu = nullptr;
  struct TMenuHandler {
    int Id;
    std::function<bool(UINT)> OnCommand;
    std::function<bool(HMENU)> OnPopup;
  };
  std::vector<TMenuHandler> FMenuHandlers;
  int FNextMenuHandlerId = 1;
  std::vector<std::pair<int, std::function<bool(TShortCut)>>> FShortCutHandlers;
  int FNextShortCutId = 1;
};
