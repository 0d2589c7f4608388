// The measure-sheet photo prepared for the screen (scaled to what the painter accepts, RGBA) and
// for print (scaled to what the page needs, flattened onto white, RGB, with fresh JPEG bytes for
// a JPEG photo). Both turn the picture by the job's quarter turns; a turn stored inside the file
// is not read.
#pragma once

#include "app/image.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app::photo_map {

struct Size {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct PhotoMap {
  Size full;              // the photo's own size
  Size shown;             // the loaded image's size before turning
  std::uint8_t turn = 0;  // quarter turns clockwise applied after scaling
  friend bool operator==(const PhotoMap&, const PhotoMap&) = default;
};

std::expected<std::pair<image::Image, PhotoMap>, std::string> load_photo(const std::string& path,
                                                                       std::uint8_t turn,
                                                                       std::uint32_t largest_side);

// The printed photo's pixels: RGB, and for a JPEG photo the JPEG bytes of exactly those pixels.
struct Printed {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgb;
  std::optional<std::string> jpeg;
};

// The size a picture prints at, given its size as it will stand on the page.
using PageFit = std::function<Size(Size)>;

// Everything of the printed photo but the document's picture record, which the caller makes
// from `Printed` with the page's own fit.
std::expected<Printed, std::string> print_pixels(const std::string& path, std::uint8_t turn,
                                                 const PageFit& fit);

// The screen size of a side: (side × limit + longest ÷ 2) ÷ longest, at least 1.
std::uint32_t scaled_side(std::uint32_t side, std::uint32_t limit, std::uint32_t longest);

} // namespace app::photo_map
