// Leftover walls: a band inside a room between two of its own facing walls, no thicker than the
// job's wall setting, with the room's floor on both sides and no floor in it. Merging drawn rooms
// leaves them beside the new doorway (what stood of the old wall), and a hole no thicker than a
// wall is one. They are found afresh on the plan at every call, never stored; the canvas shows
// and picks them, the job window words them, and the editor's `delete_leftover` takes one out.
//
// A wall is identified by its room's id with its `min` and `max`; `group`, `room_index` and
// `number` are positions that hold only until the plan is rebuilt (`leftover_now` refreshes
// them). Bad room references and a wall setting of 0 give nothing, never an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "plan/refused.hpp"
#include "plan/view.hpp"
#include "units/area.hpp"
#include "units/length.hpp"

namespace plan {
struct Plan;
struct RoomShape;
}  // namespace plan

namespace plan::leftover {

struct Leftover {
  std::string room{};          // the room's id
  std::size_t group = 0;       // the room's group in the plan
  std::size_t room_index = 0;  // the room in its group
  std::size_t number = 0;      // among the room's leftover walls, in `leftovers_of` order
  View min{};                  // the band's corner with the smaller x and y
  View max{};                  // and with the larger x and y
  bool vertical = false;       // its faces run up and down: thickness along x, length along y

  // Along the wall and across it, in sixteenths (differences saturate).
  std::int64_t length() const;
  std::int64_t thickness() const;
  // The band as a shape without holes, corners (min.x, min.y), (max.x, min.y), (max.x, max.y),
  // (min.x, max.y).
  geom::Shape strip() const;
  // Length times thickness, the product saturating.
  units::area::Area area() const;

  friend bool operator==(const Leftover&, const Leftover&) = default;
};

// The leftover walls of room (group, room index): bands between vertical faces first, then by
// their coordinates across and along; collinear stretches of one face joined. None for a bad
// reference, a wall setting of 0 or less, stairs, or a room of a measured group not yet placed.
std::vector<Leftover> leftovers_of(const Plan& plan, std::pair<std::size_t, std::size_t> room);

// Every room's leftover walls: groups in order, rooms in order.
std::vector<Leftover> leftovers(const Plan& plan);

// The first leftover wall holding `point`: across the wall the band is widened on each side by
// half of what `reach` exceeds its thickness by (so a thin wall can be grabbed about `reach`
// wide); along it, its own stretch, ends included.
std::optional<Leftover> leftover_at(const Plan& plan, View point, std::int64_t reach);

// The wall `held` as the current plan has it: the first room with its id, the first of that
// room's walls with the same corners; none when it is gone.
std::optional<Leftover> leftover_now(const Plan& plan, const Leftover& held);

// The first leftover wall of the room with a face along outline wall `wall` (from corner `wall` to
// the next): same orientation, a face on the wall's line, overlapping its stretch. None for a
// slanted wall or a bad reference.
std::optional<Leftover> leftover_of_wall(const Plan& plan, std::pair<std::size_t, std::size_t> room,
                                         std::size_t wall);

// Why the room's leftover walls stay, in this order: locked, a merged room that keeps its parts,
// a measured room; none when they can be taken out.
std::optional<Refused> stay_reason(const RoomShape& room);

// The Properties sentence of a leftover wall of room `name`.
std::string leftover_says(std::string_view name, std::optional<Refused> reason);
// "{length} long, {thickness} thick".
std::string leftover_size_words(const Leftover& wall);
// The hover tip of a wall that stays.
std::string leftover_stays_hover(std::optional<Refused> reason, std::string_view name);
// Why a wall stays.
std::string leftover_stays_words(std::optional<Refused> reason, std::string_view name);
// The sentence after a wall was taken out.
std::string leftover_removed_words(units::area::Area area, std::string_view name);

// (id, name, Less doors length, its text) of every room of the plan but those with id `id`, in
// plan order: taken before and after a change to tell whose Less doors moved.
std::vector<std::tuple<std::string, std::string, std::int64_t, std::string>> less_doors(
    const Plan& plan, std::string_view id);

}  // namespace plan::leftover
