// Where the measured half of a job sits on the plan: which start point anchors the plan (the
// frame), saved positions and turns of other start points, saved spots and turns of single
// measured rooms and measured flights, and each measured door's distance from the start corner
// of its wall. Entries are kept exactly as written; the lookups here resolve them, leaving out
// every entry that names nothing, doesn't read or repeats an earlier one. Resolving is done
// once, by the placement check (checks.hpp), which also says why an entry is left out; the
// job's `placed_*` lookups hand on its lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/overrides.hpp"
#include "job/section.hpp"
#include "json/record.hpp"
#include "units/length.hpp"

namespace job {

struct PlacedOrigin {
  std::string section{};
  std::string origin{};
  std::string x{};  // position texts: a length with an optional leading minus
  std::string y{};
  std::uint16_t turn = 0;  // degrees; only quarter turns are used
  friend bool operator==(const PlacedOrigin&, const PlacedOrigin&) = default;
};
const json::Fields<PlacedOrigin>& json_fields(json::Tag<PlacedOrigin>);

struct PlacedDoor {
  std::string room{};         // a measured room's key
  std::uint64_t opening = 0;  // its index in the room's openings
  std::string from_corner{};  // a length text in the stored form, no minus sign
  friend bool operator==(const PlacedDoor&, const PlacedDoor&) = default;
};
const json::Fields<PlacedDoor>& json_fields(json::Tag<PlacedDoor>);

struct PlacedRoom {
  std::string room{};  // a measured room's key, or a measured flight's id
  std::string x{};
  std::string y{};
  std::uint16_t turn = 0;  // degrees; written only when not 0
  friend bool operator==(const PlacedRoom&, const PlacedRoom&) = default;
};
const json::Fields<PlacedRoom>& json_fields(json::Tag<PlacedRoom>);

struct Placement {
  std::optional<OriginId> frame{};
  std::vector<PlacedOrigin> origins{};
  std::vector<PlacedDoor> doors{};
  std::vector<PlacedRoom> rooms{};
  friend bool operator==(const Placement&, const Placement&) = default;
};
const json::Fields<Placement>& json_fields(json::Tag<Placement>);

// Resolved entries, owned copies, as the placement check makes them.
struct OriginAt {
  std::string section{};
  std::string origin{};
  units::Length x{};
  units::Length y{};
  std::uint8_t quarters = 0;  // 0 to 3 quarter turns
  friend bool operator==(const OriginAt&, const OriginAt&) = default;
};

struct RoomAt {
  std::string room{};
  units::Length x{};
  units::Length y{};
  std::uint8_t quarters = 0;
  friend bool operator==(const RoomAt&, const RoomAt&) = default;
};

struct DoorAt {
  std::string room{};         // as stored in the entry
  std::uint64_t section = 0;  // where the room was found
  std::uint64_t room_index = 0;
  std::uint64_t opening = 0;
  units::Length from_corner{};
  friend bool operator==(const DoorAt&, const DoorAt&) = default;
};

// The plan's anchor start point, as views into the job.
struct FrameIds {
  std::string_view section{};
  std::string_view origin{};
  friend bool operator==(const FrameIds&, const FrameIds&) = default;
};

// The stored frame when some section with its section id has a start point with its origin id;
// otherwise the first start point of the first section; none when there are no sections or the
// first section has no start points (later sections are not consulted).
std::optional<FrameIds> frame(const std::vector<Section>& sections,
                              const std::optional<Placement>& placement);

}  // namespace job
