// Lining a dragged move up with the rooms that stay put: the square walls of rooms as line
// pieces, the searches over them that the move step asks (a wall shared with a standing room, a
// standing wall facing a line, the walls on a line and the span they cover), and the standing
// room whose door lies on a door-to-door guide line.
//
// "Moving" rooms are those of the groups the caller lists; every other group of the plan stands.
// A listed index past the plan's groups is ignored. All coordinates are plan points (sixteenths
// of an inch, y down); sums saturate at the 64-bit limits, so crafted coordinates answer
// something defined.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "plan/view.hpp"

namespace plan::line_up {

using Offset = std::pair<std::int64_t, std::int64_t>;

// One wall that runs straight across or straight down, as a piece of its line.
struct Square {
  std::int64_t at = 0;    // the line: x for a vertical wall, y for a horizontal one
  std::int64_t from = 0;  // the extent along the line, from < to
  std::int64_t to = 0;
  std::int64_t side = 0;  // -1 or +1: the way the wall faces away from its room
  std::uint8_t axis = 0;  // 0 horizontal (line y = at), 1 vertical (line x = at)
  friend bool operator==(const Square&, const Square&) = default;
};

inline constexpr std::uint8_t horizontal = 0;
inline constexpr std::uint8_t vertical = 1;

// The room's square walls moved by `offset`, in wall order. A slanted wall, one of no length
// and one whose normal has no part across it give none.
std::vector<Square> squares(const std::vector<Wall>& walls, Offset offset);
std::vector<Square> squares(const RoomShape& room, Offset offset);

// The squares of every room of every moving group (in the order the groups are listed), moved.
std::vector<Square> moving_squares(const Plan& plan, const std::vector<std::size_t>& moving,
                                   Offset offset);

// Whether a standing room has a square on line `at` that faces `q` from the other side and
// shares some length of it (touching end to end doesn't count).
bool shared(const Plan& plan, const std::vector<std::size_t>& moving, const Square& q,
            std::int64_t at);

// The first standing square of `axis` on line `at` that faces the other way from `side`,
// whatever its extent.
std::optional<Square> facing(const Plan& plan, const std::vector<std::size_t>& moving,
                             std::uint8_t axis, std::int64_t at, std::int64_t side);

// The squares of `list` of `axis` on line `at`, in order; while both switches are off, also
// those |gap| away from it on either side.
std::vector<Square> on_line(const std::vector<Square>& list, std::uint8_t axis, std::int64_t at,
                            std::int64_t gap, bool only_on_a, bool only_on_b);

// The span (from, to) widened by the squares of `axis` on line `at` of room (group, room),
// taken where it stands; unchanged with no room or one the plan doesn't have.
std::pair<std::int64_t, std::int64_t> span_on_line(
    const Plan& plan, std::optional<std::pair<std::size_t, std::size_t>> room, std::uint8_t axis,
    std::int64_t at, std::pair<std::int64_t, std::int64_t> span);

// The first standing room (group, room) with an opening whose middle lies on the segment p-q,
// ends included; none when no room has one. Exact for every 64-bit coordinate.
std::optional<std::pair<std::size_t, std::size_t>> door_room(const Plan& plan,
                                                             const std::vector<std::size_t>& moving,
                                                             View p, View q);

}  // namespace plan::line_up
