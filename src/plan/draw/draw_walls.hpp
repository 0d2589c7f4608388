// The walls of the plan drawn as bands: one band outside every room outline and closet, one
// inside every hole, cut where openings and windows sit, left out where two rooms touch or a
// doorway's floor lies against the wall, and on printed sheets merged into one band where two
// rooms face each other across a wall. The canvas and the printed sheets rebuild the walls every
// time they draw, so nothing here is kept between calls, but for `WallsDrawn`, which a caller
// drawing one plan at many scales keeps for the walls it drew (and the floors' cells the room
// names above their rooms are tested on).
//
// Two fixed-point scales meet here and must not be mixed: the wall normals below are 65536 = 1,
// while `plan::unit` directions are 1024 = 1. Square roots round down, so a short slanted edge
// gets a normal longer than one unit ((1, 1) gives (65536, -65536)); the drawing relies on that
// exact rule, so it is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "plan/draw/draw_items.hpp"
#include "plan/view.hpp"

namespace plan {
struct Plan;
}

namespace plan::draw {

// The band thickness the door bars and opening symbols are sized with: `thickness`, or with
// `thin` at most 3 page units (ceil(3 den / num), num and den read as at least 1).
std::int64_t wall_band(std::int64_t thickness, std::int64_t num, std::int64_t den, bool thin);

// One normal per edge of the ring (edge i from point i to point i + 1, the last back to the
// first), 65536 = 1, pointing out of the ring whichever way it winds: (d.y, -d.x) or (-d.y, d.x)
// by the sign of the shoelace sum, over the edge's length rounded down. A zero-length edge gives
// (0, 0); no points give no normals.
std::vector<View> outward(std::span<const View> ring);

// A ring whose edges carry walls, as `walls` builds it for one call.
struct WallPoly {
  std::vector<View> ring{};  // no two neighbours equal, last not equal to first
  // (edge, span start, span end) of each opening or window cutting the wall.
  std::vector<std::pair<std::size_t, std::pair<View, View>>> gaps{};
  bool drawn = false;   // its own edges get walls; otherwise it only cuts other walls
  bool inward = false;  // a hole: the band lies inside the ring
  friend bool operator==(const WallPoly&, const WallPoly&) = default;
};

// The wall rings of the plan in drawing order: per room of every group, its outline (with its
// gaps), its closets, its holes and its doorway floors; then the rooms outside the groups, whose
// outlines and closets only cut the walls of others.
std::vector<WallPoly> wall_polys(const Plan& plan);

// Appends the wall items of the whole plan at the scale num/den: `thin` draws filled thin bands
// (printed sheets), `thin_band` sets their width in hundredths of a page unit (3 units unset).
void walls(const Plan& plan, std::int64_t num, std::int64_t den, bool thin,
           std::optional<std::int64_t> thin_band, std::vector<Item>& items);

// All that `walls` takes from the scale: at two scales with the same look one plan's walls are
// the same items.
struct WallLook {
  bool thin = false;
  std::int64_t band = 0;
  bool shown = false;           // the band is drawn, not the inner line alone
  bool hatching = false;        // thick bands are hatched
  std::int64_t hatch_step = 0;  // 0 without hatching
  friend bool operator==(const WallLook&, const WallLook&) = default;
};
WallLook wall_look(const Plan& plan, std::int64_t num, std::int64_t den, bool thin,
                   std::optional<std::int64_t> thin_band);

class FloorsKept;

// The walls of the plans drawn so far, by plan and look: a plan drawn again in a look it was
// drawn in gets a copy of the items drawn then. Also what the room names set above their rooms
// tested the floors on and the grid they filed the plan's lines in, for the next drawing at
// another zoom (`FloorsKept`). Plain state of one caller's thread.
class WallsDrawn {
public:
  WallsDrawn();
  WallsDrawn(const WallsDrawn&) = delete;
  WallsDrawn& operator=(const WallsDrawn&) = delete;
  ~WallsDrawn();
  // Appends what `walls` appends.
  void add(const Plan& plan, std::int64_t num, std::int64_t den, bool thin,
           std::optional<std::int64_t> thin_band, std::vector<Item>& items);
  FloorsKept& floors() { return *floors_; }

private:
  struct Drawn;
  std::vector<Drawn> drawn_;
  std::unique_ptr<FloorsKept> floors_;
};

}  // namespace plan::draw
