/*
 * Turns picked picture bytes into the stored logo PNG, and that PNG back into a shared picture.
 * `png_of` goes from signature to header size to decoded pixels to a new PNG, and stops at the
 * first failing step with the same sentence; `write` puts the result in a folder and `load` reads
 * it back. Nothing is kept in memory between calls: the file in the folder is the only state.
 */
#include "app/logo.hpp"

#include "app/job_files.hpp"
#include "app/paths.hpp"
#include "app/safe.hpp"
#include "report/picture.hpp"

#include <cerrno>
#include <unistd.h>

#include <fmt/core.h>

namespace app::logo {

namespace {

std::unexpected<std::string> logo_refused() { return std::unexpected(std::string(not_opened)); }

std::string logo_shown(const fs::path& p) { return paths::lossy(p.native()); }

std::optional<image::Format> signed_format(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return image::Format::Png;
  if (bytes.starts_with("\xFF\xD8\xFF")) return image::Format::Jpeg;
  return std::nullopt;
}

}  // namespace

fs::path file_in(const fs::path& folder) { return folder / "logo.png"; }

fs::path dir_of(const fs::path& file) { return paths::folder_of(file); }

image::Size stored_size(image::Size size) {
  // Widened to 64 bits because a 32-bit side times 1500 can exceed 32 bits.
  const std::uint64_t w = size.width, h = size.height;
  if (w <= most_width && h <= most_height) return size;
  std::uint64_t to_w = 0, to_h = 0;
  // Compares the two shapes without dividing. For 3000 by 1000, 1,800,000 > 1,500,000, so the
  // width becomes 1500 and the height (1,500,000 + 1500) / 3000 = 500; adding half the divisor
  // rounds to the nearest pixel. Neither divisor can be zero: the side divided by is one that
  // exceeds its limit.
  if (w * most_height > h * most_width) {
    to_w = most_width;
    to_h = (h * most_width + w / 2) / w;
  } else {
    to_h = most_height;
    to_w = (w * most_height + h / 2) / h;
  }
  return {static_cast<std::uint32_t>(std::max<std::uint64_t>(to_w, 1)),
          static_cast<std::uint32_t>(std::max<std::uint64_t>(to_h, 1))};
}

std::expected<std::string, std::string> png_of(std::string_view bytes) {
  if (bytes.size() > image::most_file_bytes) return logo_refused();
  const auto format = signed_format(bytes);
  if (!format) return logo_refused();
  // The header alone first: a picture over the budget is refused before its pixels are decoded.
  const auto size = image::size_of(bytes, *format);
  if (!size || size->width == 0 || size->height == 0) return logo_refused();
  const image::Size to = stored_size(*size);
  // A large JPEG may come out of its decoder already scaled down, never below the stored size.
  auto decoded = image::decode(bytes, *format, to);
  if (!decoded || decoded->width == 0 || decoded->height == 0) return logo_refused();
  image::Image pixels = std::move(*decoded);
  // The decoder may stop anywhere between the two sizes, so the exact stored size is made here.
  if (pixels.width != to.width || pixels.height != to.height)
    pixels = image::resize(pixels, to.width, to.height, image::Filter::Lanczos3);
  auto png = image::png(pixels);
  if (!png) return logo_refused();
  return std::move(*png);
}

std::optional<report::Picture> picture_of(std::string_view png) {
  auto decoded = image::decode(png, image::Format::Png);
  if (!decoded) return std::nullopt;
  return report::Picture::rgba({decoded->width, decoded->height}, std::move(decoded->rgba));
}

std::shared_ptr<const report::Picture> load(const fs::path& folder) {
  auto bytes = image::read(file_in(folder));
  if (!bytes) return nullptr;
  auto picture = picture_of(*bytes);
  if (!picture) return nullptr;
  return std::make_shared<const report::Picture>(std::move(*picture));
}

std::expected<void, std::string> write(const fs::path& folder, std::string_view png) {
  if (auto made = jobs::ensure_dir(folder); !made) return made;
  const fs::path file = file_in(folder);
  safe::Real real;
  if (auto w = safe::write_spare_with(real, file, png, std::nullopt, false, false); !w)
    return std::unexpected(fmt::format("{}: {}", logo_shown(file), w.error().words()));
  return {};
}

std::expected<void, std::string> remove(const fs::path& folder) {
  const fs::path file = file_in(folder);
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
    // Kept at once, as building the message could change `errno`.
    const std::error_code ec(errno, std::generic_category());
    return std::unexpected(fmt::format("{}: {}", logo_shown(file), paths::error_text(ec)));
  }
  return {};
}

}  // namespace app::logo
