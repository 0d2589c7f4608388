#include "app/image.hpp"

#include "app/image_rows.hpp"
#include "app/paths.hpp"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>

#include <fmt/core.h>
#include <jerror.h>
#include <jpeglib.h>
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
  unsigned long fed;  // bytes handed to libjpeg so far
  bool header_only;
  std::uint32_t need_width, need_height;  // 0: the whole picture
  std::uint32_t width, height;            // the picture's own size
  bool too_large;
  bool stopped;  // the caller's stop was seen
  bool cmyk;     // the rows are Adobe's inverted CMYK, turned to RGBA before they go out
  std::uint32_t out_width, out_height;
  const RowSink* sink;
  const std::stop_token* stop;
  std::vector<std::uint8_t>* row;  // the caller's, sized here: out_width × 4
  char message[JMSG_LENGTH_MAX];
  jpeg_decompress_struct cinfo;
  jpeg_source_mgr source;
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

bool began(const RowSink& sink, Size size) noexcept {
  try {
    return sink.begin(size);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool stop_asked(const JpegRead* r) { return r->stop && r->stop->stop_requested(); }

// The file is handed to libjpeg a block at a time rather than whole, so that a stop is seen
// while a progressive picture's data is read, which jpeg_start_decompress does all at once. Its
// end is met as libjpeg's own memory source meets it: a warning and an end-of-image marker.
constexpr unsigned long feed_block = 64 * 1024;

void feed_start(j_decompress_ptr) {}

boolean feed_more(j_decompress_ptr c) {
  auto* r = static_cast<JpegRead*>(c->client_data);
  if (stop_asked(r)) {
    r->stopped = true;
    ERREXIT(c, JERR_INPUT_EMPTY);
  }
  static const JOCTET end[2] = {0xFF, JPEG_EOI};
  if (r->fed >= r->size) {
    WARNMS(c, JWRN_JPEG_EOF);
    r->source.next_input_byte = end;
    r->source.bytes_in_buffer = 2;
    return TRUE;
  }
  const unsigned long n = std::min(feed_block, r->size - r->fed);
  r->source.next_input_byte = r->data + r->fed;
  r->source.bytes_in_buffer = n;
  r->fed += n;
  return TRUE;
}

void feed_skip(j_decompress_ptr c, long bytes) {
  if (bytes <= 0) return;
  jpeg_source_mgr* s = c->src;
  while (bytes > static_cast<long>(s->bytes_in_buffer)) {
    bytes -= static_cast<long>(s->bytes_in_buffer);
    (void)(*s->fill_input_buffer)(c);
  }
  s->next_input_byte += bytes;
  s->bytes_in_buffer -= static_cast<std::size_t>(bytes);
}

void feed_end(j_decompress_ptr) {}

void set_scale(jpeg_decompress_struct* c, unsigned eighths) {
  c->scale_num = eighths;
  c->scale_denom = 8;
  jpeg_calc_output_dimensions(c);
}

// Adobe writes CMYK inverted, so each channel times the inverted black is the colour.
void cmyk_to_rgba(std::uint8_t* px, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; i += 4) {
    const unsigned k = px[i + 3];
    for (std::size_t ch = 0; ch < 3; ++ch)
      px[i + ch] = static_cast<std::uint8_t>((px[i + ch] * k + 127) / 255);
    px[i + 3] = 255;
  }
}

// Every libjpeg call of a decode; any of them may longjmp to `run_read`.
void read_steps(JpegRead* r) {
  jpeg_decompress_struct* c = &r->cinfo;
  jpeg_create_decompress(c);
  c->client_data = r;
  r->source.init_source = feed_start;
  r->source.fill_input_buffer = feed_more;
  r->source.skip_input_data = feed_skip;
  r->source.resync_to_restart = jpeg_resync_to_restart;
  r->source.term_source = feed_end;
  c->src = &r->source;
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
  if (!room_for(r->row, stride) || !began(*r->sink, Size{r->out_width, r->out_height})) {
    std::snprintf(r->message, sizeof r->message, "there isn't memory enough to decode it");
    return;
  }
  while (c->output_scanline < c->output_height) {
    if (stop_asked(r)) {
      r->stopped = true;
      return;
    }
    JSAMPROW row = r->row->data();
    jpeg_read_scanlines(c, &row, 1);
    if (r->cmyk) cmyk_to_rgba(row, stride);
    r->sink->row(row);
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
  return !r->too_large && !r->stopped && !r->message[0];
}

Failure stopped() { return failure("stopped"); }

std::expected<JpegRead*, Failure> run_jpeg(JpegRead* r, std::string_view bytes) {
  if (!signed_as(bytes, Format::Jpeg)) return std::unexpected(failure("not a JPEG file"));
  r->data = reinterpret_cast<const unsigned char*>(bytes.data());
  r->size = static_cast<unsigned long>(bytes.size());
  if (run_read(r)) return r;
  if (r->stopped) return std::unexpected(stopped());
  if (r->too_large) return std::unexpected(too_large(r->width, r->height));
  return std::unexpected(failure(r->message[0] ? r->message : "damaged"));
}

std::expected<Size, Failure> jpeg_rows(std::string_view bytes, Size need, const RowSink& sink,
                                       const std::stop_token& stop) {
  std::vector<std::uint8_t> row;
  auto r = std::make_unique<JpegRead>();  // value-initialised: every field zero
  r->need_width = need.width;
  r->need_height = need.height;
  r->sink = &sink;
  r->stop = &stop;
  r->row = &row;
  auto ran = run_jpeg(r.get(), bytes);
  if (!ran) return std::unexpected(ran.error());
  return Size{r->out_width, r->out_height};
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
  if (format == Format::Png) return decode_png(bytes);
  Image image;
  std::size_t at = 0;
  const RowSink whole{[&image](Size size) {
                        image.width = size.width;
                        image.height = size.height;
                        return room_for(&image.rgba, std::size_t{size.width} * size.height * 4);
                      },
                      [&image, &at](const std::uint8_t* row) {
                        const std::size_t stride = std::size_t{image.width} * 4;
                        std::memcpy(image.rgba.data() + at, row, stride);
                        at += stride;
                      }};
  auto decoded = jpeg_rows(bytes, need, whole, {});
  if (!decoded) return std::unexpected(decoded.error());
  return image;
}

std::expected<Size, Failure> decode_rows(std::string_view bytes, Format format, Size need,
                                         const RowSink& sink, std::stop_token stop) {
  if (format == Format::Jpeg) return jpeg_rows(bytes, need, sink, stop);
  auto image = decode_png(bytes);
  if (!image) return std::unexpected(image.error());
  if (!began(sink, Size{image->width, image->height}))
    return std::unexpected(failure("there isn't memory enough to decode it"));
  const std::size_t stride = std::size_t{image->width} * 4;
  for (std::uint32_t y = 0; y < image->height; ++y) {
    if (stop.stop_requested()) return std::unexpected(stopped());
    sink.row(image->rgba.data() + stride * y);
  }
  return Size{image->width, image->height};
}

std::expected<Image, Failure> decode_file(const std::filesystem::path& p, Format format,
                                          Size need) {
  auto bytes = read(p);
  if (!bytes) return std::unexpected(bytes.error());
  return decode(*bytes, format, need);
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
