// The main window's creation, showing and shut-down, and its private messages.
#include "app/ColorPickerForm.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <string>

#include "app/ListBoxEntries.h"
#include "app/MouseHook.h"
#include "app/ProductName.h"
#include "files/FileSystem.h"
#include "lang/Language.h"
#include "platform/OSUtil.h"
#include "platform/windows/ColorSampler.h"
#include "platform/windows/ScreenFreezer.h"
#include "theme/DarkMode.h"
#include "toolkit/Application.h"
#include "toolkit/MessageDialogs.h"

TfmColorPicker* fmColorPicker = nullptr;

namespace {

TFormArgs ColorPickerArgs() {
  TFormArgs args;
  args.Name = "fmColorPicker";
  args.Caption = "fmColorPicker";
  args.ClientWidth = 600;
  args.ClientHeight = 660;
  args.Position = poScreenCenter;
  return args;
}

constexpr char kWritePermissionText[] =
    "The portable version of this program must be run from a writable location. The program will be unable "
    "to "
    "save settings or any other data in the current directory.";
constexpr char kWritePermissionCaption[] = "Write Permission Denied";

// One shut-down step: a failure is shown and the next step still runs, so a locked file
// cannot leave the desktop frozen or the mouse hook installed.
void RunStep(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    Application().HandleException(std::current_exception());
  }
}

}  // namespace

TfmColorPicker::TfmColorPicker() : TForm(ColorPickerArgs()) {
  fmColorPicker = this;  // reachable while FormCreate runs (the mouse hook uses it)
  SetTranslateFunc([](const std::string& english) { return Lang ? Lang->Translate(english) : english; });
  CreateActions();
  CreateMenus();
  CreateControls();
  BindListCommands();
  FEntries = std::make_unique<TListBoxEntries>(*lbDraw);
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnDestroy = [this] { FormDestroy(); };
}

TfmColorPicker::~TfmColorPicker() {
  DoDestroy();
  DestroyWindowHandle();
  if (fmColorPicker == this) fmColorPicker = nullptr;
}

std::string TfmColorPicker::ExecutableFolder() const { return FolderOf(ExecutablePath()); }

bool TfmColorPicker::FolderWritable() const { return GetOSUtil().IsDirectoryWritable(ExecutableFolder()); }

void TfmColorPicker::FormCreate() {
  FCapturePositions = {};
  if (!FolderWritable())
    ShowMessageBox(nullptr, kWritePermissionText, kWritePermissionCaption, MB_ICONWARNING);
  // Before the window exists, so that it and every later one are made dark.
  FDarkMode = std::make_unique<TDarkMode>();
  if (GetOSUtil().IsSystemDarkMode()) FDarkMode->Apply();
  SetCaption(kProductName);
  FColorSampler = std::make_unique<OSWin::TColorSampler>();
  FVirtualScreen = TApplication::VirtualScreen();
  FGradientNew = 0xFFFFFF;
  FGradientOld = 0;
  FPickedColor = clNone;
  LoadSettings();
  TranslateUI();
  CreateGrabbers();
  FKeyDownHandler =
      Application().AddOnKeyDownHandler([this](WORD& key, TShiftState shift) { AppKeyDown(key, shift); });
}

// Each shortcut is set before the events are attached, so a hotkey that another program
// holds at start-up is not reported.
void TfmColorPicker::CreateGrabbers() {
  auto failed = [this](THotKeyGrabber& sender) { HotKeyRegisterFailed(sender); };
  FCaptureGrabber = THotKeyGrabber::CreateInstance();
  FCaptureGrabber->SetShortCut(FHotkey);
  FCaptureGrabber->OnHotKey = [this](THotKeyGrabber&) { PostCaptureMessage(); };
  FCaptureGrabber->OnRegisterFailed = failed;

  FFreezeGrabber = THotKeyGrabber::CreateInstance();
  FFreezeGrabber->SetShortCut(FHotkeyFreeze);
  FFreezeGrabber->OnHotKey = [this](THotKeyGrabber&) { FreezeHotkeyPressed(); };
  FFreezeGrabber->OnRegisterFailed = failed;

  FScreenFreezer = std::make_unique<OSWin::TScreenFreezer>();

  FLockGrabber = THotKeyGrabber::CreateInstance();
  FLockGrabber->SetShortCut(FHotkeyLock);
  FLockGrabber->OnHotKey = [this](THotKeyGrabber&) { LockHotkeyPressed(); };
  FLockGrabber->OnRegisterFailed = failed;
}

// The window cannot be made smaller than it was when first shown.
void TfmColorPicker::FormShow() {
  TRect bounds = BoundsRect();
  SetMinSize(bounds.Width(), bounds.Height());
}

void TfmColorPicker::FormDestroy() {
  // A freeze still on ends first: an error box of a later step must not meet a frozen desktop.
  RunStep([this] {
    if (FScreenFreezer) FScreenFreezer->Unfreeze();
  });
  RunStep([this] {
    if (acAutoSave->Checked()) SaveAutoList();
  });
  RunStep([this] { SaveSettings(); });
  RunStep([this] { Timer.SetEnabled(false); });
  RunStep([this] { FScreenFreezer.reset(); });
  RunStep([this] { FFreezeGrabber.reset(); });
  RunStep([] { RemoveMouseHook(); });
  RunStep([this] { FLockGrabber.reset(); });
  RunStep([this] { FCaptureGrabber.reset(); });
  RunStep([this] { FColorSampler.reset(); });
  RunStep([this] { FColorComments.reset(); });
  if (FKeyDownHandler) Application().RemoveOnKeyDownHandler(FKeyDownHandler);
  FKeyDownHandler = 0;
}

LRESULT TfmColorPicker::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SELECTLANGUAGE: WMSelectLanguage(); break;
    case WM_CAPTURECOLOR: WMCaptureColor(); return 0;
    case WM_DISPLAYCHANGE: FVirtualScreen = TApplication::VirtualScreen(); break;
    default: break;
  }
  return TForm::WndProc(message, wParam, lParam);
}
