// The colour wheel window: a disc of equal segments built from the picked colour, the
// picked colour at the top, its complement at the bottom and the triad marked. Modeless;
// several may be open at once; closing one destroys it.
#pragma once

#include <memory>

#include "colour/ColorConv.h"
#include "toolkit/Canvas.h"
#include "toolkit/Form.h"
#include "toolkit/PaintBox.h"
#include "tools/model/WheelColors.h"

// How the main window's wheel commands open one (after refusing greys and clNone):
//   TfmWheels::ShowWheel(FPickedColor, WheelSegmentCount(GetNumberOfColours()), wtRGB, this);
// The window is owned by the application object and stays above popupParent.
class TfmWheels : public TForm {
 public:
  // A count below 1 (a hand-edited setting) gives kDefaultWheelSegments segments.
  TfmWheels(TColor color, int numColors, TWheelType wheelType);
  ~TfmWheels() override;

  // Creates a wheel window owned by the application, makes popupParent its popup parent
  // (when given) and shows it modeless; nullptr when it could not be created.
  static TfmWheels* ShowWheel(TColor color, int numColors, TWheelType wheelType, TForm* popupParent);

  // Draws the wheel for a client area (the paint box's) on canvas, whose background is
  // already painted; public so the drawing can be checked off-screen.
  void DrawWheel(TCanvas& canvas, const TRect& client);

  const TRGB& Color() const { return FColor; }
  int NumColors() const { return FNumColors; }
  TWheelType WheelType() const { return FWheelType; }

  std::unique_ptr<TPaintBox> pbWheels;

 private:
  void FormShow();
  void FormClose(TCloseAction& action);
  void pbWheelsPaint(TCanvas& canvas);

  TRGB FColor;
  int FNumColors;
  TWheelType FWheelType;
};
