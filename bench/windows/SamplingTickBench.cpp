// The cost of one tick of the main window's sampling loop (sample, code text, repaint of
// the swatch, the labels and the lens) at each sample size while the cursor moves, and
// what a tick does while the cursor stands still.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "WinBench.h"
#include "app/ColorPickerForm.h"
#include "app/ProductName.h"
#include "lang/LanguageModule.h"
#include "toolkit/Application.h"

// Reaches the window's sampling loop and its sampler (a friend of the window).
struct TColorPickerProbe {
  static void Tick(TfmColorPicker& form) { form.TimerTimer(); }
  static void StopTimer(TfmColorPicker& form) { form.Timer.SetEnabled(false); }
  static void SetSampleArea(TfmColorPicker& form, int size) {
    TAction* area = size == 1   ? form.acColorPickingArea1Px
                    : size == 3 ? form.acColorPickingArea3Px
                    : size == 5 ? form.acColorPickingArea5Px
                                : form.acColorPickingArea7Px;
    area->SetChecked(true);
  }
  static std::unique_ptr<TColorSampler>& Sampler(TfmColorPicker& form) { return form.FColorSampler; }
};

namespace {

// Counts the screen reads of the window's own sampler.
class TCountingSampler : public TColorSampler {
 public:
  explicit TCountingSampler(std::unique_ptr<TColorSampler> inner) : FInner(std::move(inner)) {}
  TColor GetColor(int x, int y, int size) override {
    ++Samples;
    return FInner->GetColor(x, y, size);
  }
  void DrawZoom(const TRect& src, const TRect& dst, TCanvas& canvas) override {
    ++Zooms;
    FInner->DrawZoom(src, dst, canvas);
  }
  long Samples = 0;
  long Zooms = 0;

 private:
  std::unique_ptr<TColorSampler> FInner;
};

std::filesystem::path ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

// English without the language choice, the 3x lens, no stored list read or written.
void PlaceSettings() {
  const std::filesystem::path exe = ExecutablePath();
  std::ofstream settings(std::filesystem::path(exe).replace_extension(".ini"), std::ios::binary);
  settings << "[Main]\r\nLanguage=English\r\nAutoSave=0\r\nZoomState=1\r\nPickingArea=0\r\n";
}

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// One tick and the repaint it asked for, as the message loop would deliver it.
void TickAndPaint(TfmColorPicker& form) {
  TColorPickerProbe::Tick(form);
  RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void RunSamplingTickBench() {
  InitLanguageModule();
  PlaceSettings();
  Application().Initialize();
  Application().SetTitle(kProductName);
  const double createStart = BenchSeconds();
  TfmColorPicker* form = Application().CreateForm<TfmColorPicker>();
  if (!form) {
    std::printf("the main window could not be created\n");
    DoneLanguageModule();
    return;
  }
  form->Show();
  PumpMessages();
  std::printf("main window created and shown in-process: %.1f ms\n", (BenchSeconds() - createStart) * 1e3);
  // The ticks are driven here, one by one.
  TColorPickerProbe::StopTimer(*form);
  auto counting = std::make_unique<TCountingSampler>(std::move(TColorPickerProbe::Sampler(*form)));
  TCountingSampler& sampler = *counting;
  TColorPickerProbe::Sampler(*form) = std::move(counting);

  const int x = GetSystemMetrics(SM_CXSCREEN) / 4;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 4;
  constexpr int kTicks = 200;
  for (int size : {1, 3, 5, 7}) {
    TColorPickerProbe::SetSampleArea(*form, size);
    SetCursorPos(x, y);
    TickAndPaint(*form);
    const long samplesBefore = sampler.Samples;
    double total = 0;
    for (int i = 1; i <= kTicks; ++i) {
      SetCursorPos(x + i % 2, y);  // a move of one pixel each tick
      const double start = BenchSeconds();
      TickAndPaint(*form);
      total += BenchSeconds() - start;
    }
    std::printf("tick with the cursor moving, %dx%d sample: %.0f us per tick (%d ticks, %ld samples)\n", size,
                size, total / kTicks * 1e6, kTicks, sampler.Samples - samplesBefore);
  }

  // Still cursor: the tick returns before sampling, formatting or repainting.
  SetCursorPos(x, y);
  TickAndPaint(*form);
  const long samplesBefore = sampler.Samples, zoomsBefore = sampler.Zooms;
  const double start = BenchSeconds();
  for (int i = 0; i < kTicks; ++i) TickAndPaint(*form);
  std::printf("tick with the cursor still: %.1f us per tick (%d ticks, %ld samples, %ld lens draws)\n",
              (BenchSeconds() - start) / kTicks * 1e6, kTicks, sampler.Samples - samplesBefore,
              sampler.Zooms - zoomsBefore);

  Application().DestroyForms();
  DoneLanguageModule();
}

}  // namespace

const TWinBench kSamplingTickBench("sampling tick", RunSamplingTickBench);
