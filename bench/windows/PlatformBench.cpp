// Cost of the screen reads of the sampling loop and the zoom lens, per call, on the
// display the program runs on.
#include <windows.h>

#include <cstdio>

#include "WinBench.h"
#include "platform/windows/ColorSampler.h"
#include "toolkit/Canvas.h"

namespace {

template <typename TCall>
void Measure(const char* label, int calls, TCall call) {
  call();  // the first read may set up the connection to the display
  const double start = BenchSeconds();
  for (int i = 0; i < calls; ++i) call();
  const double perCall = (BenchSeconds() - start) / calls * 1e6;
  std::printf("%s: %.1f us per call (%d calls)\n", label, perCall, calls);
}

void RunPlatformBench() {
  OSWin::TColorSampler sampler;
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
  volatile TColor sink = 0;

  struct TSizeRun {
    int size, calls;
  };
  for (const TSizeRun run : {TSizeRun{1, 2000}, TSizeRun{3, 300}, TSizeRun{5, 150}, TSizeRun{7, 100}}) {
    char label[32];
    std::snprintf(label, sizeof(label), "GetColor size %d", run.size);
    Measure(label, run.calls, [&] { sink = sampler.GetColor(x, y, run.size); });
  }

  // The lens at its design size: a 149 x 149 inner rectangle at zoom 3, 9 and 15.
  HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 151, 151);
  DeleteDC(screen);
  HGDIOBJ old = SelectObject(memory, bitmap);
  {
    TCanvas canvas(memory);
    const TRect dst{1, 1, 150, 150};
    struct TZoomRun {
      int zoom, half;  // Floor and Ceil of 149 / zoom / 2 around the point
    };
    for (const TZoomRun run : {TZoomRun{3, 24}, TZoomRun{9, 8}, TZoomRun{15, 4}}) {
      const TRect src{x - run.half, y - run.half, x + run.half + 1, y + run.half + 1};
      char label[64];
      std::snprintf(label, sizeof(label), "DrawZoom %dx (%dx%d -> 149x149)", run.zoom, src.Width(),
                    src.Height());
      Measure(label, 300, [&] { sampler.DrawZoom(src, dst, canvas); });
    }
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  (void)sink;
}

}  // namespace

const TWinBench kPlatformBench("platform", RunPlatformBench);
