#include "app/image.hpp"

#include "app/paths.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace app::image {

namespace {

bool signed_as(std::string_view bytes, Format format) {
  if (format == Format::Png) return bytes.starts_with("\x89PNG\r\n\x1A\n");
  return bytes.starts_with("\xFF\xD8\xFF");
}

void append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<std::size_t>(size));
}

} // namespace

std::optional<Format> format_of_ext(std::string_view ext) {
  std::string e = paths::ascii_lower(ext);
  if (e == "jpg" || e == "jpeg") return Format::Jpeg;
  if (e == "png") return Format::Png;
  return std::nullopt;
}

std::expected<Image, std::string> decode(std::string_view bytes, Format format) {
  if (!signed_as(bytes, format))
    return std::unexpected(std::string(format == Format::Png ? "not a PNG file" : "not a JPEG file"));
  if (bytes.size() > static_cast<std::size_t>(INT_MAX))
    return std::unexpected(std::string("the file is too large"));
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, size, &w, &h, &channels))
    return std::unexpected(std::string(stbi_failure_reason() ? stbi_failure_reason() : "damaged"));
  if (w <= 0 || h <= 0) return std::unexpected(std::string("it has no pixels"));
  const std::uint64_t pixels = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
  if (static_cast<std::uint32_t>(w) > MOST_SIDE || static_cast<std::uint32_t>(h) > MOST_SIDE ||
      pixels > MOST_PIXELS)
    return std::unexpected(fmt::format("it is too large ({} by {} pixels)", w, h));
  stbi_uc* pixels_out = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
  if (!pixels_out)
    return std::unexpected(std::string(stbi_failure_reason() ? stbi_failure_reason() : "damaged"));
  Image image;
  image.width = static_cast<std::uint32_t>(w);
  image.height = static_cast<std::uint32_t>(h);
  image.rgba.assign(pixels_out, pixels_out + static_cast<std::size_t>(pixels) * 4);
  stbi_image_free(pixels_out);
  return image;
}

