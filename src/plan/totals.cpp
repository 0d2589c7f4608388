/*
 * Fills a plan's summary fields from its rooms, the solved flights and the job's layout: stair
 * lines, area and perimeter totals, the split between carpet and no carpet, and the rooms on boxed
 * or non-default products. A flight can appear both as a room shape and in the solver's list, so
 * the sums and the boxed list skip the shape and take the solver's entry unless the shape has
 * `measured_by`. Order matters, because the carpet figures read the total and the no-carpet ids
 * worked out before them. Each list is cleared before it is filled, so a repeated call rebuilds
 * it.
 */
#include "plan/totals.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "job/job.hpp"
#include "job/layout_record.hpp"
#include "job/settings.hpp"
#include "plan/details.hpp"
#include "plan/move.hpp"
#include "plan/stairs.hpp"
#include "plan/titles.hpp"

namespace plan {

namespace {

using geom::exact::sat_add;
using geom::exact::sat_sub;

// A room shape standing for a measured flight is counted from the solver's list instead.
bool totals_counted(const RoomShape& room) { return !room.flight || room.measured_by.has_value(); }

bool totals_listed(std::span<const std::string> ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// An index past the end of the products counts as not boxed instead of reading outside the list.
bool boxed(const job::Layout& layout, std::size_t index) {
  return index < layout.products.size() && layout.products[index].is_boxed();
}

// The lay direction and what decided it, for a room that isn't stairs: a fastened floor follows
// the joists and planks of the room's details, any other its own layout choice.
void lay_of(HardRoom& hard, const job::Job& job, const job::Layout& layout, const RoomShape& room) {
  const job::RoomLayout* own = layout.room(room.id);
  // A room without an entry of its own in the layout has no chosen direction.
  hard.lay = own ? own->lay : std::nullopt;
  hard.fastened = layout.room_fastened(room.id);
  // Stairs and floors that aren't fastened keep the layout choice, and their joist and plank
  // fields stay untouched.
  if (room.flight || !hard.fastened) return;
  const job::details::RoomDetails details = details::room_details(job, room.id);
  // The room's own choice is dropped for a fastened floor, so the direction stays empty when the
  // joists are neither x nor y.
  hard.lay = std::nullopt;
  hard.joists = details.joists;
  hard.planks = details.planks == job::joists::Planks::along;
  // Planks along the joists give the joists' own axis as the lay direction, otherwise the other
  // one: joists on x with planks along give x, without them y.
  if (details.joists == job::joists::Joists::x) {
    hard.lay = hard.planks ? job::Axis::x : job::Axis::y;
  } else if (details.joists == job::joists::Joists::y) {
    hard.lay = hard.planks ? job::Axis::y : job::Axis::x;
  }
}

}  // namespace

// Reads the area and perimeter already stored in each room of `plan.groups`, so those must be set
// before the call.
void fill_totals(Plan& plan, const job::Job& job, std::span<const solve::SolvedFlight> flights,
                 const job::settings::Values& values) {
  const std::optional<job::Layout>& layout = job.layout;

  plan.stair_lines.clear();
  for (const solve::SolvedFlight& f : flights) {
    plan.stair_lines.push_back(fmt::format(
        "{}: width {}, {}, cut {} x {} = {}", f.id, f.width.fmt_sheet(), f.steps_words(),
        f.width.fmt_sheet(), values.round_cut(f.length).fmt_inch(), f.area.fmt()));
  }
  for (const Group& g : plan.groups) {
    for (const RoomShape& room : g.rooms) {
      // Flights without `measured_by` are left to the loop above, so that they don't get a second
      // line.
      if (!room.flight || !room.measured_by) continue;
      const stairs::FlightShape& s = *room.flight;
      plan.stair_lines.push_back(fmt::format("{}: width {}, {}, cut {} = {}", room.name,
                                             s.solved.width.fmt_inch(), s.solved.steps_words(),
                                             s.cut_text(), s.solved.area.fmt()));
    }
  }

  plan.flight_areas.clear();
  // Uses the counted area, the same figure that goes into the total, whereas the stair line above
  // prints `f.area`.
  for (const solve::SolvedFlight& f : flights)
    plan.flight_areas.emplace_back(f.id, f.counted.fmt());

  // Each room's rounded hundredths are summed: a rounded sum could differ from the rooms' figures.
  std::int64_t total = 0;
  // Only room shapes add to the perimeter; flights from the solver's list add area alone.
  std::int64_t perimeter = 0;
  for (const Group& g : plan.groups) {
    for (const RoomShape& room : g.rooms) {
      if (!totals_counted(room)) continue;
      // Saturating sums stop at the 64-bit limit instead of wrapping round to a negative total.
      total = sat_add(total, room.sf_hundredths);
      perimeter = sat_add(perimeter, room.perimeter.v);
    }
  }
  for (const solve::SolvedFlight& f : flights) total = sat_add(total, f.counted.sf_hundredths());
  plan.area_total = sf_text(total);
  plan.perimeter_total = units::Length{perimeter}.fmt_inch();
  total_less_doors(plan);

  plan.no_carpet.clear();
  auto no_carpet = [&](const std::string& id) {
    // The optional layout is passed on as it is, so the question is also asked for a job without
    // one. An id found both as a shape and in the solver's list is entered once.
    if (!job::room_carpet(layout, id) && !totals_listed(plan.no_carpet, id))
      plan.no_carpet.push_back(id);
  };
  for (const Group& g : plan.groups) {
    for (const RoomShape& room : g.rooms) no_carpet(room.id);
  }
  for (const solve::SolvedFlight& f : flights) no_carpet(f.id);

  std::int64_t off = 0;
  for (const Group& g : plan.groups) {
    for (const RoomShape& room : g.rooms) {
      // The same filter as for the total, so the area taken off is part of that sum: with 30000 in
      // total and 12000 off, 18000 hundredths remain as carpet.
      if (totals_counted(room) && totals_listed(plan.no_carpet, room.id))
        off = sat_add(off, room.sf_hundredths);
    }
  }
  for (const solve::SolvedFlight& f : flights) {
    if (totals_listed(plan.no_carpet, f.id)) off = sat_add(off, f.counted.sf_hundredths());
  }
  plan.no_carpet_hundredths = off;
  plan.carpet_hundredths = sat_sub(total, off);

  plan.hard.clear();
  if (layout) {
    for (const Group& g : plan.groups) {
      for (const RoomShape& room : g.rooms) {
        if (!totals_counted(room)) continue;
        const auto index = layout->room_product_index(room.id);
        if (!index || !boxed(*layout, *index)) continue;
        HardRoom hard;
        hard.id = room.id;
        hard.name = room.name;
        // Stairs are listed by their number of steps and other rooms by area, so a flight's area
        // fields are left unset.
        if (room.flight) {
          hard.steps = room.flight->solved.steps;
        } else {
          hard.sf_hundredths = room.sf_hundredths;
          hard.area = room.area;
        }
        hard.product = *index;
        lay_of(hard, job, *layout, room);
        plan.hard.push_back(std::move(hard));
      }
    }
    for (const solve::SolvedFlight& f : flights) {
      const auto index = layout->room_product_index(f.id);
      if (!index || !boxed(*layout, *index)) continue;
      HardRoom hard;
      hard.id = f.id;
      // A solved flight has no separate room name here, so its id serves as both.
      hard.name = f.id;
      hard.steps = f.steps;
      hard.product = *index;
      const job::RoomLayout* own = layout->room(f.id);
      hard.lay = own ? own->lay : std::nullopt;
      plan.hard.push_back(std::move(hard));
    }
  }

  plan.other_products.clear();
  // With fewer than two products no room can differ from the default, and the list stays empty.
  if (layout && layout->products.size() >= 2) {
    // The defaults are the first product of each kind. For two carpets followed by a boxed product
    // they are 0 and 2, so a carpeted room on product 1 is listed and a room on product 2 is not.
    std::optional<std::size_t> carpet_default;
    std::optional<std::size_t> hard_default;
    for (std::size_t i = 0; i < layout->products.size(); ++i) {
      if (boxed(*layout, i)) {
        if (!hard_default) hard_default = i;
      } else if (!carpet_default) {
        carpet_default = i;
      }
    }
    auto other = [&](const std::string& id) {
      const auto index = layout->room_product_index(id);
      if (!index) return;
      // A room is measured against the default of its own product's kind. One that takes no carpet
      // isn't listed for a carpet product, whichever it is.
      const bool other_product = boxed(*layout, *index)
                                     ? hard_default != index
                                     : job::room_carpet(layout, id) && carpet_default != index;
      // Room shapes and solved flights can share an id; the first entry stands.
      const bool seen = std::any_of(plan.other_products.begin(), plan.other_products.end(),
                                    [&](const auto& entry) { return entry.first == id; });
      if (other_product && !seen) plan.other_products.emplace_back(id, *index);
    };
    for (const Group& g : plan.groups) {
      for (const RoomShape& room : g.rooms) other(room.id);
    }
    for (const solve::SolvedFlight& f : flights) other(f.id);
  }

  // Carpet is assumed when there is no layout or when the layout leaves the choice open.
  plan.carpet = layout ? layout->carpet.value_or(true) : true;
}

}  // namespace plan
