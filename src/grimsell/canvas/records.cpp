/*
 * Turns a door's place in the plan into a pick keyed by ids, then finds the matching opening in a
 * later plan, where its indices may differ; Drag's members are defined here too.
 */
#include "grimsell/canvas/records.hpp"

#include "plan/plan.hpp"

namespace grimsell {

std::optional<DoorPick> DoorPick::of(std::span<const plan::Group> groups, std::size_t group,
                                     std::size_t room, std::size_t door) {
  // The group is tested first because the second test indexes groups with it.
  if (group >= groups.size() || room >= groups[group].rooms.size()) return std::nullopt;
  const plan::RoomShape& shape = groups[group].rooms[room];
  if (door >= shape.openings.size()) return std::nullopt;
  const std::optional<plan::OpeningRef>& record = shape.openings[door].door;
  if (!record) return std::nullopt;
  // An opening the user added to a measured room is theirs, not the job's measure.
  return DoorPick{shape.id,       record->room,  static_cast<std::int64_t>(record->index),
                  record->offset, record->drawn, !record->drawn && !record->yours};
}

std::optional<std::pair<plan::pick::RoomRef, std::size_t>> DoorPick::find(
    const plan::Plan& plan) const {
  const std::optional<plan::pick::RoomRef> at = plan::pick::room_of(plan, room);
  if (!at) return std::nullopt;
  const plan::RoomShape& shape = plan.groups[at->first].rooms[at->second];
  for (std::size_t i = 0; i < shape.openings.size(); ++i) {
    const std::optional<plan::OpeningRef>& record = shape.openings[i].door;
    // The member needs this-> because the local record hides it. corner_offset and measured are
    // not compared, so a pick still matches after either changes.
    if (record && record->room == this->record &&
        static_cast<std::int64_t>(record->index) == index && record->drawn == drawn)
      return std::pair{*at, i};
  }
  return std::nullopt;
}

// Holds drag::Pan, the variant's first alternative, so reordering Kind changes this default.
Drag::Drag() = default;
Drag::Drag(Kind k) : kind(std::move(k)) {}
Drag::Drag(const Drag&) = default;
Drag::Drag(Drag&&) noexcept = default;
Drag& Drag::operator=(const Drag&) = default;
Drag& Drag::operator=(Drag&&) noexcept = default;
Drag::~Drag() = default;
// Drags of different kinds are unequal even when their fields match.
bool operator==(const Drag& a, const Drag& b) { return a.kind == b.kind; }

}  // namespace grimsell
