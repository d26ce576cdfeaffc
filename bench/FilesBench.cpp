// Time to save and open a long colour list in each format (ACO holds at most 65535 colours).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/ACOReadWrite.h"
#include "files/ColorEntryVector.h"
#include "files/ColorListFiles.h"

namespace {

// Each benchmark pairs a writer with a file name and a list size. List supplies the generated
// input, shared and read-only, and BenchPath gives the file a place in a temporary folder.
// OpenList writes its own file before timing starts, so it needs no earlier SaveList run. HTML is
// timed for saving only.
constexpr int kListSize = 100000;

struct TBenchList {
  TColorEntryVector Entries;
  TComments Comments;
  explicit TBenchList(int size) {
    for (int i = 0; i < size; ++i) {
      // The product wraps at 32 bits and the mask keeps the low 24. As the multiplier is odd, no
      // colour repeats within either list: i = 1 gives 0x3779B1, i = 2 gives 0x6EF362.
      const TColor color = static_cast<TColor>(i * 2654435761u) & 0xFFFFFF;
      Entries.Append(color);
      if (i % 4 == 0) Comments.AddComment(color, "comment " + std::to_string(i) + " Grün", false);
    }
  }
};

// The files written while timing, removed when the program ends; one folder per process, so
// that runs from other checkouts or by other users at the same time do not meet.
struct TBenchFolder {
  std::filesystem::path Path =
      std::filesystem::temp_directory_path() / ("tintwell-files-bench-" + std::to_string(getpid()));
  TBenchFolder() { std::filesystem::create_directories(Path); }
  ~TBenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};

std::string BenchPath(const char* name) {
  static const TBenchFolder folder;
  return (folder.Path / name).string();
}

// Both lists are built on the first call, outside the timed loops. Every size other than kListSize
// gets the ACO list, so a third size needs a list of its own.
const TBenchList& List(int size) {
  static const TBenchList full(kListSize);
  static const TBenchList aco(TACOReadWrite::kMaxColors);
  return size == kListSize ? full : aco;
}

using TSave = void (*)(const std::string&, const TColorEntries&, const TComments&);

void SaveList(benchmark::State& state, TSave save, const char* name, int size) {
  const TBenchList& list = List(size);
  const std::string path = BenchPath(name);
  for (auto _ : state) save(path, list.Entries, list.Comments);
  state.SetItemsProcessed(state.iterations() * size);
}

void OpenList(benchmark::State& state, TSave save, const char* name, int size) {
  const TBenchList& list = List(size);
  const std::string path = BenchPath(name);
  save(path, list.Entries, list.Comments);
  for (auto _ : state) {
    TColorEntryVector entries;
    TComments comments;
    const std::string error = OpenColorList(path, entries, comments);
    if (!error.empty() || entries.Count() != size) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(entries);
  }
  state.SetItemsProcessed(state.iterations() * size);
}

void SaveHtml(const std::string& path, const TColorEntries& entries, const TComments& comments) {
  TCodeOptions options;
  options.DisplayType = 6;  // HSL: a notation with real work in it
  SaveColorListHtml(path, entries, comments, options);
}

BENCHMARK_CAPTURE(SaveList, Txt, SaveColorListTxt, "list.txt", kListSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenList, Txt, SaveColorListTxt, "list.txt", kListSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveList, Html, SaveHtml, "list.htm", kListSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveList, Gpl, SaveColorListGpl, "list.gpl", kListSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenList, Gpl, SaveColorListGpl, "list.gpl", kListSize)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveList, Aco65535, SaveColorListAco, "list.aco", TACOReadWrite::kMaxColors)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenList, Aco65535, SaveColorListAco, "list.aco", TACOReadWrite::kMaxColors)
    ->Unit(benchmark::kMillisecond);

}  // namespace
