#include "app/ProgramMain.h"

#include <windows.h>

#include "app/ColorPickerForm.h"
#include "app/ProductName.h"
#include "lang/LanguageModule.h"
#include "platform/OSUtil.h"
#include "theme/DarkMode.h"
#include "toolkit/Application.h"

namespace {
// A running instance owns a top-level window of class "Window" titled with the product
// name; it is restored and brought to the front, and nothing is passed to it.
bool ActivateRunningInstance() {
  HWND window = FindWindowA("Window", kProductName);
  if (!window) return false;
  if (IsIconic(window)) SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  SetForegroundWindow(window);
  return true;
}

void RunApplication() {
  TApplication& app = Application();
  app.Initialize();
  app.SetTitle(kProductName);
  app.CreateForm<TfmColorPicker>();
  app.Run();
  app.DestroyForms();
}
}  // namespace

int ProgramMain() {
  InitLanguageModule();
  if (!ActivateRunningInstance()) RunApplication();
  // Finalisation in reverse order of initialisation, after the forms are gone: the
  // operating-system services object first, then the dark-mode tables, the catalogue last.
  DoneOSUtil();
  DoneDarkModeModule();
  DoneLanguageModule();
  return 0;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return ProgramMain(); }
