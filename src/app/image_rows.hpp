// Pictures resampled a source row at a time, in the order a decoder gives the rows, and written
// straight into quarter-turned pieces: a large photo is never held whole at its own size, only
// the rows the filter spans, and the turn needs no second copy. `image::resize` is this with one
// piece and no turn, so both give the same pixels.
#pragma once

#include "app/image.hpp"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

namespace app::image {

// One piece of a turned picture: its corner in the turned picture and its pixels.
struct Piece {
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  Image image;
  friend bool operator==(const Piece&, const Piece&) = default;
};

// A picture as pieces of at most `side` pixels a side, row by row from the top left; `width`
// and `height` are the turned picture's.
struct Pieces {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<Piece> pieces;
  friend bool operator==(const Pieces&, const Pieces&) = default;
};

// The pieces laid back together as one picture (tests and small pictures).
Image joined(const Pieces& pieces);

// Resamples a `from` picture to `to`, turned by `turn` quarters clockwise (1, 2 or 3; anything
// else none), into pieces of at most `side` pixels a side (0: one piece). Feed it every source
// row, top to bottom; `take` then gives the pieces. Colour is filtered premultiplied by alpha.
class RowResizer {
public:
  RowResizer(Size from, Size to, Filter filter, std::uint8_t turn, std::uint32_t side);
  // One source row of `from.width` RGBA pixels.
  void push(const std::uint8_t* rgba);
  Pieces take() &&;

private:
  void emit(std::uint32_t y, const float* sum, const std::uint8_t* same);
  struct Taps {
    std::size_t first = 0;
    std::vector<float> weights;
  };
  static std::vector<Taps> taps_for(std::uint32_t from, std::uint32_t to, Filter filter);
  Size from_, to_;
  std::uint8_t turn_;
  std::uint32_t side_;
  std::vector<Taps> across_, down_;
  std::size_t window_ = 1;
  std::vector<float> ring_;  // source rows resampled across, premultiplied, the last `window_`
  std::vector<float> sum_;
  std::uint32_t pushed_ = 0;   // source rows taken
  std::uint32_t made_ = 0;     // output rows written
  std::uint32_t columns_ = 1;  // pieces across the turned picture
  Pieces out_;
};

// Where a decoder's rows go: `begin` once with the size it decodes at (false: no memory for it,
// and the decode stops), then every row of RGBA pixels, top to bottom.
struct RowSink {
  std::function<bool(Size)> begin;
  std::function<void(const std::uint8_t*)> row;
};

// Decodes bytes as `format` row by row into `sink`, at the size `decode` would give for `need`:
// a JPEG at its smallest DCT scale at least that size, a PNG whole (stb decodes it at once, then
// hands its rows). The words of a failure are `decode`'s. A stop asked for ends it early with
// the text "stopped"; a JPEG looks at the token between rows and between blocks of its data.
std::expected<Size, Failure> decode_rows(std::string_view bytes, Format format, Size need,
                                         const RowSink& sink, std::stop_token stop = {});

}  // namespace app::image
