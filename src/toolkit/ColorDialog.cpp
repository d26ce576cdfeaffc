#include "toolkit/ColorDialog.h"

#include <commdlg.h>

std::optional<TColor> ShowColorDialog(HWND owner, TColor initial) {
  // The custom colours the user mixed stay for the rest of the run.
  static COLORREF customColors[16] = {
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
  CHOOSECOLORW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner ? owner : GetActiveWindow();
  // TColor and COLORREF share the $00BBGGRR layout.
  dialog.rgbResult = static_cast<COLORREF>(initial & 0xFFFFFF);
  dialog.lpCustColors = customColors;
  dialog.Flags = CC_FULLOPEN | CC_RGBINIT | CC_ANYCOLOR;
  if (!ChooseColorW(&dialog)) return std::nullopt;
  return static_cast<TColor>(dialog.rgbResult & 0xFFFFFF);
}
