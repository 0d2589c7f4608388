/*
 * Finds the point the measuring tape aims at, holds its two ends and words the distance between
 * them. tape_aim tries a corner in reach, then, for a first end only, a wall, and otherwise
 * settles on whole inches and lists the targets lined up with them. click and dragged store its
 * results as start and end. The room and target lists are kept under a key from the caller, which
 * must change whenever the plan does, or the old lists are handed out again.
 */
#include "grimsell/canvas/tape.hpp"

#include "geom/exact.hpp"
#include "grimsell/canvas/lining.hpp"
#include "plan/other_walls.hpp"
#include "plan/plan.hpp"
#include "plan/snap_points.hpp"
#include "solve/doorway.hpp"
#include "units/length.hpp"

#include <limits>

#include <fmt/core.h>

namespace grimsell {

namespace {

using geom::exact::sat_abs;
using geom::exact::sat_add;
using geom::exact::sat_sub;

std::int64_t tape_inch(std::int64_t v) { return units::Length{v}.round_inch().v; }

}  // namespace

TapeAim tape_aim(const plan::Plan& plan, const std::vector<plan::walls_::Other>& others,
                 std::int64_t reach, std::optional<geom::Point> start, plan::View at, bool free,
                 const std::vector<Target>* targets_made) {
  // A free aim skips corners, walls and lines, so it carries neither words nor lined-up points.
  if (free) {
    const auto [x, y] = plan::edit::frame_inch(plan, at.x, at.y, true, true);
    return {{}, std::nullopt, plan::walls_::to_frame(plan, plan::View{x, y})};
  }
  const geom::Point p = plan::walls_::to_frame(plan, at);
  // Differences are held at the ends of the 64-bit range instead of overflowing, and a negative
  // reach counts by its size.
  const std::int64_t r = sat_abs(reach);
  const plan::walls_::Near near(others);
  const auto on_words = [&](geom::Point q) -> std::optional<std::string> {
    if (auto under = plan::walls_::wall_under(others, near, q)) return under->corner_words();
    return std::nullopt;
  };

  // A corner in reach on both axes wins outright: the nearest by its larger leg, the earlier on
  // a tie.
  const auto corners = plan_corners(plan);
  const std::pair<std::string, geom::Point>* corner = nullptr;
  std::int64_t nearest = 0;
  for (const auto& c : corners) {
    const std::int64_t dx = sat_abs(sat_sub(c.second.x, p.x));
    const std::int64_t dy = sat_abs(sat_sub(c.second.y, p.y));
    // The reach is a square, not a circle: with a reach of 10, a corner 9 off on both axes counts
    // and one 11 off on a single axis doesn't. By the larger leg, (7, 7) also beats (8, 0).
    if (dx > r || dy > r) continue;
    const std::int64_t d = std::max(dx, dy);
    if (!corner || d < nearest) {
      corner = &c;
      nearest = d;
    }
  }
  if (corner) return {{}, on_words(corner->second), corner->second};

  std::vector<Target> targets_now;
  // Built only when the caller passes none. A list passed in has to come from the same plan and
  // rooms, as nothing here checks it.
  if (!targets_made) targets_now = line_targets(others, corners);
  const std::vector<Target>& targets = targets_made ? *targets_made : targets_now;
  geom::Point candidate{};
  bool across = true, down = true;
  if (!start) {
    if (auto wall = plan::walls_::on_wall(others, near, p, r, 16))
      return {{}, wall->corner_words(), wall->spot};
    candidate = {tape_inch(p.x), tape_inch(p.y)};
  } else {
    // The legs are rounded, not the point, so a tape from a start off the inch grid still measures
    // whole inches: from 0.5 to 7.9 inches the leg of 7.4 becomes 7 and the end lies at 7.5. dy
    // runs against the frame's y, which is why it is subtracted again below.
    std::int64_t dx = tape_inch(sat_sub(p.x, start->x));
    std::int64_t dy = tape_inch(sat_sub(start->y, p.y));
    // Held level or plumb when the other leg is within the reach; a true diagonal keeps both.
    const std::int64_t ax = sat_abs(dx), ay = sat_abs(dy);
    // With a reach of 10, legs of 50 and 6 become 50 and 0. Equal legs pass neither test, so a
    // short diagonal isn't flattened.
    if (ay <= r && ay < ax)
      dy = 0;
    else if (ax <= r && ax < ay)
      dx = 0;
    candidate = {sat_add(start->x, dx), sat_sub(start->y, dy)};
    across = dx != 0;
    down = dy != 0;
  }
  const std::vector<Lined> lined = lined_up(targets, r, candidate, across, down);
  TapeAim aim{{}, on_words(candidate), candidate};
  // Lined-up targets never move the point; they are listed, and the first one gives the words only
  // when no wall is under the point.
  for (const Lined& l : lined) aim.lined.push_back(l.at);
  if (!aim.words && !lined.empty()) aim.words = fmt::format("lined up {}", lined.front().label);
  return aim;
}

namespace measure {

Rooms Tape::rooms(const plan::Plan& plan, std::uint64_t key) {
  if (!held_rooms || key != rooms_key) {
    held_rooms = std::make_shared<const std::vector<plan::walls_::Other>>(
        plan::walls_::others(plan, units::Length{0}));
    rooms_key = key;
    // The targets are derived from the rooms, so they go with them. A caller still holding the old
    // list keeps it alive through its shared pointer.
    held_targets.reset();
  }
  return held_rooms;
}

std::shared_ptr<const std::vector<Target>> Tape::targets(const plan::Plan& plan,
                                                         std::uint64_t key) {
  // Has to run before held_targets is looked at, since a new key clears it there.
  const Rooms others = rooms(plan, key);
  if (!held_targets)
    held_targets =
        std::make_shared<const std::vector<Target>>(line_targets(*others, plan_corners(plan)));
  return held_targets;
}

void Tape::click(const plan::Plan& plan, const std::vector<plan::walls_::Other>& others,
                 std::int64_t reach, plan::View at, bool free) {
  // A first click sets the start, a second the end, and a third starts afresh. A second click that
  // lands on the start's point is ignored, leaving the tape still waiting for its end.
  if (start && !end) {
    TapeAim aim = tape_aim(plan, others, reach, start->point, at, free);
    if (aim.point != start->point) end = std::move(aim);
    return;
  }
  start = tape_aim(plan, others, reach, std::nullopt, at, free);
  end.reset();
}

void Tape::dragged(const plan::Plan& plan, const std::vector<plan::walls_::Other>& others,
                   std::int64_t reach, plan::View from, plan::View to, bool free) {
  start = tape_aim(plan, others, reach, std::nullopt, from, free);
  // Aimed from the start as it was snapped, not from the raw `from`, so the start must be set
  // first.
  end = tape_aim(plan, others, reach, start->point, to, free);
}

bool Tape::drop_in_hand() {
  const bool held = start || end;
  start.reset();
  end.reset();
  return held;
}

std::optional<TapeWords> tape_words(geom::Point a, geom::Point b) {
  const std::optional<units::Length> length = solve::wall_length(a.x, a.y, b.x, b.y);
  if (!length) return std::nullopt;
  std::int64_t dx = 0, dy = 0;
  // The lowest 64-bit value is refused too, because negating it for the words below would
  // overflow.
  if (__builtin_sub_overflow(b.x, a.x, &dx) || __builtin_sub_overflow(b.y, a.y, &dy) ||
      dx == std::numeric_limits<std::int64_t>::min() ||
      dy == std::numeric_limits<std::int64_t>::min())
    return std::nullopt;
  TapeWords words{length->fmt_inch(), std::nullopt};
  // Only a slanting tape gets its legs written; for a level or plumb one they would add nothing to
  // the length.
  if (dx != 0 && dy != 0)
    words.slant = fmt::format("{} across, {} down", units::Length{dx < 0 ? -dx : dx}.fmt_inch(),
                              units::Length{dy < 0 ? -dy : dy}.fmt_inch());
  return words;
}

std::string tape_sentence(const TapeWords& words) {
  if (!words.slant) return words.length;
  return fmt::format("{}, {}", words.length, *words.slant);
}

}  // namespace measure

}  // namespace grimsell
