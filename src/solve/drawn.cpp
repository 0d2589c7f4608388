/*
 * Solves rooms drawn by their corners: outline, holes, floor area, perimeter, doors and, for a
 * stairs box, the flight. `drawn_rooms_with` runs the job check, skips ids already in use and
 * passes the remaining rooms to `solve_drawn_with`, which stops at the first stage that fails. A
 * door that runs past its wall doesn't stop a room; its problem travels inside the solved result.
 * Arithmetic that could leave its range is checked, and an overflow is kept apart from a bad shape
 * so that it gets its own problem.
 */
#include "solve/drawn.hpp"

#include <unordered_set>

#include "geom/exact.hpp"
#include "job/checks.hpp"
#include "solve/checked_points.hpp"
#include "solve/doorway.hpp"
#include "solve/outline.hpp"

namespace solve {

namespace {

using P = job::Problem;
using geom::exact::i128;

std::vector<Point> points(const std::vector<job::CornerAt>& corners) {
  std::vector<Point> out;
  out.reserve(corners.size());
  for (const job::CornerAt& c : corners) out.push_back(Point{c.x.v, c.y.v});
  return out;
}

// Half the ring's absolute shoelace sum; none on overflow.
std::optional<std::int64_t> ring_area(const std::vector<Point>& ring) {
  const auto twice = checked::shoelace(ring);
  if (!twice) return std::nullopt;
  return checked::half_area(*twice);
}

// Whether some wall of `a` meets some wall of `b`: 0, 1, or 2 on overflow.
int rings_meet(const std::vector<Point>& a, const std::vector<Point>& b) {
  // The modulo closes both rings, so their last walls are tested too. The first nonzero answer
  // wins, whether it is a meeting or an overflow.
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      const int m = meet(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]);
      if (m != 0) return m;
    }
  }
  return 0;
}

// `bad` and `too_big` stay apart because the caller reports them as different problems.
enum class HoleIs { fine, bad, too_big };

// A hole is fine when it has at least three corners, doesn't cross itself, touches no other ring,
// lies inside the outline and outside the other holes, and has area.
HoleIs judge_hole(std::size_t h, const std::vector<Point>& outline,
                  const std::vector<std::vector<Point>>& holes) {
  const std::vector<Point>& hole = holes[h];
  if (hole.size() < 3) return HoleIs::bad;
  const auto crossed = crossings(hole);
  if (!crossed) return HoleIs::too_big;
  if (!crossed->empty()) return HoleIs::bad;
  // Ring 0 is the outline and ring r is hole r - 1, so the hole being judged is skipped at r = h +
  // 1.
  for (std::size_t r = 0; r <= holes.size(); ++r) {
    if (r > 0 && r - 1 == h) continue;
    const std::vector<Point>& ring = r == 0 ? outline : holes[r - 1];
    const int m = rings_meet(hole, ring);
    if (m == 2) return HoleIs::too_big;
    if (m == 1) return HoleIs::bad;
    // One corner can speak for the whole hole, because the walls are already known not to meet.
    // This makes the order of the two tests matter.
    const Inside in = strictly_inside(hole[0], ring);
    if (in == Inside::too_big) return HoleIs::too_big;
    // The outline must contain the corner and another hole must not. If hole 0 surrounds hole 1,
    // hole 0 passes and hole 1 is the one found bad, so nesting is caught only by judging both.
    if ((r == 0) != (in == Inside::inside)) return HoleIs::bad;
  }
  const auto area = ring_area(hole);
  if (!area) return HoleIs::too_big;
  return *area == 0 ? HoleIs::bad : HoleIs::fine;
}

}  // namespace

