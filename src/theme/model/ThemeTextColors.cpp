#include "theme/model/ThemeTextColors.h"

#include "theme/model/ThemeClassRedirect.h"

namespace {
// The visual-style part and state numbers the rules name.
constexpr int kButtonPushButton = 1, kButtonRadioButton = 2, kButtonCheckBox = 3, kButtonGroupBox = 4;
constexpr int kPushButtonDisabled = 4;
constexpr int kMenuPopupItem = 14, kMenuItemDisabled = 3, kMenuItemDisabledHot = 4;
constexpr int kCheckBoxUncheckedDisabled = 4, kCheckBoxCheckedDisabled = 8, kCheckBoxMixedDisabled = 12;
constexpr int kRadioUncheckedDisabled = 4, kRadioCheckedDisabled = 8;
constexpr int kGroupBoxDisabled = 2;
}  // namespace

TTextColor ElementTextColor(TTextElement element, int partId, int stateId) {
  switch (element) {
    case TTextElement::ToolTip: return TTextColor::ToolTip;
    case TTextElement::Menu:
      if (partId == kMenuPopupItem && (stateId == kMenuItemDisabled || stateId == kMenuItemDisabledHot))
        return TTextColor::Disabled;
      break;
    case TTextElement::Button:
      if (partId == kButtonPushButton && stateId == kPushButtonDisabled) return TTextColor::Disabled;
      break;
    case TTextElement::Other: break;
  }
  return TTextColor::Ordinary;
}

TTextColor ClassTextColor(std::string_view classList, int partId, int stateId) {
  if (SameThemeClass(classList, "DarkMode_CFD::Combobox") || SameThemeClass(classList, "DarkMode_CFD::Edit"))
    return TTextColor::System;
  if (SameThemeClass(classList, "TOOLTIP")) return TTextColor::ToolTip;
  if (!SameThemeClass(classList, "DarkMode_Explorer::Button")) return TTextColor::Ordinary;
  switch (partId) {
    case kButtonCheckBox:
      if (stateId == kCheckBoxUncheckedDisabled || stateId == kCheckBoxCheckedDisabled ||
          stateId == kCheckBoxMixedDisabled)
        return TTextColor::Disabled;
      break;
    case kButtonRadioButton:
      if (stateId == kRadioUncheckedDisabled || stateId == kRadioCheckedDisabled) return TTextColor::Disabled;
      break;
    case kButtonGroupBox:
      if (stateId == kGroupBoxDisabled) return TTextColor::Disabled;
      break;
    case kButtonPushButton: return TTextColor::System;
  }
  return TTextColor::Ordinary;
}
