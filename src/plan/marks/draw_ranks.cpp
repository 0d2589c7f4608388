/*
 * Turns the shown running numbers of a plan into one importance order and judges the spots offered
 * for them. Numbers are gathered into lines that share group, room and axis, each line is ranked
 * by itself, and the lines are then merged by rank, so ranking must be finished before the last
 * sort. For an offered spot, the floor under its box and the length of its leader are worked out
 * first, and the thinning level then decides from these.
 */
#include "plan/marks/draw_ranks.hpp"

#include <algorithm>
#include <limits>

#include "geom/exact.hpp"
#include "plan/draw/draw_clear.hpp"
#include "plan/geometry.hpp"
#include "plan/marks/place_labels.hpp"

namespace plan::draw {

namespace {

// Group, key and axis together identify a line. An empty key matches another empty key, so a
// group's roomless numbers on one axis share a line.
struct Line {
  std::size_t group = 0;
  std::optional<std::size_t> key{};
  job::Axis axis = job::Axis::x;
  std::vector<RunRank> ranks{};
};

// A computed number counts from its room's start corner; every other one from the group's zero.
View draw_ranks_zero_of(const Group& group, const RunMark& mark) {
  // A computed number whose room has no start mark falls through to the group's zero.
  if (mark.kind == MarkKind::Computed && mark.room) {
    for (const StartMark& s : group.starts)
      if (s.room == *mark.room) return s.frame.at;
  }
  return group.zero.at;
}

// Feeds the held flag, which spares a small step from the level 4 move and from the leader test in
// spot_ok.
bool held_kind(MarkKind kind) {
  return kind == MarkKind::Transition || kind == MarkKind::On || kind == MarkKind::Approx ||
         kind == MarkKind::Overridden;
}

// Ranks one line: its longest distance first, then the rest by the step each adds over the next
// shorter distance of the line.
void rank_line(std::vector<RunRank>& line) {
  std::vector<std::int64_t> sorted;
  sorted.reserve(line.size());
  for (const RunRank& r : line) sorted.push_back(r.distance);
  std::sort(sorted.begin(), sorted.end());
  // Each step is taken from the nearest strictly shorter distance, because lower_bound stops at
  // the first equal one. With 900, 900 and 500 both 900s get 400, and the 500 is measured from
  // zero.
  for (RunRank& r : line) {
    const auto below = std::lower_bound(sorted.begin(), sorted.end(), r.distance);
    const std::int64_t smaller = below == sorted.begin() ? 0 : *(below - 1);
    r.gap = geom::exact::sat_sub(r.distance, smaller);
  }
  const auto first = std::min_element(line.begin(), line.end(), [](const auto& a, const auto& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.mark < b.mark;
  });
  // The longest goes to the front before the sort so that a bigger step can't displace it: in 900,
  // 900, 500 the 500 has the biggest step yet ranks second. The line must not be empty, which
  // running_ranks ensures by pushing a number into each line it creates.
  std::iter_swap(line.begin(), first);
  std::sort(line.begin() + 1, line.end(), [](const RunRank& a, const RunRank& b) {
    if (a.gap != b.gap) return a.gap > b.gap;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.mark < b.mark;
  });
  for (std::size_t i = 0; i < line.size(); ++i) {
    RunRank& r = line[i];
    r.rank = i + 1;
    // The first number is class 0 whatever its step; a later step of 384 gives class 1, one of 383
    // class 2.
    r.importance = i == 0 ? 0 : r.gap >= run_class_gap ? 1 : 2;
  }
}

// The outline, the closets and the doorway floors of a room, holes not taken out.
template <class F>
bool any_polygon(const RoomShape& room, F&& f) {
  if (f(std::span<const View>(room.outline))) return true;
  for (const auto& c : room.closets)
    if (f(std::span<const View>(c))) return true;
  for (const auto& c : room.connectors)
    if (f(std::span<const View>(c))) return true;
  return false;
}

}  // namespace

std::vector<RunRank> running_ranks(const Plan& plan, const Setup& setup) {
  std::vector<Line> lines;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const Group& group = plan.groups[g];
    for (std::size_t m = 0; m < group.marks.size(); ++m) {
      const RunMark& mark = group.marks[m];
      // Skipped numbers are dropped before ranking, so they can't shorten a neighbour's step.
      if (mark.hidden) continue;
      if (mark.kind == MarkKind::Filled && !setup.keep_filled) continue;
      RunRank r;
      r.key = mark.kind == MarkKind::Computed ? mark.room : mark.pin.room;
      r.group = g;
      r.mark = m;
      r.axis = mark.plan_axis;
      const View zero = draw_ranks_zero_of(group, mark);
      r.distance = geom::exact::sat_abs(
          geom::exact::sat_sub(mark.value.v, r.axis == job::Axis::x ? zero.x : zero.y));
      r.held = held_kind(mark.kind) || mark.pin.kind == PinKind::Opening;
      auto line = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
        return l.group == g && l.key == r.key && l.axis == r.axis;
      });
      // insert returns the new element's position, so the push below works for a found and a fresh
      // line alike, even after a reallocation.
      if (line == lines.end()) line = lines.insert(lines.end(), Line{g, r.key, r.axis, {}});
      line->ranks.push_back(r);
    }
  }
  std::vector<RunRank> out;
  for (Line& l : lines) {
    rank_line(l.ranks);
    out.insert(out.end(), l.ranks.begin(), l.ranks.end());
  }
  // Rank 1 compares totals and later ranks compare steps. Group and mark together identify one
  // number, so no ties remain and the unstable sort gives a repeatable order.
  std::sort(out.begin(), out.end(), [](const RunRank& a, const RunRank& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    const std::int64_t ka = a.rank == 1 ? a.distance : a.gap;
    const std::int64_t kb = b.rank == 1 ? b.distance : b.gap;
    if (ka != kb) return ka > kb;
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.group != b.group) return a.group < b.group;
    return a.mark < b.mark;
  });
  return out;
}

