// Closets of a measured room: the connector (the strip of floor through the room's wall that
// joins a closet to its room, with the checks that the closet sits where the wall and its
// thickness put it) and the thicknesses of the walls a reference steps through.
#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <utility>
#include <vector>

#include "job/ref.hpp"
#include "solve/problem.hpp"
#include "solve/records.hpp"
#include "solve/resolve.hpp"
#include "units/length.hpp"

namespace solve {

struct Connector {
  ConnectorSize size;
  std::vector<Point> corners;  // four
  friend bool operator==(const Connector&, const Connector&) = default;
};

// The connector of closet `closet`, or its problems. `door` is the closet door's span along the
// wall (absent for a bifold closet); `orientation` the sign of the room outline's shoelace sum;
// `a` and `b` the ends of the room wall the closet opens through.
std::expected<Connector, std::vector<Problem>> connector(
    const Ctx& ctx, std::size_t closet, const std::vector<job::Corner>& corners,
    const std::vector<Point>& outline, std::optional<std::pair<units::Length, units::Length>> door,
    const std::vector<Point>& room, int orientation, Point a, Point b);

// Appends the thickness of every wall `ref` steps through: its written wall text when that
// reads (nothing when it doesn't), the wall setting when none is written; then the inner ones.
void walls_crossed(const job::Ref& ref, units::Length wall_setting,
                   std::vector<units::Length>& out);

}  // namespace solve
