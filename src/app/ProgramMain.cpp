#include "app/ProgramMain.h"

#include <windows.h>

#include "app/ColorPickerForm.h"
#include "app/ProductName.h"
#include "app/SingleInstance.h"
#include "lang/LanguageModule.h"
#include "platform/OSUtil.h"
#include "theme/DarkMode.h"
#include "toolkit/Application.h"

namespace {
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
  {
    // Held until the forms are gone and the settings and the stored list are written, so a
    // start that takes over reads what this one wrote.
    TSingleInstance instance;
    if (instance.ShouldRun()) RunApplication();
  }
  // Finalisation in reverse order of initialisation, after the forms are gone: the
  // operating-system services object first, then the dark-mode tables, the catalogue last.
  DoneOSUtil();
  DoneDarkModeModule();
  DoneLanguageModule();
  return 0;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return ProgramMain(); }