// Gives the lengths of the first and second walls of a four-cornered ring whose walls alternate
// between level and plumb, which makes it a rectangle. The order follows the corners, not the
// size, so starting the ring one corner later swaps the pair.
std::optional<std::pair<units::Length, units::Length>> box_sides(const std::vector<Point>& ring) {
  if (ring.size() != 4) return std::nullopt;
  std::optional<bool> first_level;
  for (std::size_t i = 0; i < 4; ++i) {
    const Point a = ring[i], b = ring[(i + 1) % 4];
    // A wall of no length is neither level nor plumb, so a repeated corner rules the ring out.
    const bool level = a.y == b.y && a.x != b.x;
    const bool plumb = a.x == b.x && a.y != b.y;
    if (!level && !plumb) return std::nullopt;
    if (!first_level) first_level = level;
    // Even walls must match the first wall's direction and odd ones must not.
    if (level != (*first_level == (i % 2 == 0))) return std::nullopt;
  }
  const auto w = wall_length(ring[0], ring[1]);
  const auto r = wall_length(ring[1], ring[2]);
  if (!w || !r) return std::nullopt;
  return std::pair{*w, *r};
}

// Counts the walls crossed by a ray from the point toward greater x; an odd count means inside. A
// point on a wall or corner counts as outside.
Inside strictly_inside(Point point, const std::vector<Point>& ring) {
  if (ring.empty()) return Inside::outside;
  bool in = false;
  const i128 x = point.x, y = point.y;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const i128 x1 = ring[i].x, y1 = ring[i].y;
    const i128 x2 = ring[(i + 1) % ring.size()].x, y2 = ring[(i + 1) % ring.size()].y;
    const auto o = geom::exact::mul_checked(x2 - x1, y - y1);
    const auto a = geom::exact::mul_checked(y2 - y1, x - x1);
    if (!o || !a || !geom::exact::sub_checked(*o, *a)) return Inside::too_big;
    // Equal products put the point on the wall's line, and the range tests put it between the
    // wall's ends.
    if (*o == *a && std::min(x1, x2) <= x && x <= std::max(x1, x2) && std::min(y1, y2) <= y &&
        y <= std::max(y1, y2)) {
      return Inside::outside;
    }
    // Taking one end of the height range and not the other counts a corner passed by the ray
    // correctly and skips level walls. For (5, 5) in a square from 0 to 10, the wall from (10, 0)
    // to (10, 10) has a = -50 and o = 0, so it flips `in`; the opposite wall doesn't.
    if ((y < y2) != (y < y1) && ((y1 < y2 && *a < *o) || (y2 < y1 && *o < *a))) in = !in;
  }
  return in ? Inside::inside : Inside::outside;
}

// Works out the carpet for a flight without a top riser. A tread of 160 and a riser of 120 need
// 280, so a step cut of 288 wins, and 13 steps run 3744. The counted area uses 192, one foot, for
// each step instead of the cut length. Any overflow gives none.
std::optional<SolvedFlight> flight_cut_with(std::string_view name, units::Length width,
                                            std::uint32_t steps, units::Length tread,
                                            units::Length riser, units::Length step_cut) {
  const auto sum = geom::exact::add_checked64(tread.v, riser.v);
  if (!sum) return std::nullopt;
  const std::int64_t step = std::max(*sum, step_cut.v);
  const auto length = geom::exact::mul_checked64(step, steps);
  if (!length) return std::nullopt;
  const auto area = geom::exact::mul_checked64(width.v, *length);
  const auto per_step = geom::exact::mul_checked64(std::int64_t{steps}, 192);
  if (!area || !per_step) return std::nullopt;
  const auto counted = geom::exact::mul_checked64(*per_step, width.v);
  if (!counted) return std::nullopt;
  return SolvedFlight{
      .section = "",
      .id = std::string(name),
      .width = width,
      .step = units::Length{step},
      .length = units::Length{*length},
      .area = units::area::Area{*area},
      .counted = units::area::Area{*counted},
      .top_riser = units::Length{0},
      .steps = steps,
      .add_top = false,
  };
}

