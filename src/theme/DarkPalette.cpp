#include "theme/DarkPalette.h"

#include <array>

#include "theme/DarkHooks.h"
#include "theme/DarkMode.h"

TDarkSysColorTable DarkSysColors{};

namespace {
// The cached brushes: one per table entry, and the last one for every index past the table.
std::array<HBRUSH, kDarkSysColorCount + 1> DarkSysBrushes{};

bool InTable(int index) { return static_cast<unsigned>(index) < kDarkSysColorCount; }
}  // namespace

void InitDarkColors() {
  DarkSysColors =
      MakeDarkSysColors(GetSysColor(COLOR_GRADIENTACTIVECAPTION), GetSysColor(COLOR_GRADIENTINACTIVECAPTION));
}

DWORD WINAPI DarkGetSysColor(int index) {
  return InTable(index) ? DarkSysColors[static_cast<unsigned>(index)] : 0;
}

HBRUSH WINAPI DarkGetSysColorBrush(int index) {
  const unsigned entry = InTable(index) ? static_cast<unsigned>(index) : kDarkSysColorCount;
  // A brush that could not be made stays 0 and is tried again next time.
  if (!DarkSysBrushes[entry]) DarkSysBrushes[entry] = CreateSolidBrush(DarkGetSysColor(index));
  return DarkSysBrushes[entry];
}

BOOL WINAPI DarkDeleteObject(HGDIOBJ object) {
  for (HBRUSH brush : DarkSysBrushes)
    if (brush && brush == object) return kTrueAllBits;
  return SysDeleteObject ? SysDeleteObject(object) : FALSE;
}
