// The sentence that tells which room's Less doors changed after an edit. Many edits change the
// length the room table shows under "Less doors" for rooms other than the one the user touched:
// a door on a wall two rooms share, rooms moved so that their walls meet differently, rooms
// merged or deleted. A command takes the records of every room before and after it runs and
// words the first change, counting the rest; the editor adds that sentence to its note.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/view.hpp"
#include "units/length.hpp"

namespace plan::pick {

// Where one opening sits: its span (when the plan found it a spot), its wall's two ends and the
// index of that wall among the room's walls (none when no wall of the room has those ends).
struct OpeningPlace {
  std::optional<std::pair<View, View>> span{};
  View wall_start{};
  View wall_end{};
  std::optional<std::size_t> wall{};
  friend bool operator==(const OpeningPlace&, const OpeningPlace&) = default;
};

// One room as the plan showed it.
struct Stood {
  std::string room{};        // its id
  std::string name{};        // as the plan shows it
  std::string less_doors{};  // the Less-doors text as shown
  std::vector<View> outline{};
  std::vector<std::vector<View>> holes{};
  std::vector<std::vector<View>> closets{};
  std::vector<OpeningPlace> openings{};
  units::Length length{};  // the Less-doors length, the value compared
  friend bool operator==(const Stood&, const Stood&) = default;
};

// One record per room, groups in plan order and rooms in group order.
std::vector<Stood> stood(const Plan& plan);

// The sentence for the rooms whose Less doors changed between the two lists: the first such room
// named, "Hall's Less doors went from 10'2 to 9'4.", with a tail counting the others. A room gone
// afterwards is passed over. With no skip list, a room whose own outline, holes, closets or
// openings changed is passed over too (the user sees its change); with one, only the listed
// rooms are. None when nothing changed.
std::optional<std::string> less_doors_words(
    std::span<const Stood> before, std::span<const Stood> after,
    std::optional<std::span<const std::string>> skip = std::nullopt);

}  // namespace plan::pick
