// The program's main window made inside a test process: its settings file beside the test
// program, and a probe that reaches its commands and controls (a friend of the window).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ColorPickerForm.h"
#include "lang/LanguageModule.h"
#include "toolkit/Application.h"

struct TColorPickerProbe {
  static void TranslateUI(TfmColorPicker& form) { form.TranslateUI(); }
  static void Pick(TfmColorPicker& form, TColor color) { form.SetPickedColor(color, true); }
  static void OpenTextSample(TfmColorPicker& form) { form.acTextExecute(); }
  static void OpenWheel(TfmColorPicker& form) { form.acRGBWheelExecute(); }
  static void OpenAbout(TfmColorPicker& form) { form.acAboutExecute(); }
  static void OpenHotkeys(TfmColorPicker& form) { form.acHotkeysExecute(); }
  static void OpenLanguages(TfmColorPicker& form) { form.SelectLanguage(); }
  static TControl& Gradient(TfmColorPicker& form) { return *form.pbGradient; }
  static TControl& Harmonies(TfmColorPicker& form) { return *form.pbHarmonicColors; }
  static TLabel& PartnerLink(TfmColorPicker& form) { return *form.lbVelmora; }
};

namespace MainWindowTest {

// Handles what is waiting now (posted messages, queued calls, then idle work).
inline void Pump() {
  for (int i = 0; i < 3; ++i) {
    Application().ProcessMessages();
    Application().Idle();
  }
}

inline std::filesystem::path ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

// The catalogue loaded and the main window shown in English, without a stored list, the
// language choice or copies to the clipboard; nullptr when it could not be made.
inline TfmColorPicker* OpenMainWindow() {
  std::ofstream(std::filesystem::path(ExecutablePath()).replace_extension(".ini"), std::ios::binary)
      << "[Main]\r\nLanguage=English\r\nAutoSave=0\r\nAutoCopy=0\r\nPartnerLink=1\r\n";
  Application().Initialize();
  InitLanguageModule();
  TfmColorPicker* form = Application().CreateForm<TfmColorPicker>();
  if (!form) return nullptr;
  form->Show();
  Pump();
  return form;
}

// Destroys the main window with every tool window, then the catalogue.
inline void CloseMainWindow() {
  Application().DestroyForms();
  DoneLanguageModule();
}

}  // namespace MainWindowTest
