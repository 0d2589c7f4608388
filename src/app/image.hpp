// PNG and JPEG pictures for the measure sheet: decoding as the format a file's extension names,
// with the picture's size checked from its header before any pixels are decoded, resampling,
// quarter turns and JPEG encoding. A JPEG is decoded by libjpeg scaled down in its own DCT to no
// more than the caller needs, so memory follows the size shown, not the size of the camera; a
// PNG is decoded whole by stb_image, so its size caps are tighter.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::image {

enum class Format : std::uint8_t { Png, Jpeg };
// Lanczos3 (a windowed sinc of radius 3) is the sharpest: the shop logo is shrunk with it.
enum class Filter : std::uint8_t { CatmullRom, Triangle, Lanczos3 };

// Pictures whose header claims more are refused undecoded, with a Failure that says so: a damaged
// or hostile file could otherwise ask for gigabytes. A PNG is decoded whole: 64 Mi pixels lets a
// 64-megapixel phone picture through (9248 by 6936) and holds its decoding near half a gigabyte.
constexpr std::uint64_t most_png_pixels = 64ull << 20;
constexpr std::uint32_t most_png_side = 30'000;
// A JPEG is decoded scaled, so its own size may be larger (a 200-megapixel phone photo is 16320 by
// 12240); a progressive one holds the coefficients of the whole picture while it decodes (about
// 3 bytes a pixel), so it gets the lower cap. 65,500 is libjpeg's own limit of a side.
constexpr std::uint64_t most_jpeg_pixels = 300'000'000;
constexpr std::uint64_t most_progressive_pixels = 100'000'000;
constexpr std::uint32_t most_jpeg_side = 65'500;
// Never more pixels than this decoded at once: a JPEG asked for more comes out at the largest DCT
// scale within it.
constexpr std::uint64_t most_decoded_pixels = 100'000'000;
constexpr std::uint64_t most_file_bytes = 256ull << 20;

struct Size {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Why a picture didn't decode: `text` is short lower-case words for the caller's sentence. A
// refusal for size alone has `too_large` set and the text "too large to use: W by H pixels", so
// that the caller says so rather than calling the file damaged.
struct Failure {
  std::string text;
  bool too_large = false;
  friend bool operator==(const Failure&, const Failure&) = default;
};

struct Image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;  // 8-bit, not premultiplied
  friend bool operator==(const Image&, const Image&) = default;
};

// jpg and jpeg name JPEG, png names PNG (ASCII case ignored).
std::optional<Format> format_of_ext(std::string_view ext);

// A file's bytes, refused above most_file_bytes; the error is the system's text.
std::expected<std::string, Failure> read(const std::filesystem::path& p);
// The picture's own size from its header, checked against the caps above; nothing is decoded.
std::expected<Size, Failure> size_of(std::string_view bytes, Format format);
// Decodes bytes as the given format only; the error is the decoder's short text. `need` is the
// least size the caller will use, 0 by 0 for the whole picture: a JPEG comes out at the smallest
// of its DCT scales (1/8 to 8/8) that is at least that on both sides, and within
// most_decoded_pixels; a PNG always comes out whole. Every block of the file is decoded either way.
std::expected<Image, Failure> decode(std::string_view bytes, Format format, Size need = {});
std::expected<Image, Failure> decode_file(const std::filesystem::path& p, Format format,
                                          Size need = {});

Image resize(const Image& image, std::uint32_t width, std::uint32_t height, Filter filter);
// A resampled channel as a byte: rounded with halves away from zero and held to 0..255; a value
// that is not a number gives 0.
std::uint8_t to_byte(float v);
// Quarter turns clockwise: 1, 2 or 3; anything else leaves the image as it is.
Image turn(const Image& image, std::uint8_t quarters);

std::expected<std::string, std::string> jpeg(const std::vector<std::uint8_t>& rgb,
                                             std::uint32_t width, std::uint32_t height,
                                             int quality);
std::expected<std::string, std::string> png(const Image& image);

}  // namespace app::image
