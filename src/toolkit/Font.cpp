#include "toolkit/Font.h"

#include "toolkit/WinString.h"

TFontHandle CreateFontHandle(const TFont& font, int dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  LOGFONTW log{};
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    log = metrics.lfMessageFont;
    // The system reports its font at the system resolution; rescale it to this window's.
    // (The screen's device context would tell the same, at ten server round trips under Wine.)
    const int systemDpi = static_cast<int>(GetDpiForSystem());
    if (systemDpi > 0) log.lfHeight = MulDiv(log.lfHeight, dpi, systemDpi);
  } else {
    log.lfHeight = -MulDiv(9, dpi, 72);
    lstrcpynW(log.lfFaceName, L"Segoe UI", LF_FACESIZE);
  }
  if (font.Size > 0) log.lfHeight = -MulDiv(font.Size, dpi, 72);
  if (!font.Name.empty()) lstrcpynW(log.lfFaceName, Widen(font.Name).c_str(), LF_FACESIZE);
  log.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  log.lfItalic = font.Italic;
  log.lfUnderline = font.Underline;
  log.lfQuality = DEFAULT_QUALITY;
  return TFontHandle(CreateFontIndirectW(&log));
}
