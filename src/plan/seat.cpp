/*
 * Seats a room's openings on its walls and puts their widths and depths into words. Each wall is
 * treated as a line from its start corner: points are projected onto it to get distances in
 * sixteenths, a free stretch is chosen among the taken ones, and the result is turned back into
 * points. Placed doors that fit go first, then the others in list order, each avoiding closet
 * connectors and openings already seated. Products are formed in 128 bits and sums stop at the
 * 64-bit limits, so extreme coordinates don't wrap.
 */
#include "plan/seat.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "geom/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/titles.hpp"
#include "solve/doorway.hpp"

namespace plan {

using namespace geom::exact;
namespace {

// `base` moved by step * k / den in one coordinate; a move past 64 bits leaves `base` as it is.
std::int64_t seat_moved(std::int64_t base, std::int64_t step, std::int64_t k, std::int64_t den) {
  // The division drops the fraction toward zero, so steps forward and back are equally long: 288 *
  // 819 / 1024 gives 230 and -288 gives -230. `den` must not be zero.
  const auto q = fit64(i128{step} * k / den);
  return q ? sat_add(base, *q) : base;
}

// p + u * k, u a direction with 1024 standing for 1.
View seat_along(View p, View u, std::int64_t k) {
  return {seat_moved(p.x, u.x, k, 1024), seat_moved(p.y, u.y, k, 1024)};
}

// (p - from) . u, not divided.
i128 seat_dot(View p, View from, View u) {
  return i128{sat_sub(p.x, from.x)} * u.x + i128{sat_sub(p.y, from.y)} * u.y;
}

// The place of p along the wall from `from`, in sixteenths; 0 when it doesn't fit.
std::int64_t seat_projection(View p, View from, View u) {
  return fit64(seat_dot(p, from, u) / 1024).value_or(0);
}

// How far p lies off the wall line; the largest value when that doesn't fit.
std::int64_t off_line(View p, View from, View u) {
  // The cross product grows with the distance from the line, and its sign, dropped below, tells
  // the side. For a corner 64 above a wall along +x it is 64 * 1024, which divides to 64.
  i128 cross = i128{sat_sub(p.x, from.x)} * u.y - i128{sat_sub(p.y, from.y)} * u.x;
  cross /= 1024;
  if (cross < 0) cross = -cross;
  return fit64(cross).value_or(most);
}

// The doorway's stretch of the wall: the connector and the closet corners no further off the
// wall line than the connector reaches.
std::optional<Taken> closet_span(const Doorway& d, View p, View u) {
  // A doorway without connector points takes no stretch of the wall, even if its closet touches
  // it.
  if (d.connector.empty()) return std::nullopt;
  std::int64_t r = 0;
  for (View c : d.connector) r = std::max(r, off_line(c, p, u));
  // One sixteenth of slack on top of the furthest connector point: with a reach of 64, closet
  // corners up to 65 off the line count.
  const std::int64_t reach = sat_add(r, 1);
  std::int64_t lo = most;
  std::int64_t hi = least;
  auto take = [&](View c) {
    const std::int64_t t = seat_projection(c, p, u);
    lo = std::min(lo, t);
    hi = std::max(hi, t);
  };
  for (View c : d.connector) take(c);
  for (View c : d.closet) {
    if (off_line(c, p, u) <= reach) take(c);
  }
  return Taken{lo, hi};
}

bool shrunk(const solve::SolvedRoom& solved, std::size_t index) {
  return std::ranges::any_of(solved.assumptions, [&](const solve::Assumption& a) {
    const auto* s = std::get_if<solve::assume::DoorShrunk>(&a);
    return s && s->door == index;
  });
}

std::string width_words(const job::Opening& o, const solve::SolvedRoom& solved, std::size_t index,
                        units::Length w) {
  // The text as written is used only if it parses; otherwise the width in use is shown with its
  // reason.
  if (o.width && units::Length::from_str(*o.width)) {
    return o.yours ? fmt::format("{} (yours)", *o.width) : *o.width;
  }
  std::string_view reason = o.yours ? "the door width setting" : "none measured";
  if (shrunk(solved, index)) {
    reason = o.yours ? "the door width setting, shrunk to fit" : "none measured, shrunk to fit";
  }
  return fmt::format("{} ({})", ft_in(w), reason);
}

std::string mark_words(const job::Job& job, std::string_view section, std::string_view id) {
  for (const job::Section& s : job.sections) {
    if (s.id != section) continue;
    for (const job::Mark& m : s.marks) {
      if (m.id != id) continue;
      return m.to ? fmt::format("{} {}", m.value, *m.to) : m.value;
    }
  }
  // An id with no mark in this section is shown as it is.
  return std::string(id);
}

std::string depth_words(const job::Opening& o, const job::Job& job, std::string_view section,
                        std::optional<std::string_view> edge, units::Length depth) {
  if (edge) {
    const std::string words = mark_words(job, section, *edge);
    if (o.edge && o.edge->name()) return fmt::format("{} ({})", ft_in(depth), words);
    return fmt::format("{} ({}, from the other door on this wall)", ft_in(depth), words);
  }
  if (depth.v != 0) {
    if (o.yours) return fmt::format("{} (the doorway setting)", ft_in(depth));
    return fmt::format("{} ({})", ft_in(depth), "none measured");
  }
  // This comes before the look at `to`, so a flush opening that isn't `yours` never names it.
  if (!o.yours) return "Flush at the wall (one number on that wall)";
  if (o.to) return fmt::format("Flush at the wall (onto {})", *o.to);
  return "Flush at the wall";
}

}  // namespace

// The result is in list order, but openings whose corners are out of range or whose wall has no
// length are missing from it. A position in it may therefore differ from the index in the room,
// which `door` keeps. `twice_area` must have the sign of this very outline, or the normals point
// outward.
std::vector<OpeningShape> openings(const job::Room& room, const solve::SolvedRoom& solved,
                                   const std::vector<View>& outline,
                                   const std::vector<Doorway>& doorways,
                                   const std::vector<PlacedAt>& placed, __int128 twice_area,
                                   const std::string& id, const job::Job& job) {
  if (!room.openings) return {};
  const std::vector<job::Opening>& list = *room.openings;
  const std::size_t n = outline.size();

  auto placed_at = [&](std::size_t i) -> std::optional<units::Length> {
    for (const PlacedAt& p : placed) {
      if (p.first == i) return p.second;
    }
    return std::nullopt;
  };
  // The distance from the wall's start corner of a placed door that still fits on its wall.
  auto fitting = [&](std::size_t i) -> std::optional<units::Length> {
    const job::Opening& o = list[i];
    const auto f = placed_at(i);
    // The index checks must come before the outline is read. An opening with a measured spot is
    // never treated as placed.
    if (!f || o.wall[0] >= n || o.wall[1] >= n || o.at) return std::nullopt;
    const View p = outline[o.wall[0]];
    const View q = outline[o.wall[1]];
    const auto len = solve::wall_length(p.x, p.y, q.x, q.y);
    if (!len) return std::nullopt;
    const units::Length w = solve::opening_width(o, solved, i);
    // The capped sum keeps a huge distance from wrapping to a small one that would seem to fit.
    if (sat_add(f->v, w.v) > len->v || f->v < 0) return std::nullopt;
    return f;
  };

  // Fitting doors come first, so that an unplaced door with a smaller index gives way to them.
  // With just door 1 placed the order is 1, 0.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (fitting(i)) order.push_back(i);
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!fitting(i)) order.push_back(i);
  }

  // The ends are kept as points, not distances, because an opening may name the same wall from its
  // other corner and must measure them from there.
  struct Seated {
    std::size_t a, b;
    View end_a, end_b;
  };
  std::vector<Seated> seated;
  std::vector<std::optional<OpeningShape>> slots(list.size());

  for (const std::size_t i : order) {
    const job::Opening& o = list[i];
    if (o.wall[0] >= n || o.wall[1] >= n) continue;
    const auto a = std::size_t(o.wall[0]);
    const auto b = std::size_t(o.wall[1]);
    const View p = outline[a];
    const View q = outline[b];
    const View u = unit(sat_sub(q.x, p.x), sat_sub(q.y, p.y));

    // `h` counts the openings that name the wall in the same corner order, this one included, and
    // `l` those before it. The spread point is (l + 1) / (h + 1) along the wall: 640 and 1280 for
    // two on 1920.
    std::int64_t h = 0;
    std::int64_t l = 0;
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (list[k].wall == o.wall) {
        ++h;
        if (k < i) ++l;
      }
    }
    const View spread{seat_moved(p.x, sat_sub(q.x, p.x), l + 1, h + 1),
                      seat_moved(p.y, sat_sub(q.y, p.y), l + 1, h + 1)};

    const units::Length w = solve::opening_width(o, solved, i);

    std::vector<Taken> spans;
    for (const Doorway& d : doorways) {
      if (!(d.wall == std::pair{a, b} || d.wall == std::pair{b, a})) continue;
      if (auto s = closet_span(d, p, u)) spans.push_back(*s);
    }
    // A copy, because the closet spans alone go into the shape, while seated openings are added
    // here.
    std::vector<Taken> taken = spans;
    for (const Seated& s : seated) {
      if (!((s.a == a && s.b == b) || (s.a == b && s.b == a))) continue;
      const std::int64_t ta = seat_projection(s.end_a, p, u);
      const std::int64_t tb = seat_projection(s.end_b, p, u);
      taken.emplace_back(std::min(ta, tb), std::max(ta, tb));
    }

    const auto len = solve::wall_length(p.x, p.y, q.x, q.y);
    if (!len) continue;

    OpeningShape shape;
    // Half of an odd width rounds down; the far end uses `w.v - half`, so no sixteenth is lost.
    const std::int64_t half = w.v / 2;
    // A fitting placed door takes its distance as given, without a look at the taken stretches.
    if (const auto f = fitting(i)) {
      shape.middle = seat_along(p, u, sat_add(f->v, half));
      shape.ends = std::pair{seat_along(p, u, f->v), seat_along(p, u, sat_add(f->v, w.v))};
      shape.from_corner = *f;
    } else {
      const std::int64_t t = seat_projection(spread, p, u);
      const std::int64_t start = sat_sub(t, half);
      if (const auto s = free_spot(start, w.v, len->v, taken)) {
        // An unmoved opening uses the spread point itself, as walking there along the rounded
        // direction could miss it.
        const View c = *s == start ? spread : seat_along(p, u, sat_add(*s, half));
        const i128 d = seat_dot(q, p, u);
        auto on_wall = [&](View e) {
          // An end that rounding pushes past a corner is pulled back onto it.
          if (seat_dot(e, p, u) > d) e = q;
          if (seat_dot(e, p, u) < 0) e = p;
          return e;
        };
        shape.middle = c;
        shape.ends = std::pair{on_wall(seat_along(c, u, -half)),
                               on_wall(seat_along(c, u, sat_sub(w.v, half)))};
      }
    }
    // An opening without a seat takes no room from those after it.
    if (shape.ends) seated.push_back({a, b, shape.ends->first, shape.ends->second});

    units::Length depth =
        solve::default_doorway(o.to ? std::optional<std::string_view>(*o.to) : std::nullopt);
    // The first solved doorway for this opening replaces the default, also when its depth is 0.
    for (const solve::Doorway& d : solved.doorways) {
      if (d.door == i) {
        depth = d.depth;
        break;
      }
    }
    const auto edge = solve::doorway_edge(room, i);

    shape.wall_start = p;
    shape.wall_end = q;
    shape.spot_measured = o.at.has_value();
    shape.wall_length = *len;
    shape.closet_spans = std::move(spans);
    if (o.edge && o.edge->name()) shape.edge = *o.edge->name();
    shape.width = w;
    shape.width_text = width_words(o, solved, i, w);
    shape.depth_text = depth_words(o, job, solved.section, edge, depth);
    shape.to = o.to;
    // A quarter turn of the wall's direction, its side chosen by the way the outline runs: (1024,
    // 0) gives (0, 1024) for a positive area, otherwise (0, -1024).
    shape.inward =
        twice_area > 0 ? std::pair{clamp64(-i128{u.y}), u.x} : std::pair{u.y, clamp64(-i128{u.x})};
    shape.depth = depth;
    shape.has_edge = edge.has_value();
    shape.door = OpeningRef{.room = id, .index = i, .offset = 0, .drawn = false, .yours = o.yours};
    shape.kind = o.kind.value_or(job::DoorKind::door);
    shape.exterior = o.exterior;
    shape.heights = o.heights;
    slots[i] = std::move(shape);
  }

  std::vector<OpeningShape> out;
  for (auto& s : slots) {
    if (s) out.push_back(std::move(*s));
  }
  return out;
}

}  // namespace plan
