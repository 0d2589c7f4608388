// Small pieces the commands that replace rooms with new drawn rooms (cut out, split) share: a
// floor shape read as a room outline, which rooms may not be replaced yet, and how many doors a
// replacement lost.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geom/shape.hpp"
#include "plan/plan.hpp"

namespace plan::replace {

// The shape's rings as plan points, the outline turning clockwise on the plan from its first
// corner, as drawn rooms are stored.
RoomShape shaped(const geom::Shape& shape);

// A measured room of a group that isn't placed on the plan yet.
bool unplaced(const Group& group, const RoomShape& room);

// Doors lost: the openings without a span plus the spans no new outline took, each difference
// 0 when negative, the sum saturating.
std::size_t dropped(std::size_t openings, std::size_t gaps, std::size_t kept);

// The open walls of `rooms` on the sides of the new `outline` that run end to end where the old
// walls did, renumbered to those sides, each once, by wall index. Walls open onto a room of `inner`
// (rooms becoming one with them) are left out.
std::vector<job::OpenWall> open_walls_on(std::span<const RoomShape* const> rooms,
                                         std::span<const View> outline,
                                         std::span<const RoomShape* const> inner);

// A list a record keeps absent when it holds nothing.
template <class T>
std::optional<std::vector<T>> unless_empty(std::vector<T> list) {
  if (list.empty()) return std::nullopt;
  return list;
}

}  // namespace plan::replace
