#include "app/image.hpp"

#include "app/paths.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <sys/stat.h>

#include <fmt/core.h>
#include <jpeglib.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "geom/exact.hpp"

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

Failure failure(std::string text) { return Failure{std::move(text), false}; }

Failure too_large(std::uint32_t width, std::uint32_t height) {
  return Failure{fmt::format("too large to use: {} by {} pixels", width, height), true};
}

bool over(std::uint32_t width, std::uint32_t height, std::uint32_t most_side,
          std::uint64_t most_pixels) {
  return width > most_side || height > most_side ||
         static_cast<std::uint64_t>(width) * height > most_pixels;
}

std::uint32_t big_endian(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

// From the first chunk, which a PNG must open with; stb's own check refuses large pictures as
// an unknown type, so the size is read here first.
std::expected<Size, Failure> png_size(std::string_view bytes) {
  if (!signed_as(bytes, Format::Png)) return std::unexpected(failure("not a PNG file"));
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
    return std::unexpected(failure("its PNG header is missing"));
  const Size size{big_endian(bytes, 16), big_endian(bytes, 20)};
  if (size.width == 0 || size.height == 0) return std::unexpected(failure("it has no pixels"));
  if (over(size.width, size.height, most_png_side, most_png_pixels))
    return std::unexpected(too_large(size.width, size.height));
  return size;
}

std::expected<Image, Failure> decode_png(std::string_view bytes) {
  auto size = png_size(bytes);
  if (!size) return std::unexpected(size.error());
  if (bytes.size() > static_cast<std::size_t>(INT_MAX))
    return std::unexpected(failure("the file is too large"));
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!pixels)
    return std::unexpected(failure(stbi_failure_reason() ? stbi_failure_reason() : "damaged"));
  Image image;
  image.width = static_cast<std::uint32_t>(w);
  image.height = static_cast<std::uint32_t>(h);
  image.rgba.assign(pixels, pixels + std::size_t{image.width} * image.height * 4);
  stbi_image_free(pixels);
  return image;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: ours formats the
// message into the caller's record and jumps back to the setjmp of the run that owns it.
struct ErrorJump {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char* message;  // JMSG_LENGTH_MAX bytes
};

[[noreturn]] void jump_out(j_common_ptr c) {
  auto* e = reinterpret_cast<ErrorJump*>(c->err);
  (*c->err->format_message)(c, e->message);
  std::longjmp(e->jump, 1);
}

// Warnings (a few stray bytes, a file that ends early) decode on, as stb did; they aren't
// printed.
void keep_quiet(j_common_ptr) {}

bool jpeg_over(std::uint32_t width, std::uint32_t height, bool progressive) {
  return over(width, height, most_jpeg_side,
              progressive ? most_progressive_pixels : most_jpeg_pixels);
}

// One decode by libjpeg. Plain data only, owned by the caller: an error longjmps out of libjpeg
// into `run_read`, which skips destructors, and locals changed after a setjmp are indeterminate
// after the jump, so everything that changes lives here.
struct JpegRead {
  const unsigned char* data;
  unsigned long size;
  bool header_only;
  std::uint32_t need_width, need_height;  // 0: the whole picture
  std::uint32_t width, height;            // the picture's own size
  bool too_large;
  bool cmyk;  // the pixels are Adobe's inverted CMYK, not RGBA
  std::uint32_t out_width, out_height;
  std::vector<std::uint8_t>* pixels;  // the caller's, sized here: out_width × out_height × 4
  char message[JMSG_LENGTH_MAX];
  jpeg_decompress_struct cinfo;
  ErrorJump error;
};

// Sized outside libjpeg's calls, so no jump can happen while the vector is part way through.
bool room_for(std::vector<std::uint8_t>* pixels, std::size_t bytes) noexcept {
  try {
    pixels->resize(bytes);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void set_scale(jpeg_decompress_struct* c, unsigned eighths) {
  c->scale_num = eighths;
  c->scale_denom = 8;
  jpeg_calc_output_dimensions(c);
}

// Every libjpeg call of a decode; any of them may longjmp to `run_read`.
void read_steps(JpegRead* r) {
  jpeg_decompress_struct* c = &r->cinfo;
  jpeg_create_decompress(c);
  jpeg_mem_src(c, r->data, r->size);
  jpeg_read_header(c, TRUE);
  r->width = c->image_width;
  r->height = c->image_height;
  if (jpeg_over(r->width, r->height, c->progressive_mode)) {
    r->too_large = true;
    return;
  }
  if (r->header_only) return;
  r->cmyk = c->jpeg_color_space == JCS_CMYK || c->jpeg_color_space == JCS_YCCK;
  c->out_color_space = r->cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  unsigned eighths = 8;
  if (r->need_width != 0 || r->need_height != 0) {
    for (eighths = 1; eighths < 8; ++eighths) {
      set_scale(c, eighths);
      if (c->output_width >= r->need_width && c->output_height >= r->need_height) break;
    }
  }
  for (;; --eighths) {
    set_scale(c, eighths);
    if (eighths == 1 ||
        static_cast<std::uint64_t>(c->output_width) * c->output_height <= most_decoded_pixels)
      break;
  }
  jpeg_start_decompress(c);
  r->out_width = c->output_width;
  r->out_height = c->output_height;
  const std::size_t stride = std::size_t{r->out_width} * 4;
  if (!room_for(r->pixels, stride * r->out_height)) {
    std::snprintf(r->message, sizeof r->message, "there isn't memory enough to decode it");
    return;
  }
  unsigned char* base = r->pixels->data();
  while (c->output_scanline < c->output_height) {
    JSAMPROW row = base + stride * c->output_scanline;
    jpeg_read_scanlines(c, &row, 1);
  }
  jpeg_finish_decompress(c);
}

// The only setjmp of the decoder: true when the pixels (or, header only, the size) were read.
bool run_read(JpegRead* r) {
  r->cinfo.err = jpeg_std_error(&r->error.mgr);
  r->error.mgr.error_exit = jump_out;
  r->error.mgr.output_message = keep_quiet;
  r->error.message = r->message;
  if (setjmp(r->error.jump)) {
    jpeg_destroy_decompress(&r->cinfo);
    return false;
  }
  read_steps(r);
  jpeg_destroy_decompress(&r->cinfo);
  return !r->too_large && !r->message[0];
}

std::expected<JpegRead*, Failure> run_jpeg(JpegRead* r, std::string_view bytes) {
  if (!signed_as(bytes, Format::Jpeg)) return std::unexpected(failure("not a JPEG file"));
  r->data = reinterpret_cast<const unsigned char*>(bytes.data());
  r->size = static_cast<unsigned long>(bytes.size());
  if (run_read(r)) return r;
  if (r->too_large) return std::unexpected(too_large(r->width, r->height));
  return std::unexpected(failure(r->message[0] ? r->message : "damaged"));
}

std::expected<Image, Failure> decode_jpeg(std::string_view bytes, Size need) {
  Image image;
  auto r = std::make_unique<JpegRead>();  // value-initialised: every field zero
  r->need_width = need.width;
  r->need_height = need.height;
  r->pixels = &image.rgba;
  auto ran = run_jpeg(r.get(), bytes);
  if (!ran) return std::unexpected(ran.error());
  image.width = r->out_width;
  image.height = r->out_height;
  if (r->cmyk) {
    // Adobe writes CMYK inverted, so each channel times the inverted black is the colour.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      const unsigned k = image.rgba[i + 3];
      for (std::size_t ch = 0; ch < 3; ++ch)
        image.rgba[i + ch] = static_cast<std::uint8_t>((image.rgba[i + ch] * k + 127) / 255);
      image.rgba[i + 3] = 255;
    }
  }
  return image;
}

// One encode by libjpeg, kept like JpegRead for the same reason.
struct JpegWrite {
  const std::uint8_t* rgb;
  std::uint32_t width, height;
  int quality;
  unsigned char* out;  // malloc'd by libjpeg
  unsigned long out_size;
  char message[JMSG_LENGTH_MAX];
  jpeg_compress_struct cinfo;
  ErrorJump error;
};

void write_steps(JpegWrite* w) {
  jpeg_compress_struct* c = &w->cinfo;
  jpeg_create_compress(c);
  jpeg_mem_dest(c, &w->out, &w->out_size);
  c->image_width = w->width;
  c->image_height = w->height;
  c->input_components = 3;
  c->in_color_space = JCS_RGB;
  jpeg_set_defaults(c);
  jpeg_set_quality(c, w->quality, TRUE);
  jpeg_start_compress(c, TRUE);
  const std::size_t stride = std::size_t{w->width} * 3;
  while (c->next_scanline < c->image_height) {
    // libjpeg's row type isn't const, though it only reads the rows it is given.
    JSAMPROW row = const_cast<std::uint8_t*>(w->rgb) + stride * c->next_scanline;
    jpeg_write_scanlines(c, &row, 1);
  }
  jpeg_finish_compress(c);
}

bool run_write(JpegWrite* w) {
  w->cinfo.err = jpeg_std_error(&w->error.mgr);
  w->error.mgr.error_exit = jump_out;
  w->error.mgr.output_message = keep_quiet;
  w->error.message = w->message;
  if (setjmp(w->error.jump)) {
    jpeg_destroy_compress(&w->cinfo);
    return false;
  }
  write_steps(w);
  jpeg_destroy_compress(&w->cinfo);
  return true;
}

}  // namespace

std::optional<Format> format_of_ext(std::string_view ext) {
  std::string e = paths::ascii_lower(ext);
  if (e == "jpg" || e == "jpeg") return Format::Jpeg;
  if (e == "png") return Format::Png;
  return std::nullopt;
}

std::expected<std::string, Failure> read(const std::filesystem::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) > most_file_bytes)
    return std::unexpected(failure("the file is too large"));
  auto bytes = paths::read_file(p);
  if (!bytes) return std::unexpected(failure(paths::error_text(bytes.error())));
  return std::move(*bytes);
}

