/*
 * Checks raw pixel bytes against their size before a Picture takes them, and works out the boxes
 * and pixel sizes that pictures print at. The makers rgb and rgba move the caller's bytes in,
 * refuse a count that doesn't match, and put what they keep behind shared pointers to const.
 * sheet_most leans on fit_in at two scales: in page px to choose the upright or sideways box, then
 * in print pixels for the final size.
 */
#include "report/picture.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace report {
namespace {

using u128 = unsigned __int128;
using i128 = __int128;

// The page's printable areas below the title block and above the footer, upright and sideways.
constexpr Area portrait{36, 134, 744, 848};
constexpr Area landscape{36, 134, 984, 608};
constexpr std::int64_t print_dpi = 200;
constexpr std::int64_t page_dpi = 96;

// Held between 1 and the most; a most below 1 still gives 1, so no caller gets an empty side.
std::int64_t held(i128 v, std::int64_t most) {
  return static_cast<std::int64_t>(std::max<i128>(1, std::min<i128>(v, most)));
}

std::uint32_t one_if_zero(std::uint32_t v) { return v == 0 ? 1 : v; }

}  // namespace

std::optional<Picture> Picture::rgb(PixelSize size, std::vector<std::uint8_t>&& bytes) {
  // Moving into a local first empties the caller's vector even when the size is refused; binding
  // to && alone moves nothing.
  std::vector<std::uint8_t> taken = std::move(bytes);
  const u128 n = static_cast<u128>(size.width) * size.height;
  if (n == 0 || static_cast<u128>(taken.size()) != n * 3) return std::nullopt;
  Picture p;
  p.size = size;
  p.pixels = std::make_shared<const std::vector<std::uint8_t>>(std::move(taken));
  return p;
}

std::optional<Picture> Picture::rgba(PixelSize size, std::vector<std::uint8_t>&& bytes) {
  std::vector<std::uint8_t> taken = std::move(bytes);
  const u128 m = static_cast<u128>(size.height) * 4 * size.width;
  if (m == 0 || static_cast<u128>(taken.size()) != m) return std::nullopt;
  std::vector<std::uint8_t> rgb;
  std::vector<std::uint8_t> alpha;
  // The byte count is a multiple of 4 by now, so dividing first is exact: 8 bytes give room for 6
  // of colour and 2 of alpha.
  rgb.reserve(taken.size() / 4 * 3);
  alpha.reserve(taken.size() / 4);
  for (std::size_t i = 0; i < taken.size(); i += 4) {
    rgb.insert(rgb.end(), {taken[i], taken[i + 1], taken[i + 2]});
    alpha.push_back(taken[i + 3]);
  }
  Picture p;
  p.size = size;
  p.pixels = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgb));
  p.alpha = std::make_shared<const std::vector<std::uint8_t>>(std::move(alpha));
  return p;
}

Picture Picture::with_jpeg(Picture picture, std::vector<std::uint8_t> jpeg) {
  picture.jpeg = std::make_shared<const std::vector<std::uint8_t>>(std::move(jpeg));
  return picture;
}

Area fit_in(Area area, PixelSize aspect) {
  const i128 a = one_if_zero(aspect.width);
  const i128 b = one_if_zero(aspect.height);
  const i128 w = area.width;
  const i128 h = area.height;
  Area out = area;
  // Cross-multiplied to compare the proportions without rounding. For 1:3 in 100 × 100, 100 < 300,
  // so the height stays full, the width becomes (100 + 1) / 3 = 33, and x moves by 67 / 2 = 33.
  if (h * a < w * b) {
    out.width = held((h * a + b / 2) / b, area.width);
    out.x = area.x + static_cast<std::int64_t>((w - out.width) / 2);
  } else {
    out.height = held((w * b + a / 2) / a, area.height);
    out.y = area.y + static_cast<std::int64_t>((h - out.height) / 2);
  }
  return out;
}

PixelSize sheet_most(PixelSize size) {
  const PixelSize aspect{one_if_zero(size.width), one_if_zero(size.height)};
  const Area upright = fit_in(portrait, aspect);
  const Area sideways = fit_in(landscape, aspect);
  // The strict test keeps upright when the areas are equal.
  const Area& box = static_cast<i128>(sideways.width) * sideways.height >
                            static_cast<i128>(upright.width) * upright.height
                        ? sideways
                        : upright;
  const std::int64_t most_w = std::max<std::int64_t>(1, box.width * print_dpi / page_dpi);
  const std::int64_t most_h = std::max<std::int64_t>(1, box.height * print_dpi / page_dpi);
  // The size goes back as given, so a side of 0 stays 0 here.
  if (aspect.width <= most_w && aspect.height <= most_h) return size;
  // Rounding the two sides down bends the proportions, so they are fitted again: 4000 × 3000 may
  // have 1689 × 1266 and comes out 1688 × 1266.
  const Area fitted = fit_in(Area{0, 0, most_w, most_h}, aspect);
  constexpr std::int64_t u32_most = std::numeric_limits<std::uint32_t>::max();
  return PixelSize{
      fitted.width <= u32_most ? static_cast<std::uint32_t>(fitted.width) : size.width,
      fitted.height <= u32_most ? static_cast<std::uint32_t>(fitted.height) : size.height};
}

}  // namespace report
