// What one product row of the job view says: its name, maker, detail line, warnings, the repeat
// rule of a patterned carpet, its links' words and tips, and its swatch's colour. No toolkit here.
#pragma once

#include "app/palette.hpp"
#include "grimsell/panels/product_ops.hpp"
#include "job/product.hpp"
#include "units/length.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace job {
struct Layout;
}

namespace grimsell::product {

struct RowWords {
  std::string name;
  bool name_muted = false;              // a hard surface without a name
  std::optional<std::string> unpicked;  // "No product picked yet" under an unnamed carpet
  std::optional<std::string> maker;
  std::string detail;
  std::vector<std::string> warnings;  // a hard surface's missing waste and carton size
  std::optional<std::string> repeat;  // a patterned carpet's rounding of every cut
  std::string edit_tip;
  std::string change, change_tip;
  friend bool operator==(const RowWords&, const RowWords&) = default;
};

// What a row needs besides the product: its index, the floor counts per product, the job's roll
// width and the one to fall back on, the shop's hard-surface waste (tenths) and the job's stored
// choices.
struct RowFacts {
  std::size_t index = 0;
  const FloorCounts& counts;
  units::Length roll, fallback_roll;
  std::optional<std::uint16_t> hard_waste;
  const std::optional<job::Layout>& record;
};

RowWords row_words(const job::Product& product, const RowFacts& facts);

// The swatch's colour: a hard surface in the hard-room fill when that fill was made from it, else
// its product fill; a carpet in its own colour, the room fill past the palette's list.
app::theme::Rgba row_colour(const app::theme::Palette& palette, const job::Product& product,
                            std::size_t index, const std::optional<job::Layout>& record);

}  // namespace grimsell::product
