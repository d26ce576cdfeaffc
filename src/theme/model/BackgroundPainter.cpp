#include "theme/model/BackgroundPainter.h"

#include "theme/model/ThemeClassName.h"

TBackgroundPainter BackgroundPainterOf(std::wstring_view classList) {
  if (SameClassName(classList, L"DarkMode_Explorer::Button")) return TBackgroundPainter::Button;
  if (SameClassName(classList, L"BrowserTab::Tab")) return TBackgroundPainter::Tab;
  if (SameClassName(classList, L"PROGRESS") || SameClassName(classList, L"Indeterminate::Progress"))
    return TBackgroundPainter::ProgressBar;
  return TBackgroundPainter::System;
}