std::expected<Image, std::string> decode_file(const std::filesystem::path& p, Format format) {
  struct stat st {};
  if (::stat(p.c_str(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) > MOST_FILE_BYTES)
    return std::unexpected(std::string("the file is too large"));
  auto bytes = paths::read_file(p);
  if (!bytes) return std::unexpected(paths::error_text(bytes.error()));
  return decode(*bytes, format);
}

// Our own separable resampler: the packaged stb_image_resize aborts on an internal assertion
// for some downscale ratios (2400 to 1764 among them), which would take the window down with it.
// Colour is filtered premultiplied by alpha, so transparent pixels don't bleed dark fringes.
namespace {

struct Taps {
  std::size_t first = 0;       // the first source index, already clamped to the picture
  std::vector<float> weights;  // one a source index from `first` on, summing to 1
};

double filter_at(Filter filter, double x) {
  x = std::fabs(x);
  if (filter == Filter::Triangle) return x < 1.0 ? 1.0 - x : 0.0;
  if (x < 1.0) return (1.5 * x - 2.5) * x * x + 1.0;
  if (x < 2.0) return ((-0.5 * x + 2.5) * x - 4.0) * x + 2.0;
  return 0.0;
}

double radius_of(Filter filter) { return filter == Filter::Triangle ? 1.0 : 2.0; }

// For each output index, the source indexes it reads and their weights; sources beyond the
// edges repeat the edge pixel.
std::vector<Taps> taps_for(std::uint32_t from, std::uint32_t to, Filter filter) {
  const double scale = static_cast<double>(to) / from;
  const double shrink = std::min(1.0, scale);  // a downscale widens the filter
  const double reach = radius_of(filter) / shrink;
  std::vector<Taps> out(to);
  std::vector<double> acc;
  for (std::uint32_t i = 0; i < to; ++i) {
    const double centre = (i + 0.5) / scale - 0.5;
    const auto lo = static_cast<std::int64_t>(std::ceil(centre - reach));
    const auto hi = static_cast<std::int64_t>(std::floor(centre + reach));
    const std::int64_t last = static_cast<std::int64_t>(from) - 1;
    const std::int64_t first = std::clamp<std::int64_t>(lo, 0, last);
    acc.assign(static_cast<std::size_t>(std::clamp<std::int64_t>(hi, 0, last) - first + 1), 0.0);
    double sum = 0.0;
    for (std::int64_t j = lo; j <= hi; ++j) {
      const double w = filter_at(filter, (static_cast<double>(j) - centre) * shrink);
      acc[static_cast<std::size_t>(std::clamp<std::int64_t>(j, 0, last) - first)] += w;
      sum += w;
    }
    Taps& t = out[i];
    t.first = static_cast<std::size_t>(first);
    if (!(sum > 1e-9)) {  // can't happen with these filters; nearest pixel as a guard
      t.first = static_cast<std::size_t>(std::clamp<std::int64_t>(std::llround(centre), 0, last));
      t.weights = {1.0f};
      continue;
    }
    for (double w : acc) t.weights.push_back(static_cast<float>(w / sum));
  }
  return out;
}

std::uint8_t to_byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

} // namespace

Image resize(const Image& image, std::uint32_t width, std::uint32_t height, Filter filter) {
  Image out;
  out.width = width;
  out.height = height;
  if (width == 0 || height == 0 || image.width == 0 || image.height == 0) return out;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  const auto across = taps_for(image.width, width, filter);
  const auto down = taps_for(image.height, height, filter);
  std::size_t window = 1;
  for (const auto& t : down) window = std::max(window, t.weights.size());
  // Source rows resampled across, premultiplied, kept in a ring: the rows an output row reads
  // only move down the picture, so each source row is resampled once.
  std::vector<float> ring(window * width * 4);
  std::vector<std::int64_t> held(window, -1);
  auto row = [&](std::size_t y) -> const float* {
    float* dst = &ring[(y % window) * width * 4];
    if (held[y % window] == static_cast<std::int64_t>(y)) return dst;
    held[y % window] = static_cast<std::int64_t>(y);
    const std::uint8_t* src = &image.rgba[y * image.width * 4];
    for (std::uint32_t x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      const Taps& t = across[x];
      for (std::size_t k = 0; k < t.weights.size(); ++k) {
        const std::uint8_t* p = src + (t.first + k) * 4;
        const float wa = t.weights[k] * p[3];
        r += wa * p[0];
        g += wa * p[1];
        b += wa * p[2];
        a += wa;
      }
      float* d = dst + static_cast<std::size_t>(x) * 4;
      d[0] = r;
      d[1] = g;
      d[2] = b;
      d[3] = a;
    }
    return dst;
  };
  std::vector<float> sum(static_cast<std::size_t>(width) * 4);
  for (std::uint32_t y = 0; y < height; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    const Taps& t = down[y];
    for (std::size_t k = 0; k < t.weights.size(); ++k) {
      const float* src = row(t.first + k);
      const float w = t.weights[k];
      for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += w * src[i];
    }
    std::uint8_t* dst = &out.rgba[static_cast<std::size_t>(y) * width * 4];
    for (std::uint32_t x = 0; x < width; ++x) {
      const float* s = &sum[static_cast<std::size_t>(x) * 4];
      const float a = s[3];
      const std::uint8_t alpha = to_byte(a);
      for (int c = 0; c < 3; ++c) dst[x * 4 + c] = alpha == 0 ? 0 : to_byte(s[c] / a);
      dst[x * 4 + 3] = alpha;
    }
  }
  return out;
}

Image turn(const Image& image, std::uint8_t quarters) {
  if (quarters < 1 || quarters > 3) return image;
  const std::uint32_t w = image.width, h = image.height;
  Image out;
  out.width = quarters == 2 ? w : h;
  out.height = quarters == 2 ? h : w;
  out.rgba.resize(image.rgba.size());
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t x = 0; x < w; ++x) {
      std::uint32_t nx = 0, ny = 0;
      if (quarters == 1) {
        nx = h - 1 - y;
        ny = x;
      } else if (quarters == 2) {
        nx = w - 1 - x;
        ny = h - 1 - y;
      } else {
        nx = y;
        ny = w - 1 - x;
      }
      std::memcpy(&out.rgba[(static_cast<std::size_t>(ny) * out.width + nx) * 4],
                  &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4], 4);
    }
  }
  return out;
}

std::expected<std::string, std::string> jpeg(const std::vector<std::uint8_t>& rgb,
                                             std::uint32_t width, std::uint32_t height,
                                             int quality) {
  std::string out;
  if (!stbi_write_jpg_to_func(append, &out, static_cast<int>(width), static_cast<int>(height), 3,
                              rgb.data(), quality))
    return std::unexpected(std::string("the encoder refused the picture"));
  return out;
}

std::expected<std::string, std::string> png(const Image& image) {
  std::string out;
  if (!stbi_write_png_to_func(append, &out, static_cast<int>(image.width),
                              static_cast<int>(image.height), 4, image.rgba.data(),
                              static_cast<int>(image.width) * 4))
    return std::unexpected(std::string("the encoder refused the picture"));
  return out;
}

} // namespace app::image
