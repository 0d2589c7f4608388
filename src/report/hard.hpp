// The hard-surface order of a job (`report::hard`): for each product sold by the carton, the
// rooms and stair flights it covers, the floors its waste is worked out for, the rule that set
// that waste, the cartons to order and the lines for floors that are nailed or stapled down; and
// the words the work order, the summary, the quote and the panels print from them. Built afresh
// from the job and the plan on every call, never stored; nothing here fails: what is missing
// stays absent and is worded ("Waste not set", "Carton size not set", "NOT SET").
//
// Areas are in 1/256 square inch, lengths in sixteenths, wastes in tenths of a percent (125 is
// 12.5 %). Carton sums, herringbone wastes and edge projections are exact 128-bit products;
// every other sum saturates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/buildup.hpp"
#include "job/cartons.hpp"
#include "units/area.hpp"
#include "units/length.hpp"

namespace job {
struct Job;
}
namespace plan {
struct Plan;
}

namespace report::hard {

// Which rule set a surface's waste, in the order the rules are tried. `wide` belongs to Plank.
struct WasteBy {
  enum class Tag : std::uint8_t { Yours, Plank, Diagonal, Herringbone, Shop, Unset };
  Tag tag = Tag::Unset;
  bool wide = false;  // the plank is wider than 7 1/2"
  friend bool operator==(const WasteBy&, const WasteBy&) = default;
};

// One floor the waste is worked out for: rooms joined by doorways or open walls when laid
// herringbone, else every room of the product.
struct FloorOf {
  std::vector<std::string> names{};
  std::optional<std::uint32_t> waste{};
  units::area::Area area{};
  units::Length edge{};  // the herringbone edge; 0 otherwise
  friend bool operator==(const FloorOf&, const FloorOf&) = default;
};

struct HardSurface {
  job::plank::Cartons cartons{};
  std::optional<std::pair<units::Length, units::Length>> plank{};  // width, length
  std::string name{};
  std::vector<std::pair<std::string, std::int64_t>> rooms{};     // name, hundredths of a SF
  std::vector<std::pair<std::string, std::uint32_t>> flights{};  // name, steps
  std::vector<FloorOf> floors{};
  std::vector<std::pair<std::string, std::string>> fastened{};  // room name, line
  std::optional<std::string> maker{};
  std::size_t product = 0;  // in the job layout's products
  WasteBy waste_by{};
  bool long_plank = false;  // longer than 48"
  job::plank::Laid laid = job::plank::Laid::straight;
  std::optional<job::joists::Install> install{};

  // "100.00 SF + 12.5% waste (yours) = 112.50 SF. 5 cartons of 22.5 SF = 112.50 SF, 45 pieces."
  // or "{floor} of floor." while the area with waste is unknown.
  std::string order_line() const;
  // "{plank text}, in {rooms}.", "{plank text}.", "In {rooms}." or none.
  std::optional<std::string> where_text() const;
  // "7 1/2\" x 48\" plank, straight", or the laid word alone without a plank size.
  std::string plank_text() const;
  // The rooms' names joined by ", ".
  std::string room_names() const;
  // "Stairs has 7 steps", "13 steps on 2 flights"; none without flights.
  std::optional<std::string> stairs_text() const;
  // "12.5% waste (yours)", "Herringbone, waste by floor: ...", "Waste not set", ...
  std::string waste_words() const;
  // "1 carton", "{} cartons" or "NOT SET".
  std::string cartons_text() const;
  // "22.5 SF a carton, 9 pieces" or "22.5 SF a carton"; none without a carton size.
  std::optional<std::string> per_box_text() const;
  // "1 piece", "{} pieces"; none without a count and pieces a carton.
  std::optional<std::string> pieces_text() const;
  // "Waste not set", "Carton size not set", in that order; empty when nothing is missing.
  std::vector<std::string> missing() const;
  // "{name}: no carton size, so its cartons can't be counted." for a product laid in some room
  // or flight whose carton size isn't set: nothing can be ordered for it. None otherwise.
  std::optional<std::string> uncounted() const;
  // The one waste every floor with area shares (the first floor's when none has area).
  std::optional<std::uint32_t> waste() const;
  // The floor area to the hundredth: "120.00 SF".
  std::string sf_text() const;

  friend bool operator==(const HardSurface&, const HardSurface&) = default;
};

// One entry per boxed product of the job layout's products, in that order, used or not; empty
// without a saved layout. `shop_waste` is the hard-surface waste setting in tenths.
std::vector<HardSurface> hard_surface(const job::Job& job, const plan::Plan& plan,
                                      std::optional<std::uint16_t> shop_waste);

// Indexes into `keys` (room ids) grouped by floor: rooms joined through an opening or an open
// wall share one. Groups in order of their lowest index, each increasing.
std::vector<std::vector<std::size_t>> floors_of(const plan::Plan& plan,
                                                const std::vector<std::string>& keys);

// The herringbone edge of the floor of `keys`: the perimeters less what the rooms share, never
// below 0.
units::Length edge_of(const plan::Plan& plan, const std::vector<std::string>& keys);

// "12.5%", "10%", "0.5%".
std::string percent(std::uint32_t tenths);
// "1 carton", "{} cartons".
std::string cartons_words(std::int64_t count);
// "No product yet: Den. Click the room, then its Product line." (or "a room" for several names,
// joined by ", "); empty for none.
std::string no_product_line(const std::vector<std::string>& names);
// The rooms, then the stair flights, that get no floor product in the saved layout, each once;
// empty without a saved layout.
std::vector<std::string> no_product_rooms(const job::Job& job, const plan::Plan& plan);

}  // namespace report::hard
