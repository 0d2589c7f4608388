/*
 * Turns a photo file into pixels for the screen or for the printed page. Both screen loads, whole
 * or in pieces, go through one step that takes the format from the extension, measures the picture
 * and settles the size wanted, so they agree on size and on error words. The print load measures
 * against the sheet instead and flattens transparency. Wanted sizes are those of the picture
 * before turning, and failures come back as words for the caller's sentence.
 */
#include "app/photo_map.hpp"

#include "app/paths.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

namespace app::photo_map {

// Half of `longest` is added so that the division rounds to nearest: side 3, limit 100, longest 8
// gives (300 + 4) / 8 = 38, where the exact value is 37.5. `longest` must not be 0.
std::uint32_t scaled_side(std::uint32_t side, std::uint32_t limit, std::uint32_t longest) {
  // Widened before multiplying: 100,000 × 50,000 already overflows 32 bits.
  const std::uint64_t v = (static_cast<std::uint64_t>(side) * limit + longest / 2) /
                          static_cast<std::uint64_t>(longest);
  // A thin strip can round to nothing: side 3 of a longest 10,000 at limit 100 gives 5,300 /
  // 10,000 = 0, which is raised to 1.
  return static_cast<std::uint32_t>(std::max<std::uint64_t>(1, v));
}

namespace {

// The picture brought to the size wanted. A JPEG arrives decoded at or above that size by its DCT
// scaling and a PNG whole, so this only ever shrinks; a JPEG held below the wanted size by the
// decoding budget stays as it came.
image::Image fitted(image::Image img, Size want, image::Filter filter) {
  if (img.width == want.width && img.height == want.height) return img;
  // One short side is enough to keep the picture as it came, so the result may differ from `want`;
  // callers must take the size from the image returned.
  if (img.width < want.width || img.height < want.height) return img;
  return image::resize(img, want.width, want.height, filter);
}

}  // namespace

namespace {

std::unexpected<std::string> screen_refused(const image::Failure& f) {
  return std::unexpected(f.too_large ? fmt::format("photo is {}", f.text)
                                     : fmt::format("photo won't load: {}", f.text));
}

// A photo for the screen read and measured: its bytes, its own size and the size wanted.
struct ScreenRead {
  image::Format format;
  std::string bytes;
  // Both sizes are before turning; `want` equals `full` when no side passes the limit.
  Size full;
  Size want;
};

std::expected<ScreenRead, std::string> screen_read(const std::string& path,
                                                   std::uint32_t largest_side) {
  auto format = image::format_of_ext(paths::ext(path));
  if (!format) return std::unexpected(std::string("photo type not supported yet"));
  auto bytes = image::read(path);
  if (!bytes) return screen_refused(bytes.error());
  auto full = image::size_of(*bytes, *format);
  if (!full) return screen_refused(full.error());
  const std::uint32_t limit = largest_side == 0 ? 1 : largest_side;
  const std::uint32_t longest = std::max(full->width, full->height);
  Size want = *full;
  // 4000 by 3000 at limit 1000 becomes 1000 by 750; a photo within the limit is never enlarged. As
  // `limit` is at least 1, `longest` is at least 2 here and the division is sound.
  if (longest > limit)
    want = {scaled_side(full->width, limit, longest), scaled_side(full->height, limit, longest)};
  return ScreenRead{*format, std::move(*bytes), *full, want};
}

}  // namespace

std::expected<std::pair<image::Image, PhotoMap>, std::string> load_photo(
    const std::string& path, std::uint8_t turn, std::uint32_t largest_side) {
  auto read = screen_read(path, largest_side);
  if (!read) return std::unexpected(read.error());
  auto decoded = image::decode(read->bytes, read->format, read->want);
  if (!decoded) return screen_refused(decoded.error());
  image::Image img = fitted(std::move(*decoded), read->want, image::Filter::CatmullRom);
  PhotoMap map;
  map.full = read->full;
  // Taken before the turn, so for one or three quarter turns its sides are swapped against the
  // returned image's.
  map.shown = {img.width, img.height};
  // Values past 3 are not wrapped round: 5 counts as no turn, not as one.
  map.turn = turn >= 1 && turn <= 3 ? turn : 0;
  img = image::turn(img, map.turn);
  return std::pair{std::move(img), map};
}

std::expected<Tiled, std::string> load_tiles(const std::string& path, std::uint8_t turn,
                                             std::uint32_t largest_side, std::uint32_t piece_side,
                                             std::stop_token stop) {
  auto read = screen_read(path, largest_side);
  if (!read) return std::unexpected(read.error());
  const Size want = read->want;
  const std::uint8_t turned = turn >= 1 && turn <= 3 ? turn : 0;
  // Made once the decoder knows the size it decodes at: shrunk to the size wanted, or kept as
  // it came when that is smaller (as `fitted` does).
  std::optional<image::RowResizer> rows;
  Size shown;
  // The size callback makes the resizer that the row callback dereferences, so it has to run
  // before the first row. Both hold references to locals here, which is sound only while
  // `decode_rows` is running.
  const image::RowSink sink{
      [&](Size decoded) {
        shown = decoded.width < want.width || decoded.height < want.height ? decoded : want;
        rows.emplace(decoded, shown, image::Filter::CatmullRom, turned, piece_side);
        return true;
      },
      [&rows](const std::uint8_t* row) { rows->push(row); }};
  auto decoded = image::decode_rows(read->bytes, read->format, want, sink, stop);
  // Checked ahead of the general refusal, which would wrap the word as "photo won't load:
  // stopped"; callers are promised it bare.
  if (!decoded && decoded.error().text == "stopped") return std::unexpected(std::string("stopped"));
  if (!decoded) return screen_refused(decoded.error());
  // The file's bytes go before the pieces are handed on.
  read->bytes = std::string();
  return Tiled{std::move(*rows).take(), PhotoMap{read->full, shown, turned}};
}

std::expected<report::Picture, std::string> print_photo(const std::string& path,
                                                        std::uint8_t turn) {
  auto format = image::format_of_ext(paths::ext(path));
  if (!format) return std::unexpected(std::string("not a JPG or PNG"));
  auto refused = [](const image::Failure& f) {
    return std::unexpected(f.too_large ? fmt::format("it is {}", f.text)
                                       : fmt::format("it won't read: {}", f.text));
  };
  auto bytes = image::read(path);
  if (!bytes) return refused(bytes.error());
  auto full = image::size_of(*bytes, *format);
  if (!full) return refused(full.error());
  const bool odd = turn == 1 || turn == 3;
  // The sheet's limit applies to the picture as it will stand on the page, while decoding and
  // scaling come before the turn. So an odd turn swaps the sides here and swaps them back for
  // `want`: 4000 by 3000 is measured as 3000 by 4000, and a printed 1500 by 2000 is decoded
  // towards 2000 by 1500.
  const report::PixelSize standing = odd ? report::PixelSize{full->height, full->width}
                                         : report::PixelSize{full->width, full->height};
  const report::PixelSize printed = report::sheet_most(standing);
  const Size want = odd ? Size{printed.height, printed.width} : Size{printed.width, printed.height};
  auto decoded = image::decode(*bytes, *format, want);
  if (!decoded) return refused(decoded.error());
  image::Image img = fitted(std::move(*decoded), want, image::Filter::Triangle);
  img = image::turn(img, turn);
  std::vector<std::uint8_t> rgb;
  rgb.reserve(img.rgba.size() / 4 * 3);
  for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
    // Each channel is blended with white by its alpha, with 127 added to round to nearest: 100 at
    // alpha 128 gives (12,800 + 32,385 + 127) / 255 = 177. Alpha 255 leaves the channel unchanged
    // and alpha 0 gives 255.
    const unsigned a = img.rgba[i + 3];
    for (int c = 0; c < 3; ++c)
      rgb.push_back(static_cast<std::uint8_t>((img.rgba[i + c] * a + 255 * (255 - a) + 127) / 255));
  }
  // Encoded before the bytes move into the picture, which shares them read-only from then on.
  std::optional<std::string> jpeg;
  if (*format == image::Format::Jpeg) {
    // Made from the flattened, turned pixels rather than the file's own data, so that it matches
    // `rgb` in size and standing.
    auto bytes = image::jpeg(rgb, img.width, img.height, 85);
    if (!bytes) return std::unexpected(fmt::format("it won't write: {}", bytes.error()));
    jpeg = std::move(*bytes);
  }
  auto picture = report::Picture::rgb({img.width, img.height}, std::move(rgb));
  if (!picture) return std::unexpected(std::string("it has no pixels"));
  // A PNG has no JPEG to carry and goes out as plain pixels.
  if (!jpeg) return std::move(*picture);
  return report::Picture::with_jpeg(std::move(*picture),
                                    std::vector<std::uint8_t>(jpeg->begin(), jpeg->end()));
}

}  // namespace app::photo_map
