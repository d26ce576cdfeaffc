#include "theme/model/BackgroundPainter.h"

#include "theme/model/ThemeClassRedirect.h"

TBackgroundPainter BackgroundPainterOf(std::string_view classList) {
  if (SameThemeClass(classList, "DarkMode_Explorer::Button")) return TBackgroundPainter::Button;
  if (SameThemeClass(classList, "BrowserTab::Tab")) return TBackgroundPainter::Tab;
  if (SameThemeClass(classList, "PROGRESS") || SameThemeClass(classList, "Indeterminate::Progress"))
    return TBackgroundPainter::ProgressBar;
  return TBackgroundPainter::System;
}
