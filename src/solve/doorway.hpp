// Small doorway and wall helpers shared by the solver, the plan, the editor's commands and the
// screens, so that a width, a wall length or a carpet edge shown anywhere agrees with what the
// solver used: the rounded length between two points, the carpet-edge mark of a measured
// opening, an opening's width, the default carpet depth into a doorway and the floor codes the
// carpet stops flush at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "job/opening.hpp"
#include "job/section.hpp"
#include "solve/records.hpp"
#include "units/length.hpp"

namespace solve {

// The distance between (x1, y1) and (x2, y2) rounded to the nearest sixteenth, worked exactly in
// 128 bits; none when the squared distance is 2^126 or more or the length passes 2^63 - 1.
std::optional<units::Length> wall_length(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                         std::int64_t y2);
inline std::optional<units::Length> wall_length(Point a, Point b) {
  return wall_length(a.x, a.y, b.x, b.y);
}

// The wall length, or zero where it can't be worked out: a wall too long to measure then holds
// no door or window, since none fits in zero.
inline units::Length wall_length_or_zero(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                         std::int64_t y2) {
  return wall_length(x1, y1, x2, y2).value_or(units::Length{});
}
inline units::Length wall_length_or_zero(Point a, Point b) {
  return wall_length_or_zero(a.x, a.y, b.x, b.y);
}

// The mark that gives the carpet edge of opening `index`: its own edge when that names one mark,
// else the edge of the first other opening on the same wall (same pair, same order) that names
// one. A view into `room`.
std::optional<std::string_view> doorway_edge(const job::Room& room, std::size_t index);

// The opening's width: its typed width when it reads, else the width the solver assumed for
// opening `index` of the solved room, else 6'0 for a double opening and 3'0 for any other.
units::Length opening_width(const job::Opening& opening, const SolvedRoom& room, std::size_t index);

// The trimmed code when it is one of the floors the carpet stops flush at (vp, cer, h/w, clr,
// lino, any ASCII letter case); none otherwise. A view into `code`, so the code must outlive it.
std::optional<std::string_view> flush_to(std::optional<std::string_view> code);

// The built-in carpet depth into a doorway: 0 at a flush floor, else 4 inches. Fixed; it does
// not follow the settings.
units::Length default_doorway(std::optional<std::string_view> code);

}  // namespace solve