void ByImportance::order(std::vector<RunRank>& ranks) const {
  if (level != 4) return;
  std::stable_partition(ranks.begin(), ranks.end(),
                        [](const RunRank& r) { return r.importance != 2 || r.held; });
}

bool ByImportance::spot_ok(std::uint8_t level, const RunSpot& spot, std::int64_t num,
                           std::int64_t den) {
  if (level < 3) return true;
  if (spot.rank.importance != 2 || spot.rank.held || !spot.leader) return true;
  if (level != 4) return false;
  // Raising both to at least 1 rules out a division by zero, and 128 bits hold 9 * d for the
  // largest den. The quotient is rounded up: scale 3 / 2 gives (18 + 2) / 3 = 6.
  const unsigned __int128 n = static_cast<unsigned __int128>(std::max<std::int64_t>(num, 1));
  const unsigned __int128 d = static_cast<unsigned __int128>(std::max<std::int64_t>(den, 1));
  const unsigned __int128 most = std::numeric_limits<std::int64_t>::max();
  const std::int64_t nine = static_cast<std::int64_t>(std::min((9 * d + n - 1) / n, most));
  return spot.reach <= nine && static_cast<std::uint32_t>(spot.spot_try.stage) <= 2 &&
         spot.floor.kind != RunFloor::Kind::Other;
}

RunSpot RunOffer::spot_of(const marks::Offer& offer) const {
  RunSpot s;
  s.rank = rank;
  s.leader = offer.leader;
  // Without a plan the floor keeps the value a fresh RunSpot has.
  if (plan)
    s.floor = run_floor(plan->groups, rank.group, rank.key, offer.spot.x, offer.spot.y,
                        offer.half.first, offer.half.second);
  s.spot_try = offer.how;
  s.centre = offer.spot;
  s.half = offer.half;
  s.reach = leader_reach(offer.leader);
  s.shown = false;
  return s;
}

