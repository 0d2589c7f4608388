// The picked rooms drawn on their own with the rooms next to them, and the heading that counts
// them.
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "plan/edit/pick.hpp"
#include "plan/floors.hpp"

namespace plan::pick {
namespace {

// An axis-aligned bounding box in plan points; both corners belong to it.
struct Box {
  View min{};
  View max{};
};

// Spans the points of all the room's floor polygons. None when there are no points, so callers
// must test the result before using it.
std::optional<Box> box_of(const RoomShape& room) {
  std::optional<Box> box;
  for (const std::span<const View> ring : polygons_of(room)) {
    for (const View& p : ring) {
      // The first point seeds both corners. Starting from zeros instead would pull the plan's
      // origin into the box of a room that lies far from it.
      if (!box) {
        box = Box{p, p};
        continue;
      }
      box->min = {std::min(box->min.x, p.x), std::min(box->min.y, p.y)};
      box->max = {std::max(box->max.x, p.x), std::max(box->max.y, p.y)};
    }
  }
  return box;
}

// Whether `other` comes within `margin` of `listed`, edges touching included.
bool near(const Box& listed, const Box& other, std::int64_t margin) {
  using geom::exact::sat_add;
  // The boxes must come within the margin on both axes. With a margin of 5, a listed box ending at
  // x 100 reaches one starting at 105 but not at 106. The saturating sums keep a box at the edge
  // of the 64-bit range from wrapping round.
  return sat_add(listed.max.x, margin) >= other.min.x &&
         sat_add(other.max.x, margin) >= listed.min.x &&
         sat_add(listed.max.y, margin) >= other.min.y &&
         sat_add(other.max.y, margin) >= listed.min.y;
}

}  // namespace

Plan only_rooms(const Plan& plan, std::span<const RoomRef> rooms) {
  // The set drops repeats and answers the membership test below. Pairs outside the plan may stay
  // in it, because that test asks just about rooms that exist.
  const std::set<RoomRef> listed(rooms.begin(), rooms.end());
  std::vector<Box> boxes;
  for (const RoomRef& at : listed) {
    if (at.first >= plan.groups.size() || at.second >= plan.groups[at.first].rooms.size()) continue;
    if (const auto box = box_of(plan.groups[at.first].rooms[at.second])) boxes.push_back(*box);
  }
  const std::int64_t margin = std::max<std::int64_t>(plan.wall.v, 0);

  // The totals and problem lists are copied as they stand, so they still describe the whole plan
  // and not the listed rooms.
  Plan out;
  out.origin = plan.origin;
  out.placement_problems = plan.placement_problems;
  out.drawn_problems = plan.drawn_problems;
  out.merge_problems = plan.merge_problems;
  out.open_merge = plan.open_merge;
  out.stair_lines = plan.stair_lines;
  out.flight_areas = plan.flight_areas;
  out.area_total = plan.area_total;
  out.perimeter_total = plan.perimeter_total;
  out.less_doors_total = plan.less_doors_total;
  out.carpet = plan.carpet;
  out.no_carpet = plan.no_carpet;
  out.carpet_hundredths = plan.carpet_hundredths;
  out.no_carpet_hundredths = plan.no_carpet_hundredths;
  out.hard = plan.hard;
  out.other_products = plan.other_products;
  out.wall = plan.wall;
  out.groups.reserve(plan.groups.size());
  // Groups keep their indexes, but the rooms kept in each close up: if rooms 1 and 3 are listed,
  // they become 0 and 1. A RoomRef into `plan` therefore must not be used on the result.
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const Group& from = plan.groups[g];
    // Copy the group's own fields without its rooms and marks, which are chosen below.
    Group copy;
    copy.section = from.section;
    copy.id = from.id;
    copy.name = from.name;
    copy.zero = from.zero;
    copy.kind = from.kind;
    copy.centre = from.centre;
    copy.bounds = from.bounds;
    copy.zero_hidden = from.zero_hidden;
    copy.alone = from.alone;
    for (std::size_t r = 0; r < from.rooms.size(); ++r) {
      const RoomShape& room = from.rooms[r];
      if (listed.contains(RoomRef{g, r})) {
        copy.rooms.push_back(room);
        continue;
      }
      const auto box = box_of(room);
      if (box && std::any_of(boxes.begin(), boxes.end(),
                             [&](const Box& b) { return near(b, *box, margin); }))
        out.neighbours.push_back(room);
    }
    out.groups.push_back(std::move(copy));
  }
  return out;
}

std::string selection_total(const Plan& plan, std::span<const RoomRef> rooms) {
  std::int64_t hundredths = 0;
  std::size_t count = 0;
  std::size_t flights = 0;
  // Repeated pairs are not dropped here: a room listed twice is counted and summed twice.
  for (const RoomRef& at : rooms) {
    if (at.first >= plan.groups.size() || at.second >= plan.groups[at.first].rooms.size()) continue;
    const RoomShape& room = plan.groups[at.first].rooms[at.second];
    ++count;
    if (room.flight) ++flights;
    hundredths = geom::exact::sat_add(hundredths, room.sf_hundredths);
  }
  const auto counted = [](std::size_t n, std::string_view one, std::string_view more) {
    return fmt::format("{} {}", n, n == 1 ? one : more);
  };
  // A flight is counted in `count` as well, so this unsigned subtraction can't go below zero.
  const std::size_t plain = count - flights;
  std::string words;
  if (flights == 0) {
    words = counted(count, "room", "rooms");
  } else if (flights < count) {
    words = fmt::format("{} and {}", counted(plain, "room", "rooms"),
                        counted(flights, "flight", "flights"));
  } else {
    words = counted(flights, "flight", "flights");
  }
  // The area stays in whole hundredths until it is printed, and the second part is padded to two
  // digits: 12305 gives 123.05. With no valid pair the heading reads "0 rooms" and 0.00.
  return fmt::format("{} \u00b7 {}.{:02} SF", words, hundredths / 100, hundredths % 100);
}

}  // namespace plan::pick
