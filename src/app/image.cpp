#include "app/image.hpp"

#include "app/paths.hpp"

#include <climits>
#include <cstring>
#include <sys/stat.h>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_resize.h>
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

Image resize(const Image& image, std::uint32_t width, std::uint32_t height, Filter filter) {
  Image out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  stbir_resize_uint8_generic(
      image.rgba.data(), static_cast<int>(image.width), static_cast<int>(image.height), 0,
      out.rgba.data(), static_cast<int>(width), static_cast<int>(height), 0, 4, 3, 0,
      STBIR_EDGE_CLAMP, filter == Filter::CatmullRom ? STBIR_FILTER_CATMULLROM : STBIR_FILTER_TRIANGLE,
      STBIR_COLORSPACE_LINEAR, nullptr);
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
