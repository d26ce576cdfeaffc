// Cost of drawing one dark check box at each glyph size: the glyph resource is found,
// decoded and blended anew on every call.
#include <windows.h>
// uxtheme.h and vsstyle.h need the definitions of windows.h first.
#include <uxtheme.h>
#include <vsstyle.h>

#include <cstdio>

#include "WinBench.h"
#include "theme/DarkButtons.h"
#include "theme/model/ButtonGlyphs.h"
#include "toolkit/BitmapCanvas.h"

namespace {

void Measure(int size, int state, const char* label) {
  TBitmapCanvas canvas(size, size);
  const RECT target{0, 0, size, size};
  constexpr int kCalls = 300;
  DrawDarkCheckBox(nullptr, canvas.Handle(), BP_CHECKBOX, state, &target, nullptr);  // loads WIC once
  const double start = BenchSeconds();
  for (int i = 0; i < kCalls; ++i)
    DrawDarkCheckBox(nullptr, canvas.Handle(), BP_CHECKBOX, state, &target, nullptr);
  GdiFlush();
  const double perCall = (BenchSeconds() - start) / kCalls * 1e6;
  std::printf("DrawDarkCheckBox %d px%s: %.1f us per call (%d calls)\n", size, label, perCall, kCalls);
}

void RunDarkButtonsBench() {
  for (auto it = kGlyphSizes.rbegin(); it != kGlyphSizes.rend(); ++it) Measure(*it, CBS_CHECKEDNORMAL, "");
  Measure(32, CBS_CHECKEDDISABLED, ", disabled (greyed)");
}

}  // namespace

const TWinBench kDarkButtonsBench("dark check boxes", RunDarkButtonsBench);
