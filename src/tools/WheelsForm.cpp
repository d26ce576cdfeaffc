/*
 * Draws a colour wheel afresh on each paint from three values set at construction. ShowWheel
 * creates the window, ties it to a popup parent and shows it; the show handler picks the caption
 * by wheel type, and the paint handler passes the paint box's area to DrawWheel. The drawing works
 * in layers, with lines and labels first, then the filled segments, then rim and hub. Later layers
 * cover parts of earlier ones, so their order matters.
 */
#include "tools/WheelsForm.h"

#include <cmath>
#include <numbers>
#include <string>

#include "toolkit/Application.h"
#include "toolkit/SystemColors.h"
#include "tools/ToolText.h"
#include "tools/model/WheelGeometry.h"

namespace {

constexpr TColor kRimColor = 0x808080;
constexpr int kAxisOverhang = 20;  // the axis and triad lines reach this far past the rim

TFormArgs WheelsArgs() {
  TFormArgs args;
  args.Name = "fmWheels";
  args.Caption = "fmWheels";
  args.Width = 554;
  args.Height = 554;
  args.MinWidth = 554;
  args.MinHeight = 554;
  args.Position = poMainFormCenter;
  return args;
}

TControlArgs WheelPaintBoxArgs() {
  TControlArgs args;
  args.Name = "pbWheels";
  args.Align = alClient;
  return args;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

int RoundToInt(double value) { return static_cast<int>(Round(value)); }

}  // namespace

TfmWheels::TfmWheels(TColor color, int numColors, TWheelType wheelType)
    : TForm(WheelsArgs()),
      FColor(RGBFromColor(color)),
      FNumColors(WheelSegmentCount(numColors)),
      FWheelType(wheelType) {
  pbWheels = std::make_unique<TPaintBox>(this, WheelPaintBoxArgs());
  pbWheels->OnPaint = [this](TCanvas& canvas) { pbWheelsPaint(canvas); };
  OnShow = [this] { FormShow(); };
  OnClose = [this](TCloseAction& action) { FormClose(action); };
}

TfmWheels::~TfmWheels() {
  DoDestroy();
  DestroyWindowHandle();
}

TfmWheels* TfmWheels::ShowWheel(TColor color, int numColors, TWheelType wheelType, TForm* popupParent) {
  auto* wheel = Application().CreateForm<TfmWheels>(color, numColors, wheelType);
  if (!wheel) return nullptr;
  // Set before Show, so the window has its parent from its first appearance.
  if (popupParent) wheel->SetOwnerForm(popupParent);
  wheel->Show();
  return wheel;
}

void TfmWheels::FormShow() {
  if (FWheelType == wtRGB)
    SetCaption(ToolText("RGB Color Wheel"));
  else if (FWheelType == wtRYB)
    SetCaption(ToolText("RYB Color Wheel"));
}

void TfmWheels::FormClose(TCloseAction& action) { action = caFree; }

void TfmWheels::pbWheelsPaint(TCanvas& canvas) {
  DrawWheel(canvas, {0, 0, pbWheels->ClientWidth(), pbWheels->ClientHeight()});
}

void TfmWheels::DrawWheel(TCanvas& canvas, const TRect& client) {
  const TPoint centre = RectCenter(client);
  const int cx = centre.X, cy = centre.Y;
  const int r = WheelRadius(client.Height());
  HFONT font = pbWheels->FontHandle();
  const TColor textColor = clWindowText;

  // Axis: the picked colour above, its complement below.
  canvas.Line({cx, cy - r - kAxisOverhang}, {cx, cy + r + kAxisOverhang}, clBlack);
  std::string text = ToolText("Current Color");
  TSize size = canvas.TextExtent(text, font);
  canvas.TextOut(cx - size.Width / 2, cy - r - kAxisOverhang - size.Height, text, font, textColor);
  text = ToolText("Complement");
  size = canvas.TextExtent(text, font);
  canvas.TextOut(cx - size.Width / 2, cy + r + kAxisOverhang, text, font, textColor);

  // Triad lines at 210 and 330 degrees; the label at the outer end of the second.
  for (double angle : {210.0, 330.0})
    canvas.Line(centre, WheelPoint(centre, r + kAxisOverhang, angle), clBlack);
  // Same point as the 330-degree end: the 60 degrees here are measured from straight down, so sine
  // gives x and cosine gives y. With r = 200 it lies about 191 right of and 110 below the centre.
  canvas.TextOut(RoundToInt(cx + (r + kAxisOverhang) * std::sin(Radians(60))),
                 RoundToInt(cy + (r + kAxisOverhang) * std::cos(Radians(60))), ToolText("Triad"), font,
                 textColor);

  // Segments: each is outlined in its own colour (whole circle and its slice) and flood
  // filled up to that outline. The canvas is off-screen, so the fill never reads what
  // another window shows on the screen.
  const TRect disc{cx - r, cy - r, cx + r, cy + r};
  // WheelSegmentCount in the constructor replaced a count below 1, so this does not divide by
  // zero. Twelve segments give 30 degrees each.
  const double sweep = 360.0 / FNumColors;
  // Centres the first segment on the top: with 12 segments it spans 75 to 105 degrees.
  double start = 90 - sweep / 2;
  for (TColor color : WheelSegmentColors(FColor, FNumColors, FWheelType)) {
    // The circle is redrawn in each segment's colour because the fill stops only at that colour;
    // in another colour it would not close the slice at the rim.
    canvas.Ellipse(disc, color, clNone, 2);
    canvas.PieOutline(centre, r, static_cast<float>(start), static_cast<float>(sweep), color, 2);
    const double middle = Radians(start + sweep / 2);
    // The seed lies on the slice's middle line at 0.9 of the radius, where the slice is wide; y is
    // subtracted because screen y grows downward. For the first segment with r = 200 it is 180
    // above the centre.
    canvas.FloodFill(
        {RoundToInt(cx + 0.9 * r * std::cos(middle)), RoundToInt(cy - 0.9 * r * std::sin(middle))}, color,
        color);
    start += sweep;
  }

  // Grey rim and hub.
  canvas.Ellipse(disc, kRimColor, clNone, 4);
  const int hub = WheelHubRadius(r);
  canvas.Ellipse({cx - hub, cy - hub, cx + hub, cy + hub}, kRimColor, kRimColor, 1);
}
