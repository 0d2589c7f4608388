// Index: solve_room at the end of the file reads as its steps in order, each a helper above it:
// the room outline; the closets and their door spans (closet_entries, settle_door, centred); the
// carpet edges (carpet_edges) and start points; the stop when anything is missing
// (off_the_walls); the outline checks (check_outlines) and closet overlaps (check_overlaps);
// orientation and perimeter (walls_of); the openings' widths and doorway depths (openings);
// stair noses (stair_noses); connectors (connect_closets); the closets' area (closets_area);
// the assumptions; and the solved record.
#include "solve/room.hpp"

#include <algorithm>
#include <map>

#include "geom/exact.hpp"
#include "solve/checked_points.hpp"
#include "solve/closet.hpp"
#include "solve/doorway.hpp"
#include "solve/outline.hpp"
#include "solve/resolve.hpp"

namespace solve {

void axes(const job::Ref& ref, const Frame& frame, std::vector<job::Axis>& out) {
  if (const std::string* id = ref.name()) {
    if (const auto found = frame.axes.find(*id); found != frame.axes.end())
      out.push_back(found->second);
    return;
  }
  if (const job::Ref::List* list = ref.list()) {
    for (const job::Ref& r : *list) axes(r, frame, out);
    return;
  }
  const job::Through& step = *ref.through();
  const bool x = step.toward == job::Toward::left || step.toward == job::Toward::right;
  out.push_back(x ? job::Axis::x : job::Axis::y);
  axes(*step.through, frame, out);
}

bool uses(const job::Ref& ref, std::string_view mark) {
  if (const std::string* id = ref.name()) return *id == mark;
  if (const job::Ref::List* list = ref.list()) {
    return std::any_of(list->begin(), list->end(),
                       [&](const job::Ref& r) { return uses(r, mark); });
  }
  return uses(*ref.through()->through, mark);
}

namespace {

using SP = Problem;
using Span = std::pair<units::Length, units::Length>;

enum class SpanState { not_needed, settled, unsettled };

struct ClosetEntry {
  std::size_t index = 0;
  const job::Closet* closet = nullptr;
  std::optional<std::vector<Point>> outline;
  SpanState state = SpanState::not_needed;
  Span span{};
  units::area::Area area{};
};

struct Edge {
  std::string_view mark;
  units::Length value;
  job::Axis axis = job::Axis::x;
};

// Every point present, or none.
std::optional<std::vector<Point>> whole(const std::vector<std::optional<Point>>& points) {
  std::vector<Point> out;
  out.reserve(points.size());
  for (const auto& p : points) {
    if (!p) return std::nullopt;
    out.push_back(*p);
  }
  return out;
}

// The door span of a closet with a side missing: centred on what the closet and the wall share,
// at most the door setting wide. None on overflow (the span then stays unsettled).
std::optional<Span> centred(Resolver& res, std::size_t k, const std::vector<Point>& closet,
                            job::Axis axis, Point a, Point b) {
  const auto on = [&](Point p) { return axis == job::Axis::x ? p.x : p.y; };
  std::int64_t cmin = on(closet[0]), cmax = cmin;
  for (const Point& p : closet) {
    cmin = std::min(cmin, on(p));
    cmax = std::max(cmax, on(p));
  }
  const std::int64_t wlo = std::min(on(a), on(b)), whi = std::max(on(a), on(b));
  std::int64_t lo = std::max(wlo, cmin), hi = std::min(whi, cmax);
  if (hi <= lo) {
    lo = cmin;
    hi = cmax;
  }
  const auto extent = geom::exact::sub_checked64(hi, lo);
  if (!extent) return std::nullopt;
  const std::int64_t door = res.ctx.values.door.v;
  const std::int64_t width = std::min(*extent, door);
  const auto spare = geom::exact::sub_checked64(*extent, width);
  if (!spare) return std::nullopt;
  const auto start = geom::exact::add_checked64(lo, *spare / 2);
  if (!start) return std::nullopt;
  const auto end = geom::exact::add_checked64(*start, width);
  if (!end) return std::nullopt;
  res.assumptions.push_back(assume::ClosetDoor{k, units::Length{width}, *extent < door});
  return Span{units::Length{*start}, units::Length{*end}};
}

// What the openings step gives the room.
struct Openings {
  std::vector<Doorway> doorways;
  std::vector<Assumption> assumptions;
  std::vector<Problem> problems;
  std::int64_t on_walls = 0;  // per wall, the lesser of its length and its openings' widths
};

struct Tally {
  std::size_t typed = 0;
  std::int64_t typed_sum = 0;
  std::size_t untyped = 0;
  std::int64_t share = 0;
  std::int64_t settled = 0;
};

// Widths, doorway depths and the wall checks of the openings. None on overflow.
std::optional<Openings> openings(const Ctx& ctx, const job::Room& room, const Frame& frame,
                                 const std::vector<Point>& pts,
                                 const std::vector<std::int64_t>& walls, int orientation,
                                 const std::vector<std::optional<Edge>>& edges) {
  Openings out;
  if (!room.openings) return out;
  const auto& list = *room.openings;
  const std::size_t n = pts.size();
  const job::settings::Values& values = frame.values;

  std::vector<std::optional<units::Length>> typed(list.size());
  std::map<std::uint64_t, Tally> tally;  // by wall index, so walls are visited in order
  for (std::size_t d = 0; d < list.size(); ++d) {
    if (list[d].width) {
      if (auto w = units::Length::parse(*list[d].width)) typed[d] = *w;
    }
    Tally& t = tally[list[d].wall[0]];
    if (typed[d]) {
      ++t.typed;
      const auto sum = geom::exact::add_checked64(t.typed_sum, typed[d]->v);
      if (!sum) return std::nullopt;
      t.typed_sum = *sum;
    } else {
      ++t.untyped;
    }
  }
  for (auto& [w, t] : tally) {
    if (t.untyped == 0) continue;
    const auto rest = geom::exact::sub_checked64(walls[w], t.typed_sum);
    if (!rest) return std::nullopt;
    t.share = std::max<std::int64_t>(*rest, 0) / static_cast<std::int64_t>(t.untyped);
  }

  for (std::size_t d = 0; d < list.size(); ++d) {
    const job::Opening& opening = list[d];
    const std::uint64_t w = opening.wall[0];
    const std::int64_t wall = walls[w];
    Tally& t = tally[w];

    std::int64_t width = 0;
    if (typed[d]) {
      width = typed[d]->v;
      if (width > wall) {
        out.problems.push_back(
            SP{SP::DoorTooWide{ctx.section, ctx.room, d, *typed[d], units::Length{wall}}});
      }
    } else {
      const std::int64_t dflt =
          opening.double_.value_or(false) ? values.double_door.v : values.door.v;
      width = std::min(dflt, t.share);
      out.assumptions.push_back(assume::DoorWidth{d, units::Length{width}});
      if (width < dflt) {
        out.assumptions.push_back(assume::DoorShrunk{d, units::Length{dflt}, units::Length{width}});
      }
    }
    const auto settled = geom::exact::add_checked64(t.settled, width);
    if (!settled) return std::nullopt;
    t.settled = *settled;

    if (!edges[d]) {
      const auto code = flush_to(opening.to);
      if (code && values.flush) {
        out.assumptions.push_back(assume::FlushAtWall{std::string(*code), d});
        out.doorways.push_back(Doorway{d, units::Length{0}});
      } else {
        out.assumptions.push_back(assume::CarpetInto{d, values.doorway});
        out.doorways.push_back(Doorway{d, values.doorway});
      }
      continue;
    }

    const Edge& edge = *edges[d];
    const Point a = pts[w], b = pts[(w + 1) % n];
    Point p{};
    std::int64_t line = 0;
    if (a.x == b.x) {
      if (edge.axis != job::Axis::x) {
        out.problems.push_back(
            SP{SP::EdgeAlongWall{ctx.section, ctx.room, d, job::Axis::x, edge.axis}});
        continue;
      }
      p = Point{edge.value.v, a.y};
      line = a.x;
    } else if (a.y == b.y) {
      if (edge.axis != job::Axis::y) {
        out.problems.push_back(
            SP{SP::EdgeAlongWall{ctx.section, ctx.room, d, job::Axis::y, edge.axis}});
        continue;
      }
      p = Point{a.x, edge.value.v};
      line = a.y;
    } else {
      out.problems.push_back(SP{SP::EdgeOnAngledWall{ctx.section, ctx.room, d}});
      continue;
    }
    const auto side = checked::cross(a, b, p);
    if (!side) return std::nullopt;
    if (geom::exact::sign128(*side) * orientation > 0) {
      out.problems.push_back(
          SP{SP::EdgeInsideRoom{ctx.section, ctx.room, std::string(edge.mark), d}});
      continue;
    }
    const auto gap = geom::exact::sub_checked64(edge.value.v, line);
    if (!gap || *gap == INT64_MIN) return std::nullopt;
    out.doorways.push_back(Doorway{d, units::Length{*gap < 0 ? -*gap : *gap}});
  }

  for (const auto& [w, t] : tally) {
    if (t.typed >= 2 && t.typed_sum > walls[w]) {
      out.problems.push_back(SP{SP::DoorsOverfillWall{
          ctx.section,
          ctx.room,
          {static_cast<std::size_t>(w), static_cast<std::size_t>((w + 1) % n)},
          units::Length{t.typed_sum},
          units::Length{walls[w]}}});
    }
  }
  for (const auto& [w, t] : tally) {
    const auto sum = geom::exact::add_checked64(out.on_walls, std::min(walls[w], t.settled));
    if (!sum) return std::nullopt;
    out.on_walls = *sum;
  }
  return out;
}

// The door span of a door closet that opens through the room wall from a to b. The door's
// numbers run along the wall, so an angled wall leaves the span unsettled with a problem.
void settle_door(Resolver& res, const Frame& frame, ClosetEntry& entry, Point a, Point b) {
  const std::size_t k = entry.index;
  const Ctx& ctx = res.ctx;
  if (a.y != b.y && a.x != b.x) {
    res.problems.push_back(SP{SP::ClosetAngledWall{ctx.section, ctx.room, k}});
    return;
  }
  const job::Axis axis = a.y == b.y ? job::Axis::x : job::Axis::y;
  const job::Door& door = *entry.closet->door;
  if (!door.from || !door.to) {
    if (entry.outline && !entry.outline->empty()) {
      if (auto span = centred(res, k, *entry.outline, axis, a, b)) {
        entry.span = *span;
        entry.state = SpanState::settled;
      }
    }
    return;
  }
  // Both sides written: each must count along the wall before either is read.
  bool fits = true;
  for (const auto& [word, side] :
       {std::pair<std::string_view, const job::Ref*>{"from", &*door.from},
        std::pair<std::string_view, const job::Ref*>{"to", &*door.to}}) {
    std::vector<job::Axis> found;
    solve::axes(*side, frame, found);
    for (job::Axis used : found) {
      if (used != axis) {
        res.problems.push_back(
            SP{SP::DoorSideWrongAxis{ctx.section, ctx.room, std::string(word), k, axis, used}});
        fits = false;
        break;
      }
    }
  }
  if (!fits) return;
  const auto from = res.resolve(Target{std::string_view("from")}, axis, *door.from);
  const auto to = res.resolve(Target{std::string_view("to")}, axis, *door.to);
  if (from && to) {
    entry.span = Span{from->length, to->length};
    entry.state = SpanState::settled;
  }
}

// The closets in order, each with its outline and door span. A closet of no kind the program
// draws goes straight into the room's problems and is left out; what goes wrong with the others
// goes into the resolver's problems, which the room's follow.
std::vector<ClosetEntry> closet_entries(Resolver& res, const Frame& frame, const job::Room& room,
                                        const std::optional<std::vector<Point>>& outline,
                                        std::vector<Problem>& problems) {
  std::vector<ClosetEntry> entries;
  if (!room.closets) return entries;
  const Ctx& ctx = res.ctx;
  const std::size_t n = room.corners.size();
  for (std::size_t k = 0; k < room.closets->size(); ++k) {
    const job::Closet& c = (*room.closets)[k];
    if (!c.bifold && !c.door) {
      problems.push_back(SP{SP::ClosetKindNotRuled{ctx.section, ctx.room, k}});
      continue;
    }
    res.closet = k;
    ClosetEntry entry{.index = k, .closet = &c, .outline = whole(res.outline(c.corners))};
    entry.state = c.door ? SpanState::unsettled : SpanState::not_needed;
    if (c.door && outline && c.wall[0] < n) {
      settle_door(res, frame, entry, (*outline)[c.wall[0]], (*outline)[(c.wall[0] + 1) % n]);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// A closet, or an opening, on a wall the room doesn't have can't be worked out. The sheet check
// refuses such walls before solving; this guards a direct call.
bool off_the_walls(const job::Room& room, const std::vector<ClosetEntry>& entries) {
  const std::size_t n = room.corners.size();
  const auto closet_off = [&](const ClosetEntry& e) { return e.closet->wall[0] >= n; };
  const auto opening_off = [&](const job::Opening& o) { return o.wall[0] >= n; };
  return std::any_of(entries.begin(), entries.end(), closet_off) ||
         (room.openings && std::any_of(room.openings->begin(), room.openings->end(), opening_off));
}

// Each opening's carpet edge, where its mark holds a length; the mark and its start point then
// count as used, like the numbers of the corners.
std::vector<std::optional<Edge>> carpet_edges(Resolver& res, const Frame& frame,
                                              const job::Room& room) {
  const std::size_t count = room.openings ? room.openings->size() : 0;
  std::vector<std::optional<Edge>> edges(count);
  for (std::size_t d = 0; d < count; ++d) {
    const auto id = doorway_edge(room, d);
    if (!id) continue;
    const auto found = frame.lengths.find(*id);
    const auto axis = frame.axes.find(*id);
    if (found == frame.lengths.end() || axis == frame.axes.end()) continue;
    res.origins_used.insert(found->second.origin);
    res.used(*id);
    edges[d] = Edge{*id, found->second.length, axis->second};
  }
  return edges;
}

// The room's outline, then each closet's, checked; each closet's area goes into its entry. Gives
// the room's area, or none when its outline failed the check.
std::optional<units::area::Area> check_outlines(const Ctx& ctx, const std::vector<Point>& pts,
                                                std::vector<ClosetEntry>& entries,
                                                std::vector<Problem>& problems) {
  std::optional<units::area::Area> area;
  if (auto checked_area = check_outline(ctx, std::nullopt, pts)) {
    area = *checked_area;
  } else {
    for (Problem& p : checked_area.error()) problems.push_back(std::move(p));
  }
  for (ClosetEntry& e : entries) {
    if (auto a = check_outline(ctx, e.index, *e.outline)) {
      e.area = *a;
    } else {
      for (Problem& p : a.error()) problems.push_back(std::move(p));
    }
  }
  return area;
}

// Closets may not overlap one another: their floor would count twice. Each pair once, lower
// index first. False on overflow.
bool check_overlaps(const Ctx& ctx, const std::vector<ClosetEntry>& entries,
                    std::vector<Problem>& problems) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      const int o = overlap(*entries[i].outline, *entries[j].outline);
      if (o == 2) return false;
      if (o == 1) {
        problems.push_back(
            SP{SP::ClosetsOverlap{ctx.section, ctx.room, entries[i].index, entries[j].index}});
      }
    }
  }
  return true;
}

// Which way the outline turns and how long each wall is.
struct Walls {
  int orientation = 0;  // +1 counter-clockwise with y up, -1 clockwise
  std::vector<std::int64_t> lengths;
  std::int64_t perimeter = 0;
};

// None on overflow.
std::optional<Walls> walls_of(const std::vector<Point>& pts) {
  const std::size_t n = pts.size();
  const auto twice = checked::shoelace(pts);
  if (!twice) return std::nullopt;
  Walls out{.orientation = geom::exact::sign128(*twice), .lengths = std::vector<std::int64_t>(n)};
  for (std::size_t i = 0; i < n; ++i) {
    const auto len = wall_length(pts[i], pts[(i + 1) % n]);
    if (!len) return std::nullopt;
    out.lengths[i] = len->v;
    const auto sum = geom::exact::add_checked64(out.perimeter, len->v);
    if (!sum) return std::nullopt;
    out.perimeter = *sum;
  }
  return out;
}

// A nose for every wall whose two corners both name an "on" mark the room uses, in corner order;
// a mark the room uses that lies along no whole wall is a problem.
std::vector<Nose> stair_noses(const Ctx& ctx, const job::Room& room, const Frame& frame,
                              const std::vector<std::int64_t>& walls,
                              std::vector<Problem>& problems) {
  const std::size_t n = room.corners.size();
  std::vector<Nose> noses;
  for (std::string_view mark : frame.on_marks) {
    const bool used =
        std::any_of(room.corners.begin(), room.corners.end(),
                    [&](const job::Corner& c) { return uses(c.x, mark) || uses(c.y, mark); });
    if (!used) continue;
    const auto axis_of = frame.axes.find(mark);
    const job::Axis axis = axis_of == frame.axes.end() ? job::Axis::x : axis_of->second;
    const auto ref = [&](std::size_t i) -> const job::Ref& {
      return axis == job::Axis::x ? room.corners[i].x : room.corners[i].y;
    };
    bool added = false;
    for (std::size_t i = 0; i < n; ++i) {
      if (names(ref(i), mark) && names(ref((i + 1) % n), mark)) {
        noses.push_back(Nose{std::string(mark), {i, (i + 1) % n}, units::Length{walls[i]}});
        added = true;
      }
    }
    if (!added)
      problems.push_back(SP{SP::OnMarkNotOnWall{ctx.section, ctx.room, std::string(mark)}});
  }
  std::stable_sort(noses.begin(), noses.end(),
                   [](const Nose& a, const Nose& b) { return a.corners < b.corners; });
  return noses;
}

// Each closet joined to the room by its connector through the wall; a closet whose connector
// fails adds its problems instead.
std::vector<SolvedCloset> connect_closets(const Ctx& ctx, const std::vector<ClosetEntry>& entries,
                                          const std::vector<Point>& pts, int orientation,
                                          std::vector<Problem>& problems) {
  const std::size_t n = pts.size();
  std::vector<SolvedCloset> closets;
  for (const ClosetEntry& e : entries) {
    const std::size_t w = e.closet->wall[0];
    std::optional<Span> span;
    if (e.state == SpanState::settled) span = e.span;
    auto made = connector(ctx, e.index, e.closet->corners, *e.outline, span, pts, orientation,
                          pts[w], pts[(w + 1) % n]);
    if (!made) {
      for (Problem& p : made.error()) problems.push_back(std::move(p));
      continue;
    }
    closets.push_back(SolvedCloset{made->size, *e.outline, std::move(made->corners), e.area});
  }
  return closets;
}

// The closets' floor with their connectors'. None on overflow.
std::optional<std::int64_t> closets_area(const std::vector<SolvedCloset>& closets) {
  std::int64_t total = 0;
  for (const SolvedCloset& c : closets) {
    const auto with =
        geom::exact::add_checked64(c.area.v, c.connector_size ? c.connector_size->area.v : 0);
    const auto sum = with ? geom::exact::add_checked64(total, *with) : std::nullopt;
    if (!sum) return std::nullopt;
    total = *sum;
  }
  return total;
}

}  // namespace

std::expected<SolvedRoom, std::vector<Problem>> solve_room(const job::Section& section,
                                                           const job::Room& room,
                                                           const Frame& frame) {
  const Ctx ctx{section.id, std::string(job::room_key(room)), frame.values};
  const auto too_big = [&] { return std::unexpected(std::vector<Problem>{ctx.overflow()}); };
  Resolver res(frame, ctx);
  std::vector<Problem> problems;

  // Everything read from the sheet first: the outline, the closets, the carpet edges. An absent
  // outline doesn't stop the reading, so that every problem in it is found at once.
  const std::optional<std::vector<Point>> outline = whole(res.outline(room.corners));
  std::vector<ClosetEntry> entries = closet_entries(res, frame, room, outline, problems);
  const std::vector<std::optional<Edge>> edges = carpet_edges(res, frame, room);

  // The resolver's problems follow the closet-kind ones, then one for several start points.
  if (res.origins_used.size() > 1) {
    std::vector<std::string> starts(res.origins_used.begin(), res.origins_used.end());
    res.problems.push_back(SP{SP::SeveralStartPoints{ctx.section, ctx.room, std::move(starts)}});
  }
  for (Problem& p : res.problems) problems.push_back(std::move(p));
  res.problems.clear();

  // Nothing more can be worked out without the whole outline and every closet's outline and
  // door span.
  const bool closets_failed = std::any_of(entries.begin(), entries.end(), [](const ClosetEntry& e) {
    return !e.outline || e.state == SpanState::unsettled;
  });
  if (!outline || closets_failed || off_the_walls(room, entries) || !problems.empty()) {
    return std::unexpected(std::move(problems));
  }
  const std::vector<Point>& pts = *outline;

  // The outlines must be sound before closets are compared, and the closets apart before
  // anything is measured along the walls.
  const std::optional<units::area::Area> area = check_outlines(ctx, pts, entries, problems);
  if (area && problems.empty() && !check_overlaps(ctx, entries, problems)) return too_big();
  if (!problems.empty()) return std::unexpected(std::move(problems));

  // Along the walls: the openings, the stair noses, the perimeter less the doors.
  const std::optional<Walls> walls = walls_of(pts);
  if (!walls) return too_big();
  auto opened = openings(ctx, room, frame, pts, walls->lengths, walls->orientation, edges);
  if (!opened) return too_big();
  for (Problem& p : opened->problems) problems.push_back(std::move(p));
  std::vector<Nose> noses = stair_noses(ctx, room, frame, walls->lengths, problems);
  const auto less_doors = geom::exact::sub_checked64(walls->perimeter, opened->on_walls);
  if (!less_doors) return too_big();

  // Connectors are worked out even after an opening or a nose failed, so that their problems
  // are reported together.
  std::vector<SolvedCloset> closets =
      connect_closets(ctx, entries, pts, walls->orientation, problems);
  if (!problems.empty()) return std::unexpected(std::move(problems));
  const auto in_closets = closets_area(closets);
  if (!in_closets) return too_big();

  // Assumptions in the order made: the resolver's, the openings', then the marks filled in and
  // those estimated.
  std::vector<Assumption> assumptions = std::move(res.assumptions);
  for (Assumption& a : opened->assumptions) assumptions.push_back(std::move(a));
  for (std::string_view m : res.filled_used)
    assumptions.push_back(assume::FilledIn{std::string(m)});
  for (std::string_view m : res.approx_used)
    assumptions.push_back(assume::Estimate{std::string(m)});

  return SolvedRoom{
      .section = section.id,
      .name = room.name,
      .id = room.id,
      .origin = res.origins_used.empty() ? std::string() : std::string(*res.origins_used.begin()),
      .outline = pts,
      .closets = std::move(closets),
      .noses = std::move(noses),
      .doorways = std::move(opened->doorways),
      .assumptions = std::move(assumptions),
      .area = *area,
      .closets_area = units::area::Area{*in_closets},
      .perimeter = units::Length{walls->perimeter},
      .perimeter_less_doors = units::Length{*less_doors},
  };
}

}  // namespace solve