std::expected<SolvedDrawn, std::vector<job::Problem>> solve_drawn_with(
    const job::DrawnRoom& room, const job::settings::Values& values) {
  const auto fail = [](P p) { return std::unexpected(std::vector<P>{std::move(p)}); };
  const auto too_big = [&] { return fail(P{P::TooBigToSolve{room.id}}); };

  // 1. The room's own checks and its corners.
  // A door's own findings don't stop the room: such a door is left out below and the job check
  // reports it.
  std::vector<job::Problem> own = room.problems();
  const auto corners = room.lengths();
  if (!own.empty() || !corners) return std::unexpected(std::move(own));

  // 2.-3. The outline.
  const std::vector<Point> outline = points(*corners);
  const std::size_t n = outline.size();
  // Crossings are ruled out before the area, since a shoelace sum doesn't give the floor area of a
  // ring that crosses itself.
  const auto crossed = crossings(outline);
  if (!crossed) return too_big();
  if (!crossed->empty()) {
    std::vector<P> out;
    for (const Crossing& c : *crossed) out.push_back(P{P::WallsCross{room.id, c.first, c.second}});
    return std::unexpected(std::move(out));
  }
  const auto outline_area = ring_area(outline);
  if (!outline_area) return too_big();
  if (*outline_area == 0) return fail(P{P::NoFloorArea{room.id}});

  // 4.-5. Holes and the floor area.
  std::vector<std::vector<Point>> holes;
  if (const auto read = room.hole_lengths()) {
    for (const auto& h : *read) holes.push_back(points(h));
  }
  std::int64_t holes_area = 0;
  for (std::size_t h = 0; h < holes.size(); ++h) {
    const HoleIs is = judge_hole(h, outline, holes);
    if (is == HoleIs::too_big) return too_big();
    if (is == HoleIs::bad) return fail(P{P::HoleNotInside{room.id, h}});
    // The dereference relies on `judge_hole`, which answers fine only after this same area was
    // worked out.
    const auto sum = geom::exact::add_checked64(holes_area, *ring_area(holes[h]));
    if (!sum) return too_big();
    holes_area = *sum;
  }
  const auto area = geom::exact::sub_checked64(*outline_area, holes_area);
  if (!area) return too_big();
  if (*area <= 0) return fail(P{P::NoFloorArea{room.id}});

  // 6. Perimeter of the outline and every hole.
  std::int64_t perimeter = 0;
  for (std::size_t r = 0; r <= holes.size(); ++r) {
    const std::vector<Point>& ring = r == 0 ? outline : holes[r - 1];
    for (std::size_t i = 0; i < ring.size(); ++i) {
      // Walls are rounded one by one and then added, so the perimeter is the sum of the lengths
      // shown for the walls.
      const auto len = wall_length(ring[i], ring[(i + 1) % ring.size()]);
      if (!len) return too_big();
      const auto sum = geom::exact::add_checked64(perimeter, len->v);
      if (!sum) return too_big();
      perimeter = *sum;
    }
  }

  // 7. Doors on their walls.
  SolvedDrawn solved{
      .id = room.id,
      .name = room.name,
      .measured_by = room.measured_by,
      .outline = outline,
      .holes = holes,
      .doors = {},
      .problems = {},
      .flight = std::nullopt,
      .area = units::area::Area{*area},
      .perimeter = units::Length{perimeter},
  };
  const std::size_t door_count = room.doors ? room.doors->size() : 0;
  for (std::size_t d = 0; d < door_count; ++d) {
    const auto at = room.door_lengths(d);
    // The wall index must be checked here, before it is used to read the outline. Skipped doors
    // leave gaps in the numbering, because a solved door keeps its index `d` from the job.
    if (!at || at->wall >= n) continue;
    const job::DrawnDoor& door = (*room.doors)[d];
    const std::size_t w = at->wall;
    const units::Length wall = wall_length_or_zero(outline[w], outline[(w + 1) % n]);
    // The saturating sum keeps a huge distance from wrapping to a negative one that would seem to
    // fit. Ending exactly at the corner is allowed: 192 + 576 fits a wall of 768.
    if (at->width.v <= 0 || geom::exact::sat_add(at->from_corner.v, at->width.v) > wall.v) {
      solved.problems.push_back(P{P::DoorPastWall{room.id, d, at->from_corner, at->width, wall}});
      continue;
    }
    // The depth drops to zero only when the setting is on and the floor beyond is a flush one.
    const bool flush = values.flush && flush_to(door.to).has_value();
    solved.doors.push_back(SolvedDoor{
        .into = door.into_len(),
        .to = door.to,
        .exterior = door.exterior,
        .heights = door.heights,
        .door = d,
        .wall = w,
        .from = at->from_corner,
        .width = at->width,
        .doorway = flush ? units::Length{0} : values.doorway,
        .kind = door.kind.value_or(job::DoorKind::door),
    });
  }

  // 8. Stairs.
  if (room.flight) {
    const job::DrawnFlight& f = *room.flight;
    const auto treads = f.lengths();
    const auto box = box_sides(outline);
    const auto boxed = P{P::BoxNotStepsByTread{room.id}};
    // The first wall is the flight's width and the second its run, so the corner order of a stairs
    // box matters.
    if (!treads || !box) return fail(boxed);
    const auto run = geom::exact::mul_checked64(treads->tread.v, f.steps);
    if (!run) return too_big();
    const bool holed = room.holes && !room.holes->empty();
    const bool doored = room.doors && !room.doors->empty();
    // The run must match exactly: 13 treads of 160 need a second wall of 2080. Risers take no part
    // in it, though they do count toward the carpet cut.
    if (box->second.v != *run || holed || doored) return fail(boxed);
    auto flight = flight_cut_with(room.id, box->first, f.steps, treads->tread, treads->riser,
                                  values.step_cut);
    if (!flight) return too_big();
    // An explicit choice wins; without one, a written top riser is enough to ask for it.
    flight->add_top = f.add_riser.value_or(f.top_riser.has_value());
    if (flight->add_top) {
      // Without a positive height the flight keeps `add_top` but gains no length.
      if (const auto h = f.riser_height(); h && h->v > 0) flight->top_riser = *h;
    }
    const auto length = geom::exact::add_checked64(flight->length.v, flight->top_riser.v);
    if (!length) return too_big();
    const auto stairs_area = geom::exact::mul_checked64(flight->width.v, *length);
    if (!stairs_area) return too_big();
    flight->length = units::Length{*length};
    // Length and area grow by the top riser, while the counted area stays based on the steps
    // alone.
    flight->area = units::area::Area{*stairs_area};
    solved.flight = std::move(*flight);
  }
  return solved;
}

