// Time per code of each notation, plain and in CSS form, over a spread of colours.
#include <benchmark/benchmark.h>

#include <string>

#include "colour/ColorCode.h"

namespace {

void BM_ColorToCode(benchmark::State& state, TDisplayType type, bool css) {
  TCodeOptions options;
  options.DisplayType = type;
  TColor color = 0x123456;
  for (auto _ : state) {
    std::string code = ColorToCode(color, css, options);
    benchmark::DoNotOptimize(code);
    color = (color + 0x010307) & 0xFFFFFF;
  }
}

void RegisterAll() {
  for (TDisplayType type = 0; type < kDisplayTypeCount; ++type)
    for (const bool css : {false, true}) {
      const std::string name = "BM_ColorToCode/" + std::string(kDisplayTypeNames[type]) + (css ? " css" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_ColorToCode, type, css);
    }
}

const int kRegistered = (RegisterAll(), 0);

}  // namespace
