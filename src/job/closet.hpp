// A closet that opens off a measured room: its own corners, measured like the room's, the room
// wall it opens through, and how it closes: bifold doors, or one door whose two side numbers
// (stubs) are both given or both left out (a 3'0 door). The checks judge the combinations.
#pragma once

#include <optional>
#include <vector>

#include "job/opening.hpp"
#include "job/ref.hpp"
#include "json/record.hpp"

namespace job {

// The door of a door closet. Empty is meaningful: a door closet whose stubs weren't measured.
struct Door {
  std::optional<Ref> from{};
  std::optional<Ref> to{};
  friend bool operator==(const Door&, const Door&) = default;
};
const json::Fields<Door>& json_fields(json::Tag<Door>);

struct Closet {
  std::vector<Corner> corners{};
  WallPair wall{};
  bool bifold = false;
  std::optional<Door> door{};
  friend bool operator==(const Closet&, const Closet&) = default;
};
const json::Fields<Closet>& json_fields(json::Tag<Closet>);

}  // namespace job
