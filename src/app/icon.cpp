/*
 * Gives out the embedded PNG bytes and decodes them on request; window() chains the two for the
 * large picture, and nothing is cached between calls.
 */
#include "app/icon.hpp"

#include <cstddef>

extern const unsigned char icon_256_png[];
extern const std::size_t icon_256_png_size;
extern const unsigned char icon_64_png[];
extern const std::size_t icon_64_png_size;

namespace app::icon {

std::optional<image::Image> rgba(std::string_view png) {
  auto decoded = image::decode(png, image::Format::Png);
  if (!decoded) return std::nullopt;
  return std::move(*decoded);
}

std::string_view large_png() {
  // A view without a copy; the length is passed because PNG data contains zero bytes.
  return {reinterpret_cast<const char*>(icon_256_png), icon_256_png_size};
}

std::string_view small_png() {
  return {reinterpret_cast<const char*>(icon_64_png), icon_64_png_size};
}

std::optional<image::Image> window() { return rgba(large_png()); }

}  // namespace app::icon
