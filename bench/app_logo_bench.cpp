// Turning a picked picture into the stored logo (at most 1500 by 600): a 12-megapixel phone
// photo as JPEG, which the decoder scales down in its DCT before the Lanczos3 pass, and a
// 3000 by 1000 PNG, decoded whole. Both end in the PNG encoder, which the user waits for once
// when picking the logo.
#include "app/image.hpp"
#include "app/logo.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A soft gradient with a little noise, so the files compress as photos and artwork do.
app::image::Image picture(std::uint32_t w, std::uint32_t h) {
  app::image::Image img{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4)};
  std::uint32_t hash = 2463534242u;
  for (std::size_t i = 0; i < std::size_t{w} * h; ++i) {
    hash ^= hash << 13;
    hash ^= hash >> 17;
    hash ^= hash << 5;
    const auto x = static_cast<std::uint32_t>(i % w), y = static_cast<std::uint32_t>(i / w);
    img.rgba[i * 4] = static_cast<std::uint8_t>(40 + 150 * x / w + hash % 7);
    img.rgba[i * 4 + 1] = static_cast<std::uint8_t>(60 + 120 * y / h + hash % 5);
    img.rgba[i * 4 + 2] = static_cast<std::uint8_t>(180 - 100 * x / w);
    img.rgba[i * 4 + 3] = 255;
  }
  return img;
}

std::string jpeg_photo() {
  const auto img = picture(4000, 3000);
  std::vector<std::uint8_t> rgb;
  rgb.reserve(std::size_t{4000} * 3000 * 3);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4)
    rgb.insert(rgb.end(), img.rgba.begin() + static_cast<std::ptrdiff_t>(i),
               img.rgba.begin() + static_cast<std::ptrdiff_t>(i) + 3);
  return app::image::jpeg(rgb, 4000, 3000, 85).value();
}

void BM_LogoFromJpegPhoto(benchmark::State& state) {
  const std::string file = jpeg_photo();
  for (auto _ : state) benchmark::DoNotOptimize(app::logo::png_of(file));
}

void BM_LogoFromWidePng(benchmark::State& state) {
  const std::string file = app::image::png(picture(3000, 1000)).value();
  for (auto _ : state) benchmark::DoNotOptimize(app::logo::png_of(file));
}

BENCHMARK(BM_LogoFromJpegPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogoFromWidePng)->Unit(benchmark::kMillisecond);

}  // namespace
