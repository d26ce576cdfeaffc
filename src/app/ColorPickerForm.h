// The program's main window: the live swatch and zoom lens that follow the cursor, the code
// box, the colour list, the mixing tools, the menus and the capture paths.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "app/model/CaptureLogic.h"
#include "app/model/Settings.h"
#include "colour/ColorCode.h"
#include "files/Comments.h"
#include "platform/ColorSampler.h"
#include "platform/HotKeyGrabber.h"
#include "platform/ScreenFreezer.h"
#include "toolkit/ActionList.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"
#include "toolkit/Menu.h"
#include "toolkit/PaintBox.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

class TDarkMode;
class TListBoxEntries;

// Private messages of the main window.
constexpr UINT WM_SELECTLANGUAGE = WM_USER + 100;
constexpr UINT WM_CAPTURECOLOR = WM_USER + 101;

// The English text of the partner link, also its catalogue key.
inline constexpr char kPartnerLinkCaption[] = "Discover more apps on our partner's website";

class TfmColorPicker : public TForm {
  friend struct TColorPickerProbe;  // in-process benchmarks and tests reach its insides

 public:
  TfmColorPicker();
  ~TfmColorPicker() override;

  // The code of a colour in the notation, separator and letter case chosen now.
  std::string ColorToCode(TColor color, bool css) const;
  std::string GetSeparator() const;
  TColorToCodeFunc CodeFormatter() const;

  // Reached by the low-level mouse hook.
  void MouseClickCapture();
  bool MouseCaptureOn() const { return acMouseColorCapture->Checked(); }

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Layout (ColorPickerLayout.cpp).
  void CreateActions();
  void CreateMenus();
  void CreateControls();
  TAction* AddAction(const TActionArgs& args);
  void FitPartnerLink();

  // Creation and shut-down (ColorPickerForm.cpp).
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void CreateGrabbers();
  std::string ExecutableFolder() const;
  bool FolderWritable() const;

  // Settings (ColorPickerSettings.cpp).
  void LoadSettings();
  void ApplySettings(const TSettings& settings);
  TSettings CollectSettings() const;
  void SaveSettings();
  void LoadStoredList();
  void SaveAutoList();

  // Sampling loop, swatch and lens (ColorPickerSampling.cpp).
  void TimerTimer();
  TColor SampleColor();
  int SampleArea() const;
  int ZoomFactor() const;
  void pbColorPaint(TCanvas& canvas);
  void pbZoomPaint(TCanvas& canvas);
  void acZoomUpExecute();
  void acZoomDownExecute();
  void ShowSample();
  void SampleAreaChanged();
  void ZoomChanged();
  void LiveCodeFormatChanged();

  // Capture, freeze, lock and cursor keys (ColorPickerCapture.cpp).
  void PostCaptureMessage();
  void FreezeHotkeyPressed();
  void LockHotkeyPressed();
  void HotKeyRegisterFailed(THotKeyGrabber& sender);
  void acMouseColorCaptureExecute();
  void WMCaptureColor();
  void SetPickedColor(TColor color, bool addToList);
  void AddPickedColorToList();
  void UpdateCaptureDistance();
  void AppKeyDown(WORD key, TShiftState shift);
  void acHotkeysExecute();
  void UpdateHotkeyHint();

  // Code box (ColorPickerCodeBox.cpp).
  TCodeOptions CodeOptions() const;
  void RefreshColorCodes();
  void bbCopyClick();
  void edCurrentColorKeyDown(WORD key);
  void ParseTypedColor();

  // Colour list (ColorPickerList.cpp).
  int GetSelectedIndex() const;
  void lbDrawDrawItem(TCanvas& canvas, int index, const TRect& rect, bool selected);
  void lbDrawClick();
  void InvalidateColorList();
  void EnabledAtAllTimes(TAction& action);
  void EnabledWhenHistoryNonEmpty(TAction& action);
  void EnabledWhenHistoryItemSelected(TAction& action);

  // List commands, double-click edit, Delete key and drag (ColorPickerListCommands.cpp).
  void BindListCommands();
  void DeleteSelectedColors();
  void acDeleteExecute();
  void acClearExecute();
  void acCopyExecute();
  void acCommentExecute();
  void lbDrawDblClick();
  void lbDrawKeyDown(WORD key);
  void lbDrawStartDrag();
  void lbDrawDragDrop(int x, int y);

  // Opening and saving colour lists (ColorPickerFiles.cpp).
  void acOpenExecute();
  void acSaveExecute();
  void OpenColorList(const std::string& fileName);
  // Replaces the list and the comments by the file's; the error-box text, empty on success.
  std::string ReadColorListFile(const std::string& fileName);

  // Mixing sliders, gradient and harmonies (ColorPickerMixing.cpp).
  void UpdateMixingSliders();
  void SetSliders(int maxR, int maxG, int maxB, int posR, int posG, int posB);
  void MixingSliderChange();
  void rgMixingModeClick();
  void ShiftGradient();
  void pbPickedColorPaint(TCanvas& canvas);
  void pbGradientPaint(TCanvas& canvas);
  void pbHarmonicColorsPaint(TCanvas& canvas);

  // Commands and captions (ColorPickerCommands.cpp).
  void TranslateUI();
  void WMSelectLanguage();
  void ApplyStayOnTop();
  int GetNumberOfColours() const;
  void SetNumberOfColours(int value);
  void acHelpExecute();
  void lbVelmoraClick();
  void acTextUpdate(TAction& action);