std::expected<SolvedDrawn, std::vector<job::Problem>> solve_drawn(const job::DrawnRoom& room) {
  return solve_drawn_with(room, job::settings::Values::builtin());
}

DrawnRooms drawn_rooms_with(const job::Job& job, const job::settings::Values& values) {
  DrawnRooms out;
  out.problems = job::validate_drawn(job);
  // Holds views into `job`, which outlives this local set. Measured rooms and flights go in first,
  // so a drawn room that shares an id with one of them is left out.
  std::unordered_set<std::string_view> taken;  // only asked "seen before?"
  for (const job::Section& section : job.sections) {
    for (const job::Room& room : section.rooms) taken.insert(job::room_key(room));
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) taken.insert(flight.id);
  }
  if (!job.drawn) return out;
  for (const job::DrawnRoom& room : *job.drawn) {
    // Inserting also claims the id, so the first of two drawn rooms with the same id is solved and
    // the later one is skipped.
    if (!taken.insert(room.id).second) continue;
    auto solved = solve_drawn_with(room, values);
    if (solved) {
      for (const job::Problem& p : solved->problems) out.problems.push_back(p);
      out.rooms.push_back(std::move(*solved));
    } else if (room.problems().empty()) {
      // Reached only when the room has no findings of its own, so what is added here came from
      // solving it.
      for (job::Problem& p : solved.error()) out.problems.push_back(std::move(p));
    }
  }
  return out;
}

}  // namespace solve
