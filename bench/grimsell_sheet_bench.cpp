// The measure-sheet pane's photo: loaded for its texture and loaded again a quarter turned, as a
// turn of the sheet does, from a 12-megapixel (4000 x 3000) and a 108-megapixel (12000 x 9000)
// JPEG made at run time, at the longest texture sides graphics cards commonly take. The texture
// itself is not made (no graphics here): the decoded pixels are what the upload copies.
// "peak_MiB" is how far the process's resident memory rose above where it stood before the load.
#include "app/image.hpp"
#include "grimsell/panels/sheet_rules.hpp"
#include "photo_file.hpp"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// A line of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); 0 when it can't be read.
std::uint64_t sheet_bench_kib(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::stoull(line.substr(field.size()));
  return 0;
}

// Starts the peak resident memory over from what is resident now (Linux 4.0 and later).
void sheet_bench_reset_peak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_SheetLoadAndTurn(benchmark::State& state) {
  const std::string path = bench::photo_file(static_cast<std::uint32_t>(state.range(0)),
                                             static_cast<std::uint32_t>(state.range(1)));
  const auto largest = static_cast<std::uint32_t>(state.range(2));
  grimsell::sheetpane::Uploads uploads;
  std::uint64_t pixels = 0;
  uploads.make = [&pixels](std::string_view name, const app::image::Image& picture) {
    pixels = std::uint64_t{picture.width} * picture.height;
    return std::optional<grimsell::ui::Texture>(
        grimsell::ui::Texture{std::string(name), 1, picture.width, picture.height});
  };
  uploads.largest = [largest] { return largest; };
  std::uint64_t peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sheet_bench_reset_peak();
    const std::uint64_t before = sheet_bench_kib("VmRSS:");
    state.ResumeTiming();
    for (std::uint8_t quarters : {0, 1}) {
      auto photo = grimsell::sheetpane::photo_texture(uploads, path, job::Turn{quarters});
      if (!photo) state.SkipWithError("load refused");
      benchmark::DoNotOptimize(photo);
    }
    state.PauseTiming();
    const std::uint64_t high = sheet_bench_kib("VmHWM:");
    peak = std::max(peak, high > before ? high - before : 0);
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
  state.counters["texture_MP"] = static_cast<double>(pixels) / 1e6;
}

void sheet_bench_sizes(benchmark::internal::Benchmark* b) {
  for (const std::int64_t largest : {4096, 8192, 16384}) {
    b->Args({4000, 3000, largest});
    b->Args({12000, 9000, largest});
  }
  b->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BM_SheetLoadAndTurn)->Apply(sheet_bench_sizes);

}  // namespace
