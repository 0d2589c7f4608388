// The measure-sheet pane's photo: loaded for its textures and loaded again a quarter turned, as a
// turn of the sheet does, from a 12-megapixel (4000 x 3000) and a 108-megapixel (12000 x 9000)
// JPEG made at run time, at the longest texture sides graphics cards commonly take. The textures
// themselves are not made (no graphics here): the decoded pixels are what the upload copies.
// "peak_MiB" is how far the process's resident memory rose above where it stood before the load.
//
// BM_SheetLoadAndTurn is the whole load on the calling thread (`photo_texture`), as the window
// thread did it before loads moved to a thread of their own. BM_SheetWindowShare is the pane's own
// load as the window runs it: started, then taken and made into textures a few tiles a frame,
// while the decoding runs on its thread; "window_ms" is the window thread's CPU time over the
// whole load, "frame_ms" the most of it any one frame spent, and the time is until the photo shows.
#include "app/image.hpp"
#include "grimsell/panels/sheet_pane.hpp"
#include "grimsell/panels/sheet_rules.hpp"
#include "photo_file.hpp"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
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

// Runs `load` once an iteration, timed, and gives how far the resident memory rose above where it
// stood before, at most, in MiB.
template <class Load>
double sheet_bench_peak_of(benchmark::State& state, Load load) {
  std::uint64_t peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sheet_bench_reset_peak();
    const std::uint64_t before = sheet_bench_kib("VmRSS:");
    state.ResumeTiming();
    load();
    state.PauseTiming();
    const std::uint64_t high = sheet_bench_kib("VmHWM:");
    peak = std::max(peak, high > before ? high - before : 0);
    state.ResumeTiming();
  }
  return static_cast<double>(peak) / 1024.0;
}

void BM_SheetLoadAndTurn(benchmark::State& state) {
  const std::string path = bench::photo_file(static_cast<std::uint32_t>(state.range(0)),
                                             static_cast<std::uint32_t>(state.range(1)));
  const auto largest = static_cast<std::uint32_t>(state.range(2));
  grimsell::sheetpane::Uploads uploads;
  std::uint64_t pixels = 0;
  uploads.make = [&pixels](std::string_view name, const app::image::Image& picture) {
    pixels += std::uint64_t{picture.width} * picture.height;
    return std::optional<grimsell::ui::Texture>(
        grimsell::ui::Texture{std::string(name), 1, picture.width, picture.height});
  };
  uploads.largest = [largest] { return largest; };
  state.counters["peak_MiB"] = sheet_bench_peak_of(state, [&] {
    for (std::uint8_t quarters : {0, 1}) {
      pixels = 0;
      auto photo = grimsell::sheetpane::photo_texture(uploads, path, job::Turn{quarters});
      if (!photo) state.SkipWithError("load refused");
      benchmark::DoNotOptimize(photo);
    }
  });
  state.counters["texture_MP"] = static_cast<double>(pixels) / 1e6;
}

void sheet_bench_sizes(benchmark::internal::Benchmark* b) {
  for (const std::int64_t largest : {4096, 8192, 16384}) {
    b->Args({4000, 3000, largest});
    b->Args({12000, 9000, largest});
  }
  b->Unit(benchmark::kMillisecond)->Iterations(3);
}

double sheet_bench_thread_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_SheetWindowShare(benchmark::State& state) {
  const std::string path = bench::photo_file(static_cast<std::uint32_t>(state.range(0)),
                                             static_cast<std::uint32_t>(state.range(1)));
  const auto largest = static_cast<std::uint32_t>(state.range(2));
  grimsell::sheetpane::Sheet sheet;
  // An upload copies the tile's pixels once, as the graphics driver does.
  std::vector<std::uint8_t> card;
  sheet.uploads.make = [&card](std::string_view name, const app::image::Image& picture) {
    card.assign(picture.rgba.begin(), picture.rgba.end());
    benchmark::DoNotOptimize(card.data());
    return std::optional<grimsell::ui::Texture>(
        grimsell::ui::Texture{std::string(name), 1, picture.width, picture.height});
  };
  sheet.uploads.largest = [largest] { return largest; };
  sheet.path = path;
  double window = 0.0, frame = 0.0;
  state.counters["peak_MiB"] = sheet_bench_peak_of(state, [&] {
    for (std::uint8_t quarters : {0, 1}) {
      sheet.turn = job::Turn{quarters};
      double spent = sheet_bench_thread_ms();
      grimsell::sheetpane::reload(sheet);
      window += sheet_bench_thread_ms() - spent;
      // Frames at 60 a second until the photo shows.
      while (sheet.loading) {
        std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        spent = sheet_bench_thread_ms();
        grimsell::sheetpane::settle(sheet);
        const double one = sheet_bench_thread_ms() - spent;
        window += one;
        frame = std::max(frame, one);
      }
      if (!sheet.loaded()) state.SkipWithError("load refused");
    }
  });
  state.counters["window_ms"] = benchmark::Counter(window, benchmark::Counter::kAvgIterations);
  state.counters["frame_ms"] = frame;
}

BENCHMARK(BM_SheetLoadAndTurn)->Apply(sheet_bench_sizes);
// One iteration a repetition: each waits out a whole load at 60 frames a second.
BENCHMARK(BM_SheetWindowShare)
    ->Args({4000, 3000, 8192})
    ->Args({12000, 9000, 8192})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
