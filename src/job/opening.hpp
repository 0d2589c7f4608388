// A door, doorway or opening in a wall of a measured room, as the measure sheet gives it: its
// wall (by the room's corner indexes), its width, its spot along the wall and its carpet edge
// (both references to the section's marks), the floor code beyond it, whether the user added
// it in the program, its kind, its exterior threshold and the floor heights noted at it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "job/heights.hpp"
#include "job/ref.hpp"
#include "job/threshold.hpp"
#include "json/record.hpp"

namespace job {

// A measured opening's or drawn door's kind: a door, or a doorwall (a sliding patio door,
// drawn as two panels and a doorway all the same). A plain door is usually stored with no kind.
enum class DoorKind : std::uint8_t { door, doorwall };
std::span<const std::string_view> json_enum(json::Tag<DoorKind>);

// A wall of a measured room by the indexes of its two corners: [i, i+1], or [n-1, 0] for the
// wall that closes a room of n corners. The readers take any pair; the checks judge it.
using WallPair = std::array<std::uint64_t, 2>;

struct Opening {
  WallPair wall{};
  std::optional<std::string> width{};  // a length text; absent: the default door width
  std::optional<bool> double_{};       // a double door (key "double"); a stored false is kept
  std::optional<Ref> at{};             // the measured spot along the wall
  std::optional<std::string> to{};     // the floor code beyond, as written on the sheet
  std::optional<Ref> edge{};           // the carpet edge: a transition mark
  bool yours = false;                  // added in the program, not measured
  std::optional<DoorKind> kind{};
  std::optional<Threshold> exterior{};  // present exactly for an exterior door
  std::optional<heights::Heights> heights{};

  friend bool operator==(const Opening&, const Opening&) = default;
};
const json::Fields<Opening>& json_fields(json::Tag<Opening>);

}  // namespace job
