// The mixing sliders with their swatch, the gradient between the last two picks and the
// strip of harmonic colours.
#include "app/ColorPickerForm.h"
#include "app/model/Mixing.h"

void TfmColorPicker::UpdateMixingSliders() {
  if (auto sliders = SlidersFromColor(rgMixingMode->ItemIndex(), FMixColor))
    SetSliders(sliders->Max[0], sliders->Max[1], sliders->Max[2], sliders->Position[0], sliders->Position[1],
               sliders->Position[2]);
}

// Every position that changes, also by being clamped to a smaller maximum, raises
// MixingSliderChange at once, so the mixed colour ends as the colour of the final values.
void TfmColorPicker::SetSliders(int maxR, int maxG, int maxB, int posR, int posG, int posB) {
  sbRValue->SetMax(maxR);
  sbGValue->SetMax(maxG);
  sbBValue->SetMax(maxB);
  sbRValue->SetPosition(posR);
  sbGValue->SetPosition(posG);
  sbBValue->SetPosition(posB);
}

void TfmColorPicker::MixingSliderChange() {
  const TMixingMode mode = rgMixingMode->ItemIndex();
  const std::array<int, 3> positions{sbRValue->Position(), sbGValue->Position(), sbBValue->Position()};
  if (auto labels = SliderLabels(mode, positions)) {
    lbRValue->SetText((*labels)[0]);
    lbGValue->SetText((*labels)[1]);
    lbBValue->SetText((*labels)[2]);
  }
  if (auto color = ColorFromSliders(mode, positions)) FMixColor = *color;
  pbPickedColor->Invalidate();
  pbHarmonicColors->Invalidate();
}

void TfmColorPicker::rgMixingModeClick() {
  UpdateMixingSliders();
  MixingSliderChange();
}

void TfmColorPicker::ShiftGradient() {
  // The left end moves to the right; the new pick comes in on the left.
  FGradientOld = FGradientNew;
  FGradientNew = FMixColor;
  pbGradient->Invalidate();
}

void TfmColorPicker::pbPickedColorPaint(TCanvas& canvas) {
  canvas.Rectangle({0, 0, pbPickedColor->ClientWidth(), pbPickedColor->ClientHeight()}, clBlack, FMixColor);
}

void TfmColorPicker::pbGradientPaint(TCanvas& canvas) {
  const TRect client{0, 0, pbGradient->ClientWidth(), pbGradient->ClientHeight()};
  canvas.Rectangle(client, clBlack, clNone);
  canvas.GradientFillHorizontal({client.Left + 1, client.Top + 1, client.Right - 1, client.Bottom - 1},
                                FGradientNew, FGradientOld);
}

void TfmColorPicker::pbHarmonicColorsPaint(TCanvas& canvas) {
  const int width = pbHarmonicColors->ClientWidth();
  const int height = pbHarmonicColors->ClientHeight();
  canvas.Rectangle({0, 0, width, height}, clBlack, clNone);
  for (const THarmonicCell& cell : HarmonicCells(FMixColor, width, height))
    canvas.Rectangle(cell.Rect, clBlack, cell.Color);
  const THarmonicCell marker = HarmonicMarker(FMixColor, width, height);
  canvas.Rectangle(marker.Rect, clBlack, marker.Color);
}
