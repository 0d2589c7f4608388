// The frames of printed pages and the records their footers are laid out with. A general page
// (work order, measure sheet, cut plan, seam plan) gets a PageFrame, a room plan page a Frame
// that also places its room table; both reserve exactly the height the footer will take. The
// page kit (ctx.hpp) makes the frames and draws the footers.
//
// The footer, from the top: a grey rule, the column entries, the note lines, a boxed legend of
// what the page really drew with the scale at the end of its last line, and the bottom line with
// the carpet-roll mark, the edition name, the page text and the copyright line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "report/fit.hpp"
#include "report/legend.hpp"

namespace report::draw {

struct PageFrame {
  std::vector<std::string> notes{};    // already broken into lines of the content width
  std::vector<std::string> columns{};  // short entries printed in equal columns
  std::vector<Entry> legend{};
  float page_width = 816.0f;
  float page_height = 1056.0f;
  float content_x = 36.0f;
  float content_y = 134.0f;
  float content_width = 744.0f;
  float content_height = 0.0f;
  std::size_t per_row = 1;  // column entries a row
  float footer_top = 0.0f;  // the y of the footer's rule
  float column_width = 16.0f;
  friend bool operator==(const PageFrame&, const PageFrame&) = default;
};

struct Frame {
  std::vector<std::string> notes{};
  std::vector<Entry> legend{};
  float page_width = 816.0f;
  float page_height = 1056.0f;
  float content_x = 36.0f;
  float content_y = 134.0f;
  float drawing_width = 0.0f;  // the box for the plan drawing, from (36, 134)
  float drawing_height = 0.0f;
  float table_x = 36.0f;
  float table_y = 0.0f;
  float table_width = 0.0f;
  float table_height = 0.0f;
  std::array<float, 4> column_widths{};  // Room, SF, Perimeter, Less doors
  float footer_top = 0.0f;
  // The part of the room table this page holds: its rows from `rows_from` but the last
  // `rows_later`, which go on over later pages (the whole table by default). A table taller than
  // the room its page leaves it goes on over pages of its own; the total row closes its last part.
  std::size_t rows_from = 0;
  std::size_t rows_later = 0;
  friend bool operator==(const Frame&, const Frame&) = default;
};

// Where a legend entry sits: its line and its x within the legend box's inner width.
struct Spot {
  std::size_t line = 0;
  float x = 0.0f;
  friend bool operator==(const Spot&, const Spot&) = default;
};

struct Spots {
  std::vector<Spot> spots{};
  std::size_t last = 0;  // the last line's index, the tail's own line included
  friend bool operator==(const Spots&, const Spots&) = default;
};

// What ends the legend's last line: nothing, scale words, or a scale with its bar.
using Tail = std::variant<std::monostate, std::string, Fit>;

// What the room plan pages tried last on this thread; the footer reads only the wall width
// (hundredths of a px) for its wall sample, 3 px while nothing has set it.
struct PrintTry {
  std::optional<std::int64_t> wall_width{};
};
extern thread_local PrintTry PRINT_TRY;

}  // namespace report::draw
