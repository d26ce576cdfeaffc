// The 100 ms sampling loop, the live swatch and the zoom lens.
#include <cstdio>

#include "app/ColorPickerForm.h"
#include "app/ZoomLens.h"
#include "toolkit/Application.h"
#include "toolkit/SystemColors.h"

namespace {
constexpr TColor kLensFrameColor = 0xC0C0C0;
constexpr TColor kCrossHairColor = 0x0000FF;  // red
}  // namespace

void TfmColorPicker::TimerTimer() {
  if (Minimized()) return;
  const TPoint p = FPointLocked ? FLockedPoint : TApplication::CursorPos();
  // A locked point samples on every tick, so it follows what is drawn under it.
  if (!FPointLocked && p == FSamplePoint) return;
  FSamplePoint = p;
  ShowSample();
}

// The sample at the sampling point, in the swatch, the labels and the lens.
void TfmColorPicker::ShowSample() {
  FSampled = true;
  FCurrentColor = SampleColor();
  // The labels skip a text they already show; the lens follows the point, so it always draws.
  if (FCurrentColor != FSwatchColor || SampleArea() != FSwatchArea) {
    FSwatchColor = FCurrentColor;
    FSwatchArea = SampleArea();
    pbColor->Invalidate();
  }
  char position[40];
  std::snprintf(position, sizeof position, "[%d, %d]", FSamplePoint.X, FSamplePoint.Y);
  lbPosition->SetText(position);
  lbColor->SetText(ColorToCode(FCurrentColor, false));
  pbZoom->Invalidate();
}

// A choice in the menu shows at once: with the pointer still no tick would show it, and the
// menu closed over the swatch and the lens puts back their picture from before it opened.
void TfmColorPicker::SampleAreaChanged() {
  if (FSampled && !Minimized()) {
    ShowSample();
    return;
  }
  pbColor->Invalidate();
  pbZoom->Invalidate();
}

void TfmColorPicker::ZoomChanged() { pbZoom->Invalidate(); }

// The live code label never shows the CSS form; the notation, separator and letter case count.
void TfmColorPicker::LiveCodeFormatChanged() {
  if (FSampled) lbColor->SetText(ColorToCode(FCurrentColor, false));
}

// The first checked sample area in the order 1, 3, 5, 7; 0 when none is.
int TfmColorPicker::SampleArea() const {
  if (acColorPickingArea1Px->Checked()) return 1;
  if (acColorPickingArea3Px->Checked()) return 3;
  if (acColorPickingArea5Px->Checked()) return 5;
  if (acColorPickingArea7Px->Checked()) return 7;
  return 0;
}

int TfmColorPicker::ZoomFactor() const {
  if (acZoom3x->Checked()) return 3;
  if (acZoom9x->Checked()) return 9;
  if (acZoom15x->Checked()) return 15;
  return 0;
}

// Black, and the sampler left alone, while no sample area is chosen.
TColor TfmColorPicker::SampleColor() {
  const int size = SampleArea();
  if (size == 0 || !FColorSampler) return 0;
  return FColorSampler->GetColor(FSamplePoint.X, FSamplePoint.Y, size);
}

void TfmColorPicker::pbColorPaint(TCanvas& canvas) {
  const TRect client{0, 0, pbColor->ClientWidth(), pbColor->ClientHeight()};
  canvas.Rectangle(client, clBlack, FCurrentColor);
  // The area label: never translated, drawn over the swatch colour.
  const char* label = nullptr;
  switch (SampleArea()) {
    case 1: return;
    case 3: label = "3x3 Avg"; break;
    case 5: label = "5x5 Avg"; break;
    case 7: label = "7x7 Avg"; break;
    default: label = ""; break;
  }
  canvas.DrawText(client, label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP, pbColor->FontHandle(),
                  clBlack);
}

void TfmColorPicker::pbZoomPaint(TCanvas& canvas) {
  const TRect client{0, 0, pbZoom->ClientWidth(), pbZoom->ClientHeight()};
  canvas.Rectangle(client, clBlack, clBtnFace);
  const int zoom = ZoomFactor();
  if (zoom == 0 || !FColorSampler) return;
  const TZoomLensGeometry g = ZoomLensGeometry(client, FSamplePoint, zoom, SampleArea(), FVirtualScreen);
  if (g.Copied != g.Source) canvas.FillRect(g.Inner, clBlack);  // as Windows shows pixels off the screen
  if (g.Copied.Width() > 0) FColorSampler->DrawZoom(g.Copied, g.CopiedTo, canvas);
  if (g.HasFrame) canvas.Rectangle(g.Frame, kLensFrameColor, clNone);
  canvas.Line({g.Inner.Left, g.CentreY}, {g.Inner.Right, g.CentreY}, kCrossHairColor);
  canvas.Line({g.CentreX, g.Inner.Top}, {g.CentreX, g.Inner.Bottom}, kCrossHairColor);
}

void TfmColorPicker::acZoomUpExecute() {
  if (acZoom3x->Checked())
    acZoom9x->SetChecked(true);
  else if (acZoom9x->Checked())
    acZoom15x->SetChecked(true);
  pbZoom->Repaint();
}

void TfmColorPicker::acZoomDownExecute() {
  if (acZoom15x->Checked())
    acZoom9x->SetChecked(true);
  else if (acZoom9x->Checked())
    acZoom3x->SetChecked(true);
  pbZoom->Repaint();
}
