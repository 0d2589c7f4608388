// Preparing a phone photo of the measure sheet for the screen (largest side 2048) and for print:
// a 12-megapixel (4000 x 3000) and a 108-megapixel (12000 x 9000) JPEG, made at run time.
// "Scaled" is the program's path: libjpeg decodes at the smallest DCT scale at or above the size
// needed, then resamples, turns and (for print) flattens and encodes a fresh JPEG. "Whole" is the
// path it replaced, kept here to compare: stb_image decodes every pixel, then the same resampling,
// turning, flattening and stb's JPEG writer.
#include "app/image.hpp"
#include "app/photo_map.hpp"
#include "photo_file.hpp"
#include "report/picture.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

namespace {

// The replaced path's decode: every pixel of the file, by stb_image.
app::image::Image whole_decode(const std::string& path) {
  int w = 0, h = 0, n = 0;
  stbi_uc* px = stbi_load(path.c_str(), &w, &h, &n, 4);
  app::image::Image img;
  if (!px) return img;
  img.width = static_cast<std::uint32_t>(w);
  img.height = static_cast<std::uint32_t>(h);
  img.rgba.assign(px, px + std::size_t{img.width} * img.height * 4);
  stbi_image_free(px);
  return img;
}

void append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<std::size_t>(size));
}

void BM_ScreenScaled(benchmark::State& state) {
  const std::string path = bench::photo_file(static_cast<std::uint32_t>(state.range(0)),
                                             static_cast<std::uint32_t>(state.range(1)));
  for (auto _ : state) {
    auto r = app::photo_map::load_photo(path, 1, 2048);
    if (!r) state.SkipWithError("load refused");
    benchmark::DoNotOptimize(r);
  }
}

void BM_ScreenWhole(benchmark::State& state) {
  const std::string path = bench::photo_file(static_cast<std::uint32_t>(state.range(0)),
                                             static_cast<std::uint32_t>(state.range(1)));
  for (auto _ : state) {
    app::image::Image img = whole_decode(path);
    const std::uint32_t longest = std::max(img.width, img.height);
    img = app::image::resize(img, app::photo_map::scaled_side(img.width, 2048, longest),
                             app::photo_map::scaled_side(img.height, 2048, longest),
                             app::image::Filter::CatmullRom);
    img = app::image::turn(img, 1);
    benchmark::DoNotOptimize(img);
  }
}

void BM_PrintScaled(benchmark::State& state) {
  const std::string path = bench::photo_file(static_cast<std::uint32_t>(state.range(0)),
                                             static_cast<std::uint32_t>(state.range(1)));
  for (auto _ : state) {
    auto r = app::photo_map::print_photo(path, 1);
    if (!r) state.SkipWithError("print refused");
    benchmark::DoNotOptimize(r);
  }
}

void BM_PrintWhole(benchmark::State& state) {
  const std::string path = bench::photo_file(static_cast<std::uint32_t>(state.range(0)),
                                             static_cast<std::uint32_t>(state.range(1)));
  for (auto _ : state) {
    app::image::Image img = whole_decode(path);
    const report::PixelSize printed = report::sheet_most({img.height, img.width});
    img = app::image::resize(img, printed.height, printed.width, app::image::Filter::Triangle);
    img = app::image::turn(img, 1);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(img.rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < img.rgba.size(); i += 4)
      rgb.insert(rgb.end(), {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]});
    std::string jpeg;
    stbi_write_jpg_to_func(append, &jpeg, static_cast<int>(img.width), static_cast<int>(img.height),
                           3, rgb.data(), 85);
    benchmark::DoNotOptimize(jpeg);
  }
}

void sizes(benchmark::internal::Benchmark* b) {
  b->Args({4000, 3000})->Args({12000, 9000})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ScreenScaled)->Apply(sizes);
BENCHMARK(BM_ScreenWhole)->Apply(sizes);
BENCHMARK(BM_PrintScaled)->Apply(sizes);
BENCHMARK(BM_PrintWhole)->Apply(sizes);

}  // namespace
