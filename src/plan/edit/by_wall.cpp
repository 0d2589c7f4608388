/*
 * Grows a room outline corner by corner and tests each change against the outline itself and
 * against the other rooms before keeping it. When corners are to move, put and set_run build the
 * new path in a copy and store it only after the tests have passed, so a refused wall leaves the
 * state as it was. The tests go from length and reach to crossings, then to rooms entered, and for
 * a closed outline last to rooms covered. The closing methods only judge the present corners and
 * add none.
 */
#include "plan/edit/by_wall.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "geom/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/trace.hpp"

namespace plan::walls_ {
namespace {

using geom::exact::most;
using geom::exact::sat_abs;
using geom::exact::sat_add;
using geom::exact::sat_sub;
using units::Length;
using u128 = unsigned __int128;

constexpr std::int64_t kReach = units::reach;  // from the start, per axis

constexpr const char* kNoLength = "A wall needs a length: type one, or point farther.";
std::string too_far_words() {
  return fmt::format("That wall runs over {} from the start: no room runs that far.",
                     Length{kReach}.fmt_sheet());
}
constexpr const char* kCrosses =
    "That wall crosses or runs back over another: a room's walls never do.";
constexpr const char* kCloseCrosses =
    "Closing here would cross or run back over another wall. Fix a wall, or take one back.";
constexpr const char* kTooFew = "Draw two walls or more first: then C closes the room.";

WallPut by_wall_refusal(std::string words) {
  return WallPut{WallPut::Kind::Refusal, std::move(words), {}};
}
WallPut put_kind(WallPut::Kind k) { return WallPut{k, {}, {}}; }

// With closed set, the side from the last corner back to the first is tested as well, so corners
// must not repeat the start. Every result other than Clear counts as not clear.
bool clear(const std::vector<Point>& corners, bool closed) {
  std::vector<View> points;
  points.reserve(corners.size());
  for (const Point& p : corners) points.push_back({p.x, p.y});
  return trace::path_checked(points, closed) == trace::PathCheck::Clear;
}

// The difference is taken in 128 bits, so corners at opposite ends of the 64-bit range can't
// overflow it. A corner exactly kReach away is still allowed.
bool beyond(Point start, Point p) {
  const auto off = [](std::int64_t a, std::int64_t b) {
    const __int128 d = __int128{a} - b;
    return d > kReach || d < -kReach;
  };
  return off(p.x, start.x) || off(p.y, start.y);
}

// The corner a run leads to from `from`: right by dx and down by dy (the frame's y is up).
Point after(Point from, Length dx, Length dy) {
  return {sat_add(from.x, dx.v), sat_sub(from.y, dy.v)};
}

std::string sheet_size(std::int64_t v) { return Length{sat_abs(v)}.fmt_sheet(); }

}  // namespace

// A square run takes its way from the sign of the step that isn't zero, so dy = -192 reads "Up
// 1'0"; the size is printed without a sign. A run of no length would read as Down.
std::string Run::words() const {
  if (dy.v == 0 || dx.v == 0) {
    const char* way = dx.v < 0 ? "Left" : dx.v > 0 ? "Right" : dy.v < 0 ? "Up" : "Down";
    return fmt::format("{} {}", way, sheet_size(dx.v != 0 ? dx.v : dy.v));
  }
  return fmt::format("{} {}, {} {}", sheet_size(dx.v), dx.v < 0 ? "left" : "right",
                     sheet_size(dy.v), dy.v < 0 ? "up" : "down");
}

Length Run::shown_len() const {
  const auto sq = [](std::int64_t v) {
    // Negating in unsigned 128 bits also works for the least 64-bit value, whose magnitude 2^63
    // has no signed 64-bit form. Two such squares add up to 2^127, which still fits.
    const u128 m =
        v < 0 ? u128{0} - static_cast<u128>(static_cast<__int128>(v)) : static_cast<u128>(v);
    return m * m;
  };
  const u128 s = geom::exact::isqrt(sq(dx.v) + sq(dy.v));
  // Above most - 8 the added 8 would pass the 64-bit range, so the length is capped first.
  if (s > static_cast<u128>(most - 8)) return Length{most};
  // Adding half an inch (8) and clearing the low four bits rounds to whole inches: 7 becomes 15
  // and then 0, 8 becomes 16 and stays.
  return Length{static_cast<std::int64_t>((s + 8) & ~u128{15})};
}

std::expected<Walls, std::string> Walls::among(Point start, std::vector<Other> others) {
  if (std::optional<Inside> in = inside(others, start)) return std::unexpected(in->words());
  Walls w;
  w.corners = {start};
  w.others = std::move(others);
  return w;
}

// Only Put adds a corner. Closed adds none because the start is never repeated, and after RunsInto
// the caller can put the stop run instead.
WallPut Walls::put(Length dx, Length dy) {
  if (dx.v == 0 && dy.v == 0) return by_wall_refusal(kNoLength);
  const Point start = corners.front();
  const Point last = corners.back();
  const Point next = after(last, dx, dy);
  if (beyond(start, next)) return by_wall_refusal(too_far_words());
  if (next != start) {
    std::vector<Point> path = corners;
    path.push_back(next);
    if (!clear(path, false)) return by_wall_refusal(kCrosses);
    if (std::optional<RunInto> into = runs_into(last, next))
      return WallPut{WallPut::Kind::RunsInto, {}, *std::move(into)};
    corners.push_back(next);
    return put_kind(WallPut::Kind::Put);
  }
  // Two corners are a single wall, and going back to the start would only retrace it.
  if (corners.size() <= 2) return by_wall_refusal(kTooFew);
  if (!clear(corners, true)) return by_wall_refusal(kCloseCrosses);
  if (std::optional<RunInto> into = runs_into(last, start))
    return WallPut{WallPut::Kind::RunsInto, {}, *std::move(into)};
  if (std::optional<std::string> cover = covers(others, corners))
    return by_wall_refusal(*std::move(cover));
  return put_kind(WallPut::Kind::Closed);
}

// The other walls keep their runs, so every corner after wall i shifts along with it. That can
// push a wall the user didn't touch into a room, which is why all sides are tested again.
WallPut Walls::set_run(std::size_t i, Length dx, Length dy) {
  std::vector<Run> rs = runs();
  if (i >= rs.size()) return by_wall_refusal("There's no such wall.");
  if (dx.v == 0 && dy.v == 0) return by_wall_refusal(kNoLength);
  rs[i] = Run{dx, dy};
  const Point start = corners.front();
  std::vector<Point> laid{start};
  for (const Run& r : rs) {
    laid.push_back(after(laid.back(), r.dx, r.dy));
    if (beyond(start, laid.back())) return by_wall_refusal(too_far_words());
  }
  const bool closed = laid.back() == start;
  if (closed) laid.pop_back();
  if (!clear(laid, closed)) return by_wall_refusal(closed ? kCloseCrosses : kCrosses);
  // An open path of n corners has n - 1 walls. A closed one has n, and the modulo below leads the
  // last of them back to corner 0.
  const std::size_t sides = closed ? laid.size() : laid.size() - 1;
  for (std::size_t k = 0; k < sides; ++k) {
    if (auto in = first_into(others, laid[k], laid[(k + 1) % laid.size()])) {
      const Other& o = others[in->first];
      return by_wall_refusal(fix_into_words(k, o.name, o.wall));
    }
  }
  if (closed)
    if (std::optional<std::string> cover = covers(others, laid))
      return by_wall_refusal(*std::move(cover));
  corners = std::move(laid);
  return put_kind(closed ? WallPut::Kind::Closed : WallPut::Kind::Put);
}

// Square means the closing wall runs along one axis and turns a corner at both ends. If it were
// parallel to the first or last wall it would carry that wall on or run back over it, so it counts
// as Off.
ClosingRun Walls::closing() const {
  const std::vector<Run> rs = runs();
  if (corners.size() <= 2 || rs.empty()) return {};
  const Point start = corners.front(), last = corners.back();
  const Length dx{sat_sub(start.x, last.x)}, dy{sat_sub(last.y, start.y)};
  const auto parallel = [&](const Run& r) {
    // Two runs are parallel when their cross product is zero; 128 bits hold the products of any
    // two 64-bit steps.
    return __int128{dx.v} * r.dy.v == __int128{dy.v} * r.dx.v;
  };
  // Exactly one step may be zero. Both zero, with the last corner on the start, gives Off.
  const bool square = (dx.v == 0) != (dy.v == 0);
  if (square && !parallel(rs.back()) && !parallel(rs.front()) && clear(corners, true))
    return {ClosingRun::Kind::Square, dx, dy};
  return {ClosingRun::Kind::Off, dx, dy};
}

// A Square result already includes a clear closed path, so only the other rooms are left to test.
std::optional<std::string> Walls::close() const {
  const ClosingRun c = closing();
  switch (c.kind) {
  case ClosingRun::Kind::TooFew: return kTooFew;
  case ClosingRun::Kind::Square: return closed_clear();
  case ClosingRun::Kind::Off: break;
  }
  return fmt::format(
      "The last corner isn't on the start: {}. Fix a wall, or close with one more wall.",
      short_words(c.dx, c.dy));
}

// Takes an angled closing wall too, so it tests the closed path itself instead of asking
// closing().
std::optional<std::string> Walls::close_with_one_more() const {
  if (corners.size() <= 2) return kTooFew;
  if (!clear(corners, true)) return kCloseCrosses;
  return closed_clear();
}

std::optional<std::string> Walls::closed_clear() const {
  if (std::optional<RunInto> into = runs_into(corners.back(), corners.front()))
    return fmt::format("That runs into {}. Rooms never overlap.",
                       room_or_wall(into->name, into->gap));
  return covers(others, corners);
}

// Catches what runs_into can't: an outline drawn all round a room has no wall entering it. The
// methods here call it only after clear has accepted the closed outline.
std::optional<std::string> Walls::covers(const std::vector<Other>& others,
                                         const std::vector<Point>& corners) {
  const std::vector<geom::Shape> room{geom::Shape::simple(corners)};
  for (const Other& o : others) {
    // Past the booleans' range nothing can be told, and no refusal is made up for it.
    const std::expected<bool, geom::BooleanFail> over = overlaps(room, o.shapes);
    if (over && *over) return fmt::format("That room would cover {}. Rooms never overlap.", o.name);
  }
  return std::nullopt;
}

// The hit is a fraction t of the way from p to q, and the stop is that part of the run. A run of
// 400 that meets the wall face after 128 has t = 128/400, and 400 * 128 / 400 gives a stop of 128.
std::optional<RunInto> Walls::runs_into(Point p, Point q) const {
  const std::optional<std::pair<std::size_t, Frac>> hit = first_into(others, p, q);
  if (!hit) return std::nullopt;
  const auto& [index, t] = *hit;
  const __int128 dx = __int128{q.x} - p.x, dy = __int128{p.y} - q.y;
  RunInto into;
  into.name = others[index].name;
  into.gap = others[index].wall;
  __int128 px = 0, py = 0;
  const bool fits =
      !__builtin_mul_overflow(dx, t.num, &px) && !__builtin_mul_overflow(dy, t.num, &py);
  // No stop is offered when t is 0, since that run would have no length, or when either step falls
  // between sixteenths, since the corner would miss the face.
  if (fits && t.num > 0 && px % t.den == 0 && py % t.den == 0) {
    const std::optional<std::int64_t> sx = geom::exact::fit64(px / t.den),
                                      sy = geom::exact::fit64(py / t.den);
    if (sx && sy) {
      into.can_stop = true;
      into.stop = Run{Length{*sx}, Length{*sy}};
    }
  }
  return into;
}

// Gives one run fewer than there are corners: the closing wall of a closed outline is not among
// them.
std::vector<Run> Walls::runs() const {
  std::vector<Run> out;
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const Point a = corners[i], b = corners[i + 1];
    out.push_back({Length{sat_sub(b.x, a.x)}, Length{sat_sub(a.y, b.y)}});
  }
  return out;
}

Length Walls::wall() const {
  std::int64_t w = 0;
  for (const Other& o : others) w = std::max(w, o.wall.v);
  return Length{w};
}

std::string into_words(std::string_view name, Length gap, bool can_stop) {
  const std::string who = room_or_wall(name, gap);
  if (!can_stop) return fmt::format("That runs into {}. Rooms never overlap.", who);
  if (gap.v <= 0) return fmt::format("That runs into {}. Stop at its wall?", who);
  return fmt::format("That runs into {}. Stop against it?", who);
}

std::string fix_into_words(std::size_t wall, std::string_view name, Length gap) {
  return fmt::format("Then wall {} runs into {}. Rooms never overlap.", wall + 1,
                     room_or_wall(name, gap));
}

std::string short_words(Length dx, Length dy) {
  std::vector<std::string> pieces;
  if (dx.v != 0) pieces.push_back(fmt::format("{} short across", gap_len(dx)));
  if (dy.v != 0) pieces.push_back(fmt::format("{} short down", gap_len(dy)));
  return fmt::format("{}", fmt::join(pieces, ", "));
}

}  // namespace plan::walls_
