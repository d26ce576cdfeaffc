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
  // From here on a new start no longer finds this instance: it waits for the mutex and then
  // reads the settings and the stored list that the forms write as they go.
  app.BeginShutDown();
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

// The runtime's entry: it starts the C and C++ runtime, runs the static constructors and
// calls wWinMain.
extern "C" int WinMainCRTStartup();

// The process's entry point (linked with --entry), in place of the runtime's, which it then
// runs: library searches are confined to the system folder before any code of the program
// can load a library (a static constructor would come after the runtime's start-up, in an
// order not ours to choose), so that a library planted under a system name beside the
// program or in the current folder is never loaded, whoever asks for it, comctl32 included.
// What the program imports at start, Windows always takes from its own folder.
extern "C" int TintwellEntryPoint() {
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  return WinMainCRTStartup();
}
