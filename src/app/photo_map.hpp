// The measure-sheet photo prepared for the screen (scaled to what the painter accepts, RGBA; or,
// for the pane, decoded row by row straight into that size as tiles, on a thread of its own:
// photo_map_loads.hpp) and for print (scaled to what the page needs, flattened onto white, RGB,
// with fresh JPEG bytes for a JPEG photo). All turn the picture by the job's quarter turns; a turn
// stored inside the file is not read.
#pragma once

#include "app/image.hpp"
#include "app/image_rows.hpp"
#include "report/picture.hpp"

#include <cstdint>
#include <expected>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace app::photo_map {

using Size = image::Size;

struct PhotoMap {
  Size full;              // the photo's own size
  Size shown;             // the loaded image's size before turning
  std::uint8_t turn = 0;  // quarter turns clockwise applied after scaling
  friend bool operator==(const PhotoMap&, const PhotoMap&) = default;
};

// The photo for the screen: no side longer than `largest_side` (0 counts as 1), RGBA, turned. A
// JPEG is decoded no larger than that needs, so the size asked for bounds the memory used. An
// error is short lower-case words: "photo won't load: {}", or "photo is too large to use: W by H
// pixels" for a picture refused by its size alone.
std::expected<std::pair<image::Image, PhotoMap>, std::string> load_photo(
    const std::string& path, std::uint8_t turn, std::uint32_t largest_side);

// The longest side the pane's photo is prepared at, whatever the graphics would take: a sheet of
// paper 8,192 pixels long is about 700 to the inch, far past what a pen's numbers need at the
// pane's closest zoom, and 8,192 by 6,144 held as RGBA is 192 MiB where a 108-megapixel phone
// photo whole would be 412 MiB.
constexpr std::uint32_t most_shown_side = 8192;

// The photo for the screen as `load_photo` makes it, with the same pixels, but decoded row by row
// straight into the scaled size and turned into pieces of at most `piece_side` pixels a side (the
// graphics' texture limit, or less): the photo is never held whole at its own size, nor twice. A
// stop asked for ends it early with the words "stopped". Its error words are `load_photo`'s.
struct Tiled {
  image::Pieces pieces;  // the turned picture
  PhotoMap map;
  friend bool operator==(const Tiled&, const Tiled&) = default;
};
std::expected<Tiled, std::string> load_tiles(const std::string& path, std::uint8_t turn,
                                             std::uint32_t largest_side, std::uint32_t piece_side,
                                             std::stop_token stop = {});

// The photo as the measure-sheet page prints it: scaled to `report::sheet_most`, turned, flattened
// onto white, and for a JPEG photo carrying a fresh JPEG of exactly those pixels. An error is
// short lower-case words for the caller's sentence ("it won't read: {}", or "it is too large to
// use: W by H pixels").
std::expected<report::Picture, std::string> print_photo(const std::string& path, std::uint8_t turn);

// The screen size of a side: (side × limit + longest ÷ 2) ÷ longest, at least 1.
std::uint32_t scaled_side(std::uint32_t side, std::uint32_t limit, std::uint32_t longest);

}  // namespace app::photo_map
