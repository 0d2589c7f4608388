// Placement wishes: what the label placer is asked to place for a running number, the "0" of a
// zero corner and a wall length (`want`, `length_want`), which of the two walls at a room corner
// a corner number follows (`corner_wall`), and the order in which a list of wishes is placed
// (`rank`), so that the numbers hardest to move take the best spots first.
//
// Pins and wall normals point into their rooms. All integer, sixteenths of an inch, products in
// 128 bits, sums and differences saturating; nothing fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "job/section.hpp"
#include "plan/marks/place_labels.hpp"
#include "plan/view.hpp"

namespace plan {
struct RoomShape;
struct RunMark;
struct Wall;
}  // namespace plan

namespace plan::marks {

// The text look of every wish: the dimension style; a running number or "0" sets its digits in
// cells of one width, and a filled-in number (kind byte 4) in the alternate face.
draw::TextLook look_of(bool number, std::uint8_t kind);

// The wish of a running number of the group whose rooms are `rooms`, or of a group's "0" (`what`
// a zero): pinned to an opening it stands where the mark's line crosses the opening; on a wall
// along the line or crossed by it, it slides along that wall (the other way when the wall is a
// hole's side); at a room corner it slides along the corner wall most nearly along the line; on
// the group's box it is pushed off the floor.
Want want(std::span<const RoomShape> rooms, const RunMark& mark, What what, std::string text,
          std::uint8_t kind);

// One wall at a corner: its ends and its normal.
struct Side {
  View a{};
  View b{};
  std::pair<std::int64_t, std::int64_t> normal{};
  friend bool operator==(const Side&, const Side&) = default;
};

// Of the wall before a room corner and the wall after it, the one a number measured along `axis`
// follows: the one whose Manhattan length runs least across its line, in thousandths (a tie
// keeps the wall before). A wall of no length is never taken; none when both have none.
std::optional<Side> corner_wall(job::Axis axis, const Side& before, const Side& after);

// The wish of the length of `wall` of room `at` (group, room), `gap` away from the wall, sliding
// along it; turned toward the room's hole when the wall is a hole's side.
Want length_want(std::pair<std::size_t, std::size_t> at, const RoomShape& room, const Wall& wall,
                 std::int64_t gap);

// The placing order of a wish: (class, length), smaller first; callers sort stably. Class 0 for
// a "0" and numbers on an opening or at a corner, 1 where the line crosses a wall, 2 on a wall
// along the line and wall lengths, 3 on the group's box; length the Manhattan length of its ends.
std::pair<std::uint8_t, std::int64_t> rank(const Want& want);

}  // namespace plan::marks
