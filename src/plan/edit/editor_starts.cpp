// Start corners picked on the plan and stepped on by the Start corner command through a room's
// cycle of stops: a drawn room's corners and then the box corners no corner reaches, a measured
// room's corners after its measured zero corner and back to the measured start, a merged room's
// corners that a part can name. The writes themselves are the start-corner commands.
#include <fmt/core.h>

#include <algorithm>
#include <tuple>
#include <variant>

#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

namespace plan {

using BoxCorner = job::box_corner::BoxCorner;

void Editor::pick_start(std::string_view id, std::size_t corner) {
  const auto at = pick::room_of(plan, id);
  if (!at) return;
  const RoomShape& room = plan.groups[at->first].rooms[at->second];
  if (!room.flight && !room.outline.empty() && pick::measured_corner(plan, *at) == corner) {
    clear_start(id);
  } else {
    write_start(id, corner, std::nullopt);
  }
}

void Editor::next_corner(std::string_view id) {
  const auto at = pick::room_of(plan, id);
  if (!at) return;  // not on the plan: locked or not, nothing to step through
  const RoomShape& room = plan.groups[at->first].rooms[at->second];
  if (room.locked) return;

  if (room.merged) {
    const std::size_t present = room.start.value_or(0);
    const auto& corners = room.merged->corners;
    if (corners.empty()) return;
    auto next = std::find_if(corners.begin(), corners.end(),
                             [&](const auto& c) { return std::get<0>(c) > present; });
    if (next == corners.end()) next = corners.begin();
    const std::string part = std::get<1>(*next);
    const std::size_t part_corner = std::get<2>(*next);
    const std::string merge_id = room.id;
    change_as(fmt::format("start corner on {}", room.name), [&](job::Job& j) {
      if (const auto m = j.merge_index(merge_id)) {
        (*j.merges)[*m].start = job::MergeStart{part, part_corner};
      }
    });
    return;
  }

  if (!box_start_refused(id)) {
    const pick::CycleStop stop = pick::next_round_stop(plan, *at);
    if (const auto* box = std::get_if<BoxCorner>(&stop)) {
      set_box_start(id, *box);
    } else if (const auto* corner = std::get_if<std::size_t>(&stop)) {
      write_start(id, *corner, std::nullopt);
    }
    return;
  }
  if (const auto corner = pick::next_start(plan, *at)) {
    write_start(id, *corner, std::nullopt);
  } else {
    clear_start(id);
  }
}

}  // namespace plan
