// Where the By-wall tool's next click would put the start or the next wall, and what that spot is
// against: another room's wall, inside another room, running into one, closing on the start, or
// lined up with a corner. Worked out from the drawing, the pointer, the typed entry, the snap step
// and the other rooms; it changes nothing. Points are in the drawing frame (sixteenths, y up from
// the plan's origin); a run's dy counts downward. No toolkit here.
#pragma once

#include "geom/shape.hpp"
#include "grimsell/canvas/lining.hpp"
#include "grimsell/shared/plan_state.hpp"
#include "plan/edit/by_wall.hpp"
#include "plan/other_walls.hpp"
#include "units/length.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grimsell::walls {

// A start aim (no `run`) or a wall aim: the spot, the run to it from the last corner, what it
// lined up with, the other room's wall it lies on, the words for a start inside a room or a wall
// running into one, whether it closes on the start and whether the run was typed.
struct Aim {
  geom::Point point{};
  std::optional<plan::walls_::Run> run;
  std::vector<Lined> lined;
  std::optional<plan::walls_::OnWall> on_wall;
  std::optional<std::string> words;
  bool closes = false;
  bool typed = false;
  bool wall() const { return run.has_value(); }
  // The words beside the pointer: a wall's length (and its legs when angled) with what its end
  // meets; a start's room it lies in, the wall it lies on, or "Start here".
  std::string label() const;
  friend bool operator==(const Aim&, const Aim&) = default;
};

// The typed length: none for blank text, else the length (a bare number in feet) or why not.
std::optional<std::expected<units::Length, std::string>> typed_len(std::string_view text);

// The run of an angled wall typed across and down; a part without a picked way takes the
// pointer's, and a part with neither asks for one.
std::expected<plan::walls_::Run, std::string> pair_run(const shared::Pair& pair,
                                                       std::optional<plan::walls_::Run> pointer);

// A pointer run made square (Shift keeps the larger part, dx on a tie), each part rounded to the
// snap step, and a part within the reach dropped when the other is larger.
plan::walls_::Run square_run(std::int64_t dx, std::int64_t dy, bool square, std::int64_t step,
                             std::int64_t reach);

// A coordinate's magnitude to the nearest multiple of the step, halves up, its sign kept.
std::int64_t to_step(std::int64_t v, std::int64_t step);

// What the aim is worked out from: the drawing, the other rooms for its wall thickness, the
// plan's corners, the pointer (a frame point and Shift), the reach and the snap step.
struct AimFrom {
  const shared::WallDraw& draw;
  const std::vector<plan::walls_::Other>& others;
  const std::vector<std::pair<std::string, geom::Point>>& corners;
  std::optional<std::pair<geom::Point, bool>> pointer;
  std::int64_t reach = 1;
  std::int64_t step = 16;
  // `line_targets` of the other rooms and the corners, when already worked out.
  const std::vector<Target>* targets = nullptr;
};
std::optional<Aim> aim_of(const AimFrom& from);

}  // namespace grimsell::walls
