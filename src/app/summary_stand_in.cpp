/*
 * Builds a summary by copying the plan's and rolls' ready-made texts, and words percentages and
 * carton counts.
 */
#include "app/summary_stand_in.hpp"

#include <fmt/core.h>

namespace app::stand_in {

// 125 gives "12.5%" and 120 gives "12%".
std::string percent(std::uint32_t tenths) {
  if (tenths % 10 == 0) return fmt::format("{}%", tenths / 10);
  return fmt::format("{}.{}%", tenths / 10, tenths % 10);
}

std::string cartons_words(std::uint64_t count) { return fmt::format("{} cartons", count); }

Summary summary_of(const job::Job& job, const plan::Plan& plan, const layout::rolls::Rolls& rolls,
                   const std::string&) {
  Summary s;
  // Without a layout record the plan's answer stands; a record can turn carpet off but never on.
  s.carpet = plan.carpet && !(job.layout && job.layout->carpet == false);
  s.sy_text = rolls.sy_text();
  s.wall = plan.perimeter_total;
  s.after_doors = plan.less_doors_total;
  s.base = plan.less_doors_total;
  s.floor = plan.area_total;
  for (const plan::Group& g : plan.groups) {
    for (const plan::RoomShape& r : g.rooms) s.rooms.push_back({r.name, r.area_text});
  }
  return s;
}

}  // namespace app::stand_in
