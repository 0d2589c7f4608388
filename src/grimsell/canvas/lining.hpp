// Lining a point up with what is already on the plan: the corners of the plan's rooms and the
// square outer faces of their walls. A new wall's end and a tape's point move onto the nearest
// of these within the reach, one axis at a time, and say what they lined up with. Points are in
// the drawing frame (sixteenths, y up from the plan's origin). No toolkit here.
#pragma once

#include "geom/shape.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plan {
struct Plan;
}
namespace plan::walls_ {
struct Other;
}

namespace grimsell {

// What a point can line up with: a point (along the line across and the line down through it),
// or a wall face from `a` to `b`, which lines up only along itself and only when it is square.
struct Line {
  geom::Point a{};
  std::optional<geom::Point> b{};  // set for a face
  friend bool operator==(const Line&, const Line&) = default;
};

// A target: its words, its line and its kind (0 a corner of the drawing itself, 1 another room's
// wall face, 2 another room's corner).
struct Target {
  std::string label;
  Line line;
  std::uint8_t kind = 0;
  friend bool operator==(const Target&, const Target&) = default;
};

// What a point lined up with: the target's words and its point (for a face, its nearer end).
struct Lined {
  std::string label;
  geom::Point at{};
  friend bool operator==(const Lined&, const Lined&) = default;
};

// Every corner of every room that isn't a stair flight, in plan order, as "Kitchen's corner 3"
// and its frame point.
std::vector<std::pair<std::string, geom::Point>> plan_corners(const plan::Plan& plan);

// A plan corner as a target (kind 2), "with Kitchen's corner 3".
Target corner_target(const std::pair<std::string, geom::Point>& corner);

// The other rooms' square faces (kind 1), then the plan's corners (kind 2). A drawing puts its
// own corners before these.
std::vector<Target> line_targets(const std::vector<plan::walls_::Other>& others,
                                 const std::vector<std::pair<std::string, geom::Point>>& corners);

// Moves `p` onto the best target within |reach| across (its x), then down (its y), on the axes
// allowed, and lists what it lined up with: the nearest line first, then the one nearer along
// it, then the smaller kind, then the earlier target.
std::vector<Lined> lined_up(const std::vector<Target>& targets, std::int64_t reach, geom::Point& p,
                            bool across, bool down);

}  // namespace grimsell
