// Stand-ins for the drawing's commands the By-wall card calls that the drawing's own work builds:
// closing the outline, fixing a wall, switching to an angled wall and the snap step. They do what
// the card relies on, so the card's buttons can be tried on the real walls model meanwhile.
#include "grimsell/window/viewer.hpp"

#include "grimsell/ui/memory.hpp"
#include "plan/edit/by_wall.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace grimsell {

namespace {

// Carries the card's close, fix, angled and snap commands out on the drawing state in `walls`,
// with refusals and hints left in `said`. An outline that closes is handed to `walls_write`.
// Closing over a gap both ways takes two calls: the first only sets `closing`, and the next then
// adds the one more wall back to the start.
constexpr const char* walls_stand_too_few = "Draw two walls or more first: then C closes the room.";

std::string walls_stand_sheet(std::int64_t v) {
  // The least 64-bit value has no positive counterpart, so negating it would overflow; it becomes
  // the greatest value instead, while -1440 simply becomes 1440.
  const std::int64_t m = v == std::numeric_limits<std::int64_t>::min()
                             ? std::numeric_limits<std::int64_t>::max()
                             : (v < 0 ? -v : v);
  return units::Length{m}.fmt_sheet();
}

}  // namespace

void Viewer::walls_close() {
  if (!walls) return;
  if (!walls->walls) {
    walls->said = walls_stand_too_few;
    return;
  }
  if (walls->closing) {
    if (auto refused = walls->walls->close_with_one_more()) {
      walls->said = std::move(*refused);
      return;
    }
    walls_write(plan::walls_::Walls(*walls->walls));
    return;
  }
  walls->asked.reset();
  const plan::walls_::ClosingRun closing = walls->walls->closing();
  switch (closing.kind) {
  case plan::walls_::ClosingRun::Kind::TooFew: walls->said = walls_stand_too_few; return;
  case plan::walls_::ClosingRun::Kind::Square:
    if (auto refused = walls->walls->close()) {
      walls->said = std::move(*refused);
      return;
    }
    walls_write(plan::walls_::Walls(*walls->walls));
    return;
  case plan::walls_::ClosingRun::Kind::Off:
    walls->closing = true;
    walls->said.clear();
    walls->fixing.reset();
    return;
  }
}

void Viewer::walls_fix(bool has_index, std::size_t index) {
  if (!walls || !walls->walls) return;
  walls->asked.reset();
  const std::vector<plan::walls_::Run> runs = walls->walls->runs();
  if (runs.empty()) {
    walls->said = "No wall to fix yet.";
    return;
  }
  // Without an index the last wall is taken, and an index past the end is held to it: with two
  // walls, 9 becomes 1.
  const std::size_t at = has_index ? std::min(index, runs.size() - 1) : runs.size() - 1;
  walls->fixing = at;
  walls->typed.clear();
  walls->way.reset();
  walls->said.clear();
  const plan::walls_::Run run = runs[at];
  // True when just one of the two is zero: (1920, 0) is typed again as a plain length, (1920, 960)
  // as a pair, 10'0 right and 5'0 down.
  if ((run.dx.v == 0) != (run.dy.v == 0)) {
    walls->pair.reset();
    return;
  }
  walls::Pair pair;
  pair.across = walls_stand_sheet(run.dx.v);
  pair.down = walls_stand_sheet(run.dy.v);
  if (run.dx.v != 0) pair.across_way = run.dx.v > 0 ? walls::Way::Right : walls::Way::Left;
  if (run.dy.v != 0) pair.down_way = run.dy.v > 0 ? walls::Way::Down : walls::Way::Up;
  walls->pair = std::move(pair);
}

void Viewer::walls_angled() {
  if (!walls) return;
  walls->asked.reset();
  if (walls->corner) return;
  if (walls->pair && !walls->fixing) {
    walls->pair.reset();
    return;
  }
  walls::Pair pair;
  pair.across = std::move(walls->typed);
  // A moved-from string may still hold text, so it is emptied by hand.
  walls->typed.clear();
  walls->pair = std::move(pair);
  walls->said.clear();
}

void Viewer::set_wall_snap(std::int64_t step) {
  ui::memory().set(remembered::snap, step);
  snap = step;
}

}  // namespace grimsell
