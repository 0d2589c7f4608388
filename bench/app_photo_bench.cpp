// Preparing a phone photo of the measure sheet (4000 x 3000 JPEG) for the screen and for print:
// decode, resample, turn, and for print flatten and encode a fresh JPEG.
#include "app/image.hpp"
#include "app/photo_map.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path photo_file() {
  static const std::filesystem::path path = [] {
    const std::uint32_t w = 4000, h = 3000;
    std::vector<std::uint8_t> rgb(std::size_t{w} * h * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7 % 251);
    auto p = std::filesystem::temp_directory_path() / "grimsell-bench-sheet.jpg";
    std::ofstream(p, std::ios::binary) << *app::image::jpeg(rgb, w, h, 85);
    return p;
  }();
  return path;
}

void BM_LoadPhotoForScreen(benchmark::State& state) {
  const std::string path = photo_file().string();
  for (auto _ : state) {
    auto r = app::photo_map::load_photo(path, 1, 2048);
    if (!r) state.SkipWithError("load refused");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LoadPhotoForScreen)->Unit(benchmark::kMillisecond);

void BM_PrintPhoto(benchmark::State& state) {
  const std::string path = photo_file().string();
  for (auto _ : state) {
    auto r = app::photo_map::print_photo(path, 1);
    if (!r) state.SkipWithError("print refused");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_PrintPhoto)->Unit(benchmark::kMillisecond);

} // namespace
