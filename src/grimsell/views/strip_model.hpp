// What the roll strip is drawn from: each roll of the job's carpet layout as shown, with its cuts
// numbered across the job and the pieces placed on it, and the row geometry the strip panel sizes
// itself by. Made once for every layout the window keeps; no toolkit here.
#pragma once

#include "geom/shape.hpp"
#include "grimsell/shared/roll_name.hpp"
#include "grimsell/views/cut_rows.hpp"
#include "layout/records.hpp"
#include "report/strip.hpp"
#include "units/length.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace job {
struct Layout;
}
namespace layout::rolls {
struct Rolls;
}

namespace grimsell::strip {

// One carpet piece where it lies on its roll: across from the roll's edge, along from its start.
struct OnRoll {
  std::string piece;      // its label, "3.2"
  std::string room_name;  // its room as the plan names it
  std::string size;       // "12'0 x 9'6"
  geom::Shape shape;      // its outline on the roll
  std::size_t cut = 0;    // the roll's cut group
  std::size_t room = 0;   // the room in the roll's layout
  std::size_t index = 0;  // the piece in that room
  std::pair<units::Length, units::Length> across;
  std::pair<units::Length, units::Length> along;
  bool from_leftover = false;  // cut from what its cut leaves over
  friend bool operator==(const OnRoll&, const OnRoll&) = default;
};

// One roll as shown. The room indexes of its strip's cuts count from the job's first roll, so
// room r of this roll is room `first_room + r` of the job's merged layout.
struct RollShown {
  std::optional<std::size_t> product;  // the roll's carpet in the job's product list
  layout::Layout layout;
  report::strip::Strip strip;
  std::vector<OnRoll> pieces;  // in cut order, a cut's in its slots' order
  // The cuts list's rows of `layout`, made once with it; none where a roll was put together
  // without them, whose rows are made as they are drawn.
  std::vector<seams::CutRow> cut_rows;
  std::size_t first_room = 0;
  friend bool operator==(const RollShown&, const RollShown&) = default;
};

std::vector<RollShown> rolls_shown(const layout::rolls::Rolls& rolls);
std::vector<OnRoll> roll_pieces(const layout::Layout& layout);
// The layout of the roll that holds the room (each roll wraps seams by its own usable width), else
// of the first roll; none without rolls.
const layout::Layout* roll_of_room(const std::vector<RollShown>& rolls, std::string_view room);
// The layout of the product's own roll (`product` indexes the job's products) while the strip
// shows more than one roll; none with a single roll shown, when the merged layout is that roll,
// or when no shown roll is cut from the product.
const layout::Layout* roll_of_product(const std::vector<RollShown>& rolls, std::size_t product);
// Each roll row's bottom edge from the top of the first: one row of 108 points, or rows of 128
// points 6 apart.
std::vector<float> rows_edges(std::size_t rolls);

}  // namespace grimsell::strip