std::expected<Size, Failure> size_of(std::string_view bytes, Format format) {
  if (format == Format::Png) return png_size(bytes);
  auto r = std::make_unique<JpegRead>();
  r->header_only = true;
  auto ran = run_jpeg(r.get(), bytes);
  if (!ran) return std::unexpected(ran.error());
  return Size{r->width, r->height};
}

std::expected<Image, Failure> decode(std::string_view bytes, Format format, Size need) {
  return format == Format::Png ? decode_png(bytes) : decode_jpeg(bytes, need);
}

std::expected<Image, Failure> decode_file(const std::filesystem::path& p, Format format,
                                          Size need) {
  auto bytes = read(p);
  if (!bytes) return std::unexpected(bytes.error());
  return decode(*bytes, format, need);
}

// Our own separable resampler: the packaged stb_image_resize aborts on an internal assertion
// for some downscale ratios (2400 to 1764 among them), which would take the window down with it.
// Colour is filtered premultiplied by alpha, so transparent pixels don't bleed dark fringes.
namespace {

struct Taps {
  std::size_t first = 0;       // the first source index, already clamped to the picture
  std::vector<float> weights;  // one a source index from `first` on, summing to 1
};

double sinc(double x) {
  if (x == 0.0) return 1.0;
  const double px = std::numbers::pi * x;
  return std::sin(px) / px;
}

double filter_at(Filter filter, double x) {
  x = std::fabs(x);
  if (filter == Filter::Triangle) return x < 1.0 ? 1.0 - x : 0.0;
  if (filter == Filter::Lanczos3) return x < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
  if (x < 1.0) return (1.5 * x - 2.5) * x * x + 1.0;
  if (x < 2.0) return ((-0.5 * x + 2.5) * x - 4.0) * x + 2.0;
  return 0.0;
}

double radius_of(Filter filter) {
  switch (filter) {
  case Filter::Triangle: return 1.0;
  case Filter::CatmullRom: return 2.0;
  case Filter::Lanczos3: return 3.0;
  }
  return 2.0;
}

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
    const std::int64_t lo = geom::exact::ceil_i64(centre - reach);
    const std::int64_t hi = geom::exact::floor_i64(centre + reach);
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
      t.first = static_cast<std::size_t>(
          std::clamp<std::int64_t>(geom::exact::round_i64(centre), 0, last));
      t.weights = {1.0f};
      continue;
    }
    for (double w : acc) t.weights.push_back(static_cast<float>(w / sum));
  }
  return out;
}

}  // namespace

std::uint8_t to_byte(float v) {
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(geom::exact::round_i64(v), 0, 255));
}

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
  if (width == 0 || height == 0 || width > most_jpeg_side || height > most_jpeg_side ||
      rgb.size() != std::size_t{width} * height * 3)
    return std::unexpected(std::string("the encoder refused the picture"));
  auto w = std::make_unique<JpegWrite>();
  w->rgb = rgb.data();
  w->width = width;
  w->height = height;
  w->quality = quality;
  const bool ok = run_write(w.get());
  std::string out;
  if (ok) out.assign(reinterpret_cast<const char*>(w->out), w->out_size);
  std::free(w->out);
  if (!ok) return std::unexpected(std::string(w->message[0] ? w->message : "the encoder failed"));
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

}  // namespace app::image
