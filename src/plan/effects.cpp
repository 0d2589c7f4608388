/*
 * Turns the effects of a trial merge into the one sentence that refuses it. `refusal` sorts the
 * effects by rank and lets the first decide between a job-wide message and one about a room. For a
 * room, `room` supplies both the name shown and the key that gathers its other effects, while
 * `what` words each one.
 */
#include "plan/effects.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "plan/fill.hpp"

namespace plan::effects {

// The job-wide kinds fall through to the empty string. A new kind that carries a room name needs
// its own line here, or a refusal would name no room.
std::string Effect::room() const {
  if (const auto* e = std::get_if<ItsDoor>(&kind)) return e->room_name;
  if (const auto* e = std::get_if<PickedDoor>(&kind)) return e->room_name;
  if (const auto* e = std::get_if<LessDoors>(&kind)) return e->room_name;
  if (const auto* e = std::get_if<OtherSide>(&kind)) return e->room_name;
  if (const auto* e = std::get_if<Against>(&kind)) return e->room_name;
  if (const auto* e = std::get_if<SharedFloor>(&kind)) return e->room_name;
  if (const auto* e = std::get_if<RoomChange>(&kind)) return e->room_name;
  return {};
}

// The last return serves `MergedMissing`, so a kind without a branch of its own would be worded as
// a missing merged room.
std::string Effect::what() const {
  if (const auto* e = std::get_if<ItsDoor>(&kind)) {
    return e->to_merged
               ? fmt::format(
                     "its {} door would become a door to the merged room, which it isn't now",
                     e->door_width)
               : fmt::format("its {} door would stop being a door to the rooms you picked",
                             e->door_width);
  }
  if (const auto* e = std::get_if<PickedDoor>(&kind)) {
    return e->becomes
               ? "a door of the rooms you picked would become a door to it, which it isn't now"
               : "a door from the rooms you picked would stop being a door to it";
  }
  if (const auto* e = std::get_if<LessDoors>(&kind)) {
    return fmt::format("its Less doors would go from {} to {}", e->old_text, e->new_text);
  }
  if (const auto* e = std::get_if<OtherSide>(&kind)) {
    return fmt::format("what is on the other side of its {} door would change", e->door_width);
  }
  if (const auto* e = std::get_if<Against>(&kind)) {
    return e->no_wall ? "the merged room would end against it, with no wall between them"
                      : "a room you picked is drawn against it, and would be pulled away from it";
  }
  if (std::holds_alternative<SharedFloor>(kind)) {
    return "the floor it shares with the rooms you picked would change";
  }
  if (const auto* e = std::get_if<RoomChange>(&kind)) return e->subject + " would change";
  if (const auto* e = std::get_if<FileChange>(&kind)) return e->subject + " would change";
  if (std::holds_alternative<FloorSum>(kind)) return "the merged room's floor would not add up";
  return "the merged room would not be on the plan";
}

std::optional<std::string> refusal(const std::vector<Effect>& effects,
                                   const std::function<bool(std::string_view)>& only_stairs) {
  if (effects.empty()) return std::nullopt;
  std::vector<Effect> ranked = effects;
  // The stable sort keeps effects of equal rank in the order found, so of two rooms with the same
  // kind of change the one found first is named.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Effect& a, const Effect& b) { return a.rank() < b.rank(); });
  const Effect& first = ranked.front();
  // These are the last three kinds, so one of them can lead only when no effect is about a room;
  // next to a room's effect they go unmentioned.
  if (std::holds_alternative<FileChange>(first.kind) ||
      std::holds_alternative<FloorSum>(first.kind) ||
      std::holds_alternative<MergedMissing>(first.kind)) {
    return words::fill(
        "Not merged: {}, so nothing was changed. Merge fewer rooms at once, or tell us: this is "
        "ours to fix.",
        {first.what()});
  }
  const std::string room = first.room();
  std::string listed;
  bool door = false;
  std::size_t named = 0;
  for (const Effect& e : ranked) {
    if (named == 2) break;
    // Ranks 0 to 6 carry a room. Other rooms' effects are skipped rather than ending the loop,
    // because the sort is by kind: with room A at rank 0, B at 2 and A at 5, both of A's are
    // listed.
    if (e.rank() >= Effect{FileChange{}}.rank() || e.room() != room) continue;
    if (named == 1) listed += ", and ";
    listed += e.what();
    // Only the effects listed count, so a third one about a door doesn't bring the door into the
    // advice.
    door = door || e.about_a_door();
    ++named;
  }
  const std::string_view or_door = door ? " or the door" : "";
  // An empty `only_stairs` function is allowed and gives the advice to add the room.
  const std::string advice =
      only_stairs && only_stairs(room)
          ? words::fill("Move it{} first, then merge.", {or_door})
          : words::fill("Add {} to the merge, or move it{} first, then merge.", {room, or_door});
  return words::fill("Not merged: this would change {}, which isn't in the merge: {}. {}",
                     {room, listed, advice});
}

}  // namespace plan::effects