  // Commands that open the tool windows (ColorPickerToolWindows.cpp).
  std::string GetProductVersion() const;
  void acAboutExecute();
  void SelectLanguage();
  void ShowColorWheels(bool ryb);
  void acRGBWheelExecute();
  void acRYBWheelExecute();
  void acTextExecute();

  // Actions, in the list's order.
  TActionList alMain{this};
  TAction* acCopy = nullptr;
  TAction* acDelete = nullptr;
  TAction* acComment = nullptr;
  TAction* acText = nullptr;
  TAction* acSave = nullptr;
  TAction* acClear = nullptr;
  TAction* acOpen = nullptr;
  TAction* acRGBWheel = nullptr;
  TAction* acRYBWheel = nullptr;
  TAction* acAbout = nullptr;
  TAction* acShowCss = nullptr;
  TAction* acHotkeys = nullptr;
  TAction* acZoom3x = nullptr;
  TAction* acZoom9x = nullptr;
  TAction* acZoom15x = nullptr;
  TAction* acZoomDisable = nullptr;
  TAction* acColorPickingArea1Px = nullptr;
  TAction* acColorPickingArea3Px = nullptr;
  TAction* acColorPickingArea5Px = nullptr;
  TAction* acStayOnTop = nullptr;
  TAction* acLanguage = nullptr;
  TAction* acHelp = nullptr;
  TAction* acNumberOfColors6 = nullptr;
  TAction* acNumberOfColors18 = nullptr;
  TAction* acNumberOfColors36 = nullptr;
  TAction* acNumberOfColors54 = nullptr;
  TAction* acZoomUp = nullptr;
  TAction* acZoomDown = nullptr;
  TAction* acAutoCopy = nullptr;
  TAction* acColorPickingArea7Px = nullptr;
  TAction* acLowercaseCode = nullptr;
  TAction* acAutoSave = nullptr;
  TAction* acSeparatorComma = nullptr;
  TAction* acSeparatorSemicolon = nullptr;
  TAction* acSeparatorSpace = nullptr;
  TAction* acMouseColorCapture = nullptr;

  // Menus and controls.
  std::unique_ptr<TMainMenu> MainMenu;
  std::unique_ptr<TPopupMenu> pmColorOperations;
  std::unique_ptr<TPaintBox> pbColor;
  std::unique_ptr<TLabel> lbColor;
  std::unique_ptr<TLabel> lbPosition;
  std::unique_ptr<TLabel> lbDist;
  std::unique_ptr<TPaintBox> pbZoom;
  std::unique_ptr<TListBox> lbDraw;
  std::unique_ptr<TComboBox> cmbDisplayType;
  std::unique_ptr<TEdit> edCurrentColor;
  std::unique_ptr<TButton> bbCopy;
  std::unique_ptr<TPaintBox> pbPickedColor;
  std::unique_ptr<TRadioGroup> rgMixingMode;
  std::unique_ptr<TLabel> lbRValue, lbGValue, lbBValue;
  std::unique_ptr<TScrollBar> sbRValue, sbGValue, sbBValue;
  std::unique_ptr<TPaintBox> pbGradient;
  std::unique_ptr<TPaintBox> pbHarmonicColors;
  std::unique_ptr<TLabel> lbVelmora;
  TTimer Timer;

  // Private fields, in declaration order.
  TPoint FLockedPoint{0, 0};
  bool FPointLocked = false;
  TCapturePositions FCapturePositions;  // FPrevCapturePos and FLastCapturePos
  TPoint FSamplePoint{0, 0};
  TColor FCurrentColor = 0;
  TColor FPickedColor = clNone;
  TColor FMixColor = 0;
  int FMaxCodeWidth = 0;
  TColor FGradientNew = 0xFFFFFF;
  TColor FGradientOld = 0;
  // Made with the window, not by a step of its creation: a creation that stops early must not
  // leave the commands that read comments without a store.
  std::unique_ptr<TComments> FColorComments = std::make_unique<TComments>();
  int FDragIndex = 0;
  std::unique_ptr<TColorSampler> FColorSampler;
  // The lens copies only what lies on the screen. Kept, since each query of the monitors costs
  // Wine server round trips; WM_DISPLAYCHANGE renews it.
  TRect FVirtualScreen;
  std::unique_ptr<THotKeyGrabber> FCaptureGrabber;
  std::unique_ptr<THotKeyGrabber> FFreezeGrabber;
  std::unique_ptr<THotKeyGrabber> FLockGrabber;
  std::unique_ptr<TScreenFreezer> FScreenFreezer;
  std::unique_ptr<TDarkMode> FDarkMode;
  TShortCut FHotkeyLock = 0;
  TShortCut FHotkey = 0;
  TShortCut FHotkeyFreeze = 0;

  // What may be written back at exit: settings that were read (or found missing) and
  // applied, and a stored list that did not fail to load.
  bool FSettingsLoaded = false;
  bool FStoredListFailed = false;
  std::unique_ptr<TListBoxEntries> FEntries;  // the list box as the file and list code sees it
  int FKeyDownHandler = 0;
  // What the swatch was last asked to show: a tick repaints it only when that changes.
  TColor FSwatchColor = 0;
  int FSwatchArea = -1;
  // A tick has sampled: the labels show a sample instead of their layout captions.
  bool FSampled = false;
};

extern TfmColorPicker* fmColorPicker;
