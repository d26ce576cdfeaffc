// A font description of a control; the handle is made for the window's resolution.
#pragma once

#include <string>

#include "toolkit/GdiObjects.h"

struct TFont {
  std::string Name;  // empty: the system's message font
  int Size = 0;      // points; 0: the size of the system's message font
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;

  friend bool operator==(const TFont&, const TFont&) = default;
};

// The system's message font at dpi pixels per inch when the description leaves it open.
TFontHandle CreateFontHandle(const TFont& font, int dpi);
