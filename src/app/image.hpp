// PNG and JPEG pictures for the measure sheet: decoding as the format a file's extension names,
// with the picture's size checked from its header before any pixels are decoded, resampling,
// quarter turns and JPEG encoding.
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
enum class Filter : std::uint8_t { CatmullRom, Triangle };

// Pictures above this many pixels, or with a side above MOST_SIDE, are refused undecoded: a
// damaged or hostile file could otherwise ask for gigabytes.
constexpr std::uint64_t MOST_PIXELS = 100'000'000;
constexpr std::uint32_t MOST_SIDE = 30'000;
constexpr std::uint64_t MOST_FILE_BYTES = 256ull << 20;

struct Image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;  // 8-bit, not premultiplied
  friend bool operator==(const Image&, const Image&) = default;
};

// jpg and jpeg name JPEG, png names PNG (ASCII case ignored).
std::optional<Format> format_of_ext(std::string_view ext);

// Decodes bytes as the given format only; the error is the decoder's short text.
std::expected<Image, std::string> decode(std::string_view bytes, Format format);
std::expected<Image, std::string> decode_file(const std::filesystem::path& p, Format format);

Image resize(const Image& image, std::uint32_t width, std::uint32_t height, Filter filter);
// Quarter turns clockwise: 1, 2 or 3; anything else leaves the image as it is.
Image turn(const Image& image, std::uint8_t quarters);

std::expected<std::string, std::string> jpeg(const std::vector<std::uint8_t>& rgb,
                                             std::uint32_t width, std::uint32_t height,
                                             int quality);
std::expected<std::string, std::string> png(const Image& image);

} // namespace app::image
