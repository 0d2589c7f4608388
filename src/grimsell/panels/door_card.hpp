// The card Properties shows for the one picked door, doorwall or doorway: its title, width,
// extras, the choice between a door and an opening when it joins two rooms, the floor past it,
// carpet-edge offers, where it sits on its wall, its room and Delete, and the floor heights. The
// card changes nothing: it hands back at most one `DoorAsk` a frame, and the extras' and heights'
// requests through the caller's slots.
#pragma once

#include "grimsell/panels/door_groups.hpp"
#include "grimsell/panels/door_words.hpp"
#include "plan/edit/opening.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace grimsell::controls {
struct Kit;
}
namespace plan {
struct Plan;
}
namespace plan::between {
struct Between;
}

namespace grimsell {

// A door on the plan: its group, its room in the group and its place among the room's openings.
struct DoorPlace {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t opening = 0;
};

// The card for the door at `at`, which must be on `plan`. `typing` is the job window's typing for
// this door, `between` the door-between record when the door joins two rooms. For a door that no
// room of the job owns nothing is drawn, nothing asked and the slots are left as they were;
// otherwise `extras` and `heights` are replaced by the groups' requests.
std::optional<DoorAsk> door_facts(const controls::Kit& kit, const plan::Plan& plan, DoorPlace at,
                                  const std::optional<DoorTyping>& typing,
                                  const plan::between::Between* between,
                                  std::span<const plan::opening::EdgeOffer> offers,
                                  const job::Job& job, job::settings::ThicknessUnit unit,
                                  std::vector<openings::ExtAsk>& extras,
                                  std::optional<openings::HeightAsk>& heights);

}  // namespace grimsell
