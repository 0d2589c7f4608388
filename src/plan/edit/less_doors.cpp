/*
 * Compares two snapshots of the rooms and words the changes in their Less doors length. `stood`
 * copies what is needed out of a plan, so take one list before the edit and one after; the first
 * stays usable once the plan is rebuilt. `less_doors_words` matches the two lists by room id and
 * builds the sentence from the first change and a count.
 */
#include "plan/edit/less_doors.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "job/problem.hpp"

namespace plan::pick {
namespace {

std::optional<std::size_t> wall_of(const RoomShape& room, View a, View b) {
  for (std::size_t i = 0; i < room.walls.size(); ++i) {
    // The ends must match in order; a wall stored the other way round isn't found.
    if (room.walls[i].a == a && room.walls[i].b == b) return i;
  }
  return std::nullopt;
}

bool same_shape(const Stood& a, const Stood& b) {
  // Name, text and length are left out, since the length is what may differ.
  return a.outline == b.outline && a.holes == b.holes && a.closets == b.closets &&
         a.openings == b.openings;
}

}  // namespace

std::vector<Stood> stood(const Plan& plan) {
  std::vector<Stood> out;
  for (const Group& group : plan.groups) {
    for (const RoomShape& room : group.rooms) {
      Stood s{room.id,      room.name, room.less_doors_text, room.outline, room.holes,
              room.closets, {},        room.less_doors};
      s.openings.reserve(room.openings.size());
      for (const OpeningShape& o : room.openings)
        s.openings.push_back(
            {o.ends, o.wall_start, o.wall_end, wall_of(room, o.wall_start, o.wall_end)});
      out.push_back(std::move(s));
    }
  }
  return out;
}

std::optional<std::string> less_doors_words(std::span<const Stood> before,
                                            std::span<const Stood> after,
                                            std::optional<std::span<const std::string>> skip) {
  const Stood* first = nullptr;
  std::string first_after;
  std::size_t changes = 0;
  for (const Stood& b : before) {
    if (skip && std::find(skip->begin(), skip->end(), b.room) != skip->end()) continue;
    const auto a =
        std::find_if(after.begin(), after.end(), [&b](const Stood& s) { return s.room == b.room; });
    // Lengths are compared, not texts, so a difference in wording alone is no change.
    if (a == after.end() || a->length == b.length) continue;
    if (!skip && !same_shape(b, *a)) continue;
    if (changes++ == 0) {
      first = &b;
      first_after = a->less_doors;
    }
  }
  if (first == nullptr) return std::nullopt;
  std::string tail;
  if (changes == 2) {
    tail = ", and 1 more room's changed too";
  } else if (changes > 2) {
    // The named room isn't counted again: three changes read "and 2 more rooms'".
    tail = fmt::format(", and {} more rooms' changed too", changes - 1);
  }
  return fmt::format("{} Less doors went from {} to {}{}.", job::possessive(first->name),
                     first->less_doors, first_after, tail);
}

}  // namespace plan::pick
