// Rooms the user drew on the plan corner by corner, as opposed to rooms built from measured
// numbers: the outline and holes as length texts (x to the right, y upward, a leading minus
// allowed), the doors, the stairs when the room is a flight, the walls left open to other
// rooms, the windows, the noted details and the furniture. Texts stay as read; the lookups
// here read them as lengths and answer none for a text that doesn't read (the checks say why).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/details.hpp"
#include "job/furniture.hpp"
#include "job/heights.hpp"
#include "job/opening.hpp"
#include "job/thick.hpp"
#include "job/threshold.hpp"
#include "job/window.hpp"
#include "json/record.hpp"
#include "units/length.hpp"

namespace job {

struct Problem;

// How the carpet goes on the stairs; both cut the same. A flight without one is hollywood.
enum class StairStyle : std::uint8_t { waterfall, hollywood };
std::span<const std::string_view> json_enum(json::Tag<StairStyle>);

struct DrawnDoor {
  std::uint64_t wall = 0;             // wall i runs from corner i to corner i+1, the last back to 0
  std::string from_corner{};          // a length text: from the wall's start corner to the door
  std::string width{};                // a length text
  std::optional<std::string> to{};    // the floor code beyond
  std::optional<std::string> into{};  // a length text: how far the carpet runs into the doorway
  std::optional<DoorKind> kind{};     // absent: a door
  std::optional<Threshold> exterior{};
  std::optional<heights::Heights> heights{};

  // `into` in the stored form; none when absent or unreadable.
  std::optional<units::Length> into_len() const;

  friend bool operator==(const DrawnDoor&, const DrawnDoor&) = default;
};
const json::Fields<DrawnDoor>& json_fields(json::Tag<DrawnDoor>);

struct FlightLengths {
  units::Length tread{};
  units::Length riser{};
  friend bool operator==(const FlightLengths&, const FlightLengths&) = default;
};

// The stairs of a drawn room: the room is their footprint, its first wall their width and its
// second wall their run.
struct DrawnFlight {
  std::uint32_t steps = 0;
  std::string tread{};  // a length text
  std::string riser{};  // a length text
  StairStyle style = StairStyle::hollywood;
  std::optional<std::string> top_riser{};  // a length text
  std::optional<bool> add_riser{};  // absent: the top riser gets carpet when `top_riser` is set
  std::optional<Thick> tread_thickness{};

  // Tread and riser in the stored form; none when either doesn't read.
  std::optional<FlightLengths> lengths() const;
  // The top riser (despite the name, not `riser`); none when absent or unreadable.
  std::optional<units::Length> riser_height() const;

  friend bool operator==(const DrawnFlight&, const DrawnFlight&) = default;
};
const json::Fields<DrawnFlight>& json_fields(json::Tag<DrawnFlight>);

// A wall of a drawn room along which no wall stands: the floor runs on into `room`.
struct OpenWall {
  std::uint64_t wall = 0;
  std::string room{};
  friend bool operator==(const OpenWall&, const OpenWall&) = default;
};
const json::Fields<OpenWall>& json_fields(json::Tag<OpenWall>);

// A corner as stored: x then y, length texts with an optional leading minus.
using CornerText = std::array<std::string, 2>;

// A corner read as lengths, in the room's own frame (x to the right, y upward).
struct CornerAt {
  units::Length x{};
  units::Length y{};
  friend bool operator==(const CornerAt&, const CornerAt&) = default;
};

struct DoorLengths {
  std::uint64_t wall = 0;
  units::Length from_corner{};
  units::Length width{};
  friend bool operator==(const DoorLengths&, const DoorLengths&) = default;
};

struct DrawnRoom {
  std::string id{};  // the room's key
  std::string name{};
  std::string measured_by{};  // who measured it; empty when nobody is named
  std::vector<CornerText> corners{};
  std::optional<std::vector<std::vector<CornerText>>> holes{};
  std::optional<std::vector<DrawnDoor>> doors{};
  std::optional<DrawnFlight> flight{};  // present exactly when the room is a flight of stairs
  std::optional<std::vector<OpenWall>> open{};
  std::optional<std::vector<Window>> windows{};
  std::optional<details::RoomDetails> details{};
  std::optional<std::vector<furniture::Furniture>> furniture{};

  // The corners read as signed lengths, in order; none at the first text that doesn't read.
  std::optional<std::vector<CornerAt>> lengths() const;
  // The holes read the same way; an empty list when there are none; none when any text of any
  // hole doesn't read.
  std::optional<std::vector<std::vector<CornerAt>>> hole_lengths() const;
  // Door `door`'s wall, distance from its corner and width (both in the stored form, no minus
  // sign); none when there is no such door, its wall isn't one of the room's, or a text
  // doesn't read.
  std::optional<DoorLengths> door_lengths(std::uint64_t door) const;

  // The job checks' findings on this room alone (checks.hpp; include problem.hpp to use them):
  // its corners, holes and stairs, and its doors. The solver solves the room only when both
  // are empty.
  std::vector<Problem> problems() const;
  std::vector<Problem> door_problems() const;

  friend bool operator==(const DrawnRoom&, const DrawnRoom&) = default;
};
const json::Fields<DrawnRoom>& json_fields(json::Tag<DrawnRoom>);

}  // namespace job
