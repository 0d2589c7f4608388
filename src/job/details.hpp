// What was noted about one room besides its shape (`job::details::RoomDetails`): vents,
// appliances, fixtures, subfloor and its problems, wall base, built-ins, joists and planks. A
// drawn room holds one itself; every other room's notes stand in the job's list of
// `job::details::PlacedDetails`, tied to the room by its id. Also the totals and words the
// panels, quote and papers show for a room's notes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/appliances.hpp"
#include "job/counts.hpp"
#include "job/joists.hpp"
#include "job/subfloor.hpp"
#include "job/thick.hpp"
#include "job/vents.hpp"
#include "json/record.hpp"

namespace job::details {

struct RoomDetails {
  std::vector<Vent> vents;
  std::optional<Appliances> appliances;
  std::optional<Fixtures> fixtures;
  std::optional<subfloor::Subfloor> subfloor;
  std::vector<subfloor::SubfloorProblem> subfloor_problems;
  std::optional<subfloor::WallBase> wall_base;
  std::vector<subfloor::BuiltIn> built_ins;
  std::optional<joists::Joists> joists;
  std::optional<joists::Planks> planks;

  // Ready for storing: other names and free texts trimmed, appliances and fixtures that hold
  // nothing dropped; none when nothing at all is left (joists and planks count).
  std::optional<RoomDetails> tidied() &&;
  // Nothing listed: the joists and planks directions are not looked at.
  bool listed_empty() const;
  // Nothing noted at all, joists and planks included.
  bool is_empty() const;

  // Totals: uncapped sums of counts (a room may have more than 99 vents).
  std::uint32_t vent_total() const;
  std::uint32_t appliance_total() const;
  std::uint32_t fixture_total() const;
  std::uint32_t built_in_total() const;
  // "Not known" when no subfloor is noted.
  std::string subfloor_words() const;
  // "1 vent at 4x10", "3 vents: 2 at 4x12, 1 at 4x10"; none without vents.
  std::optional<std::string> vents_words() const;

  friend bool operator==(const RoomDetails&, const RoomDetails&) = default;
};

// A room's notes in the job's own list, for rooms that are not drawn rooms.
struct PlacedDetails {
  std::string room;  // the room's id, matched byte for byte
  std::optional<Thick> tread_thickness;
  std::vector<Vent> vents;
  std::optional<Appliances> appliances;
  std::optional<Fixtures> fixtures;
  std::optional<subfloor::Subfloor> subfloor;
  std::vector<subfloor::SubfloorProblem> subfloor_problems;
  std::optional<subfloor::WallBase> wall_base;
  std::vector<subfloor::BuiltIn> built_ins;
  std::optional<joists::Joists> joists;
  std::optional<joists::Planks> planks;

  // `new` in the record's own terms: no tread thickness, empty notes.
  static PlacedDetails for_room(std::string room);
  // A copy of the nine notes.
  RoomDetails details() const;
  // Replaces the nine notes (all emptied for none); room and tread thickness stay.
  void set_details(std::optional<RoomDetails> details);
  // No tread thickness and no notes.
  bool is_empty() const;

  friend bool operator==(const PlacedDetails&, const PlacedDetails&) = default;
};

// `Job::placed_details`: the first record of the list whose room equals `room` byte for byte.
// The pointer is valid while the list is unchanged.
const PlacedDetails* placed_details(const std::optional<std::vector<PlacedDetails>>& list,
                                    std::string_view room);

// `Job::edit_placed_details`: finds the first record for `room` or appends a new one (creating
// the list), applies `change`, removes the record when it is then empty and makes the list
// absent when it is left empty.
void edit_placed_details(std::optional<std::vector<PlacedDetails>>& list, std::string_view room,
                         const std::function<void(PlacedDetails&)>& change);

const json::Fields<RoomDetails>& json_fields(json::Tag<RoomDetails>);
const json::Fields<PlacedDetails>& json_fields(json::Tag<PlacedDetails>);

}  // namespace job::details