bool RunOffer::operator()(const marks::Offer& offer) const {
  return ByImportance::spot_ok(level, spot_of(offer), num, den);
}

RunFloor run_floor(std::span<const Group> groups, std::size_t g, std::optional<std::size_t> own,
                   std::int64_t cx, std::int64_t cy, std::int64_t hw, std::int64_t hh) {
  using geom::exact::sat_add;
  using geom::exact::sat_sub;
  const Bx box{sat_sub(cx, hw), sat_sub(cy, hh), sat_add(cx, hw), sat_add(cy, hh)};
  const View points[] = {{cx, cy},
                         {box.min_x, box.min_y},
                         {box.max_x, box.max_y},
                         {box.min_x, box.max_y},
                         {box.max_x, box.min_y}};
  const auto holds_one = [&](std::span<const View> ring) {
    return std::any_of(std::begin(points), std::end(points),
                       [&](View p) { return holds(ring, p); });
  };
  const auto touches = [&](std::span<const View> ring) {
    // The modulo closes the ring from last point to first. Edges are tested as well as points,
    // since a narrow polygon can pass through the box without holding a corner or the centre.
    for (std::size_t i = 0; i < ring.size(); ++i)
      if (box.crossed_by(ring[i], ring[(i + 1) % ring.size()])) return true;
    return false;
  };
  // A polygon whose span misses the box can neither hold a point of the box nor touch it: the
  // judge asks this for every spot it is offered, so most rooms are passed over this way.
  const auto near = [&](std::span<const View> ring) {
    if (ring.empty()) return false;
    const Bx span = Bx::of(ring);
    return span.min_x <= box.max_x && box.min_x <= span.max_x && span.min_y <= box.max_y &&
           box.min_y <= span.max_y;
  };
  const auto counts = [&](std::span<const View> ring) {
    return near(ring) && (holds_one(ring) || touches(ring));
  };
  for (std::size_t gi = 0; gi < groups.size(); ++gi) {
    const auto& rooms = groups[gi].rooms;
    for (std::size_t ri = 0; ri < rooms.size(); ++ri) {
      // With no own room nothing is skipped, so the room under the number counts as another one.
      if (own && gi == g && ri == *own) continue;
      if (any_polygon(rooms[ri], counts)) return {RunFloor::Kind::Other, gi, ri};
    }
  }
  // Reached only when no other room counted, so where rooms overlap the other one wins. Both
  // indices are checked before use.
  if (own && g < groups.size() && *own < groups[g].rooms.size() &&
      any_polygon(groups[g].rooms[*own], holds_one))
    return {RunFloor::Kind::Own, 0, 0};
  return {};
}

std::int64_t leader_reach(const std::optional<std::pair<View, View>>& leader) {
  if (!leader) return 0;
  // Widened before subtracting, as the difference of two 64-bit values can need 65 bits.
  const geom::exact::i128 dx = geom::exact::i128{leader->second.x} - leader->first.x;
  const geom::exact::i128 dy = geom::exact::i128{leader->second.y} - leader->first.y;
  const auto size = [](geom::exact::i128 v) {
    return static_cast<unsigned __int128>(v < 0 ? -v : v);
  };
  const unsigned __int128 sq = size(dx) * size(dx) + size(dy) * size(dy);
  const unsigned __int128 r = geom::exact::isqrt(sq);
  const unsigned __int128 most = std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::min(r, most));
}

Plan without_filled(const Plan& plan) {
  // Numbers are hidden rather than erased, so mark indices taken from the source plan still fit
  // the copy.
  Plan copy = plan;
  for (Group& g : copy.groups)
    for (RunMark& m : g.marks)
      if (m.kind == MarkKind::Filled) m.hidden = true;
  return copy;
}

std::uint64_t filled_count(const Plan& plan) {
  std::uint64_t n = 0;
  for (const Group& g : plan.groups)
    for (const RunMark& m : g.marks)
      if (m.kind == MarkKind::Filled && !m.hidden) ++n;
  return n;
}

}  // namespace plan::draw
