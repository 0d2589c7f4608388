/*
 * Draws the light a window throws on the floor, finds room for an exterior door's callout box and
 * words the callout's lines. The light is a four-cornered wedge, drawn as it is when it lies
 * within its floor polygon and otherwise replaced by the part of that polygon inside it. Yes-or-no
 * questions use the sign from `side_of`, while the cutting needs the cross products themselves and
 * so runs in 256 bits. `callout_lines` builds on `threshold_parts` and merges some of its entries.
 */
#include "plan/draw/draw_light.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "job/threshold.hpp"
#include "plan/draw/draw_kit.hpp"
#include "plan/floors.hpp"
#include "plan/geometry.hpp"
#include "plan/shape.hpp"
#include "plan/wide256.hpp"
#include "plan/window_carry.hpp"
#include "plan/windows.hpp"
#include "units/text.hpp"

namespace plan::symbols {

using namespace geom::exact;

namespace {

constexpr std::string_view not_measured = "NOT MEASURED";

// The sign of (f - e) x (p - e), exactly.
int side_of(View e, View f, View p) {
  // The differences are taken in 128 bits because two 64-bit coordinates can lie further apart
  // than 64 bits hold. For e (0,0), f (10,0) and p (0,5) the result is positive.
  return compare(product(i128{f.x} - e.x, i128{p.y} - e.y),
                 product(i128{f.y} - e.y, i128{p.x} - e.x));
}

// Whether the segments cross properly: each one's ends strictly on opposite sides of the other.
bool cross_properly(View a, View b, View c, View d) {
  // An end lying on the other segment gives 0 and therefore no crossing, so a wedge that merely
  // touches a wall still counts as whole.
  const int s1 = side_of(a, b, c), s2 = side_of(a, b, d);
  const int s3 = side_of(c, d, a), s4 = side_of(c, d, b);
  return s1 * s2 < 0 && s3 * s4 < 0;
}

// (f - e) x (p - e) in 256 bits.
wide::W256 cross(View e, View f, View p) {
  using namespace wide;
  return sub(smul(from_i128(i128{f.x} - e.x), from_i128(i128{p.y} - e.y)),
             smul(from_i128(i128{f.y} - e.y), from_i128(i128{p.x} - e.x)));
}

// p + (q - p) x sp / (sp - sq) on one axis, rounded half away from zero; an offset past 64 bits
// leaves p's coordinate.
std::int64_t crossing(std::int64_t p, std::int64_t q, const wide::W256& sp, const wide::W256& sq) {
  using namespace wide;
  // `clip` calls this only when the two values have strictly opposite signs, so the divisor `sp -
  // sq` is never zero.
  const W256 n = smul(from_i128(i128{q} - p), sp);
  const W256 d = sub(sp, sq);
  const bool negative_result = negative(n) != negative(d);
  const W256 un = negative(n) ? neg(n) : n;
  const W256 ud = negative(d) ? neg(d) : d;
  // (2|n| + |d|) / (2|d|) rounds the magnitude half up, and the sign is put back afterwards. From
  // 0 to 5 with values 1 and -1: n = 5, d = 2, (10 + 2) / 4 = 3 for the exact 2.5; towards -5 it
  // gives -3.
  W256 quotient = udiv(add(shl1(un), ud), shl1(ud));
  if (negative_result) quotient = neg(quotient);
  if (!fits_i64(quotient)) return p;
  return sat_add(p, low_i64(quotient));
}

// The polygon kept on the inner side of the edge e-f (sign s of the wedge's winding).
std::vector<View> clip(const std::vector<View>& polygon, View e, View f, int s) {
  using namespace wide;
  // One step of Sutherland-Hodgman clipping. Multiplying by the winding makes the inner side
  // positive for either direction of the wedge; a winding of 0 makes every value 0 and cuts
  // nothing.
  std::vector<View> out;
  const auto value = [&](View p) {
    const W256 c = cross(e, f, p);
    return s < 0 ? neg(c) : (s == 0 ? W256{} : c);
  };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const View p = polygon[i];
    const View q = polygon[(i + 1) % polygon.size()];
    const W256 sp = value(p), sq = value(q);
    const int a = sign(sp), b = sign(sq);
    // A point on the edge is kept, and a crossing is added only between strictly opposite sides,
    // so such a point isn't put out twice. Values 4 at (0,0) and -4 at (10,0) add (5,0).
    if (a >= 0) out.push_back(p);
    if ((a > 0 && b < 0) || (a < 0 && b > 0))
      out.push_back({crossing(p.x, q.x, sp, sq), crossing(p.y, q.y, sp, sq)});
  }
  return out;
}

}  // namespace

std::optional<std::span<const View>> light_in_room(const RoomShape& room, View probe) {
  for (const std::span<const View> polygon : pick::polygons_of(room))
    if (polygon.size() >= 3 && holds(polygon, probe)) return polygon;
  return std::nullopt;
}

void window_light(const RoomShape& room, const windows::WindowShape& window,
                  std::vector<draw::Item>& items) {
  const View n = unit(window.inward.first, window.inward.second);
  const std::int64_t width = window.width.v;
  const std::int64_t depth =
      windows::depth_into(room, window.wall.first, window.wall.second, window.inward)
          .value_or(width);
  // The smaller of 3/4 of the width and 3/5 of the depth, the width standing in for an unknown
  // depth. A width of 576 and a depth of 2400 give min(432, 1440) = 432, and the far edge then
  // flares by 108 at each end.
  const std::int64_t reach = std::min(sat_mul(width, 3) / 4, sat_mul(depth, 3) / 5);
  if (reach < 1) return;
  const std::int64_t r = std::min<std::int64_t>(reach, 768);
  const std::int64_t t = r / 4;
  const View a = window.ends.first, b = window.ends.second;
  const View d = unit(sat_sub(b.x, a.x), sat_sub(b.y, a.y));
  const View c = draw::moved(draw::moved(b, r, n), t, d);
  const View e = draw::moved(draw::moved(a, r, n), sat_neg(t), d);
  // The corners go round the wedge in order; the cutting below takes each neighbouring pair as an
  // edge.
  const std::vector<View> wedge{a, b, c, e};
  // The window's middle, moved up to 2 units inward (1024 / 512), so that the lookup asks about a
  // point off the wall line.
  const View probe{sat_add(mid(a.x, b.x), n.x / 512), sat_add(mid(a.y, b.y), n.y / 512)};

  const auto floor = light_in_room(room, probe);
  if (!floor) {
    draw::push_fill(items, wedge, draw::Ink::WindowLight);
    return;
  }
  // Both far corners inside isn't enough, as a wall may jut in between them; hence the test of the
  // three edges other than a-b, the one along the window.
  bool whole = holds(*floor, c) && holds(*floor, e);
  for (const auto& [p, q] : sides(*floor)) {
    if (!whole) break;
    whole =
        !cross_properly(p, q, b, c) && !cross_properly(p, q, c, e) && !cross_properly(p, q, e, a);
  }
  if (whole) {
    draw::push_fill(items, wedge, draw::Ink::WindowLight);
    return;
  }
  const int s = side_of(a, b, c);
  std::vector<View> cut(floor->begin(), floor->end());
  // The floor is cut by the wedge and not the other way round: the wedge is convex, so cutting by
  // each of its edges in turn is enough even for a floor with inward corners.
  for (std::size_t i = 0; i < 4; ++i) {
    cut = clip(cut, wedge[i], wedge[(i + 1) % 4], s);
    if (cut.size() < 3) return;
  }
  // Rounding can put neighbouring crossings on the same point; repeats are dropped before deciding
  // whether an area remains.
  std::vector<View> kept;
  for (const View p : cut)
    if (kept.empty() || kept.back() != p) kept.push_back(p);
  if (kept.size() < 3) return;
  draw::push_fill(items, std::move(kept), draw::Ink::WindowLight);
}

std::optional<View> callout_spot(const CalloutRoom& room, std::int64_t x, std::int64_t y,
                                 std::int64_t hw, std::int64_t hh, View along) {
  const auto fits = [&](const draw::Bx& box) {
    // A box may touch the area's border or another box; only going past the one or overlapping the
    // other rules it out.
    if (box.min_x < room.area.min_x || box.min_y < room.area.min_y || box.max_x > room.area.max_x ||
        box.max_y > room.area.max_y)
      return false;
    return std::ranges::none_of(room.placed, [&](const draw::Bx& o) {
      return o.min_y < box.max_y && o.min_x < box.max_x && box.min_x < o.max_x &&
             box.min_y < o.max_y;
    });
  };
  const draw::Bx box = draw::Bx::around({x, y}, hw, hh);
  if (fits(box)) return View{x, y};

  const auto shift = [](std::int64_t lo, std::int64_t hi, std::int64_t area_lo,
                        std::int64_t area_hi) {
    // Mends one end of the axis. A box larger than the area can't be mended, and the final `fits`
    // refuses it.
    if (lo < area_lo) return sat_sub(area_lo, lo);
    if (hi > area_hi) return sat_sub(area_hi, hi);
    return std::int64_t{0};
  };
  // The shift as a step along the wall, its magnitude rounded up; 0 when it leaves 64 bits.
  const auto step = [](std::int64_t s, std::int64_t u) -> std::int64_t {
    // Rounding up makes up for the truncation in `draw::moved`. A shift of 10 with a component of
    // 1000 gives 11, which moves 11 x 1000 / 1024 = 10; a step of 10 would move only 9.
    if (s == 0 || u == 0) return 0;
    const i128 magnitude = ceil_div(i128{sat_abs(s)} * 1024, sat_abs(u));
    const i128 signed_step = (s < 0) != (u < 0) ? -magnitude : magnitude;
    return fit64(signed_step).value_or(0);
  };
  const std::int64_t sx =
      step(shift(box.min_x, box.max_x, room.area.min_x, room.area.max_x), along.x);
  const std::int64_t sy =
      step(shift(box.min_y, box.max_y, room.area.min_y, room.area.max_y), along.y);
  // One slide has to serve both axes, so the larger is taken and checked again. A box within the
  // area but over a placed one has a slide of 0, so it ends without a spot.
  const std::int64_t s = sat_abs(sx) > sat_abs(sy) ? sx : sy;
  const View moved = draw::moved({x, y}, s, along);
  if (fits(draw::Bx::around(moved, hw, hh))) return moved;
  return std::nullopt;
}

std::vector<std::string> threshold_parts(const job::Threshold& threshold) {
  using Kind = job::Sill::Kind;
  std::vector<std::string> parts;
  // With nothing measured, one entry stands for all three. Otherwise sill, rise and door bottom
  // always come in this order, which `callout_lines` relies on.
  if (!threshold.sill && !threshold.rise && !threshold.door_bottom) {
    parts.push_back(fmt::format("Threshold {}", not_measured));
  } else {
    if (!threshold.sill)
      parts.push_back(fmt::format("Sill {}", not_measured));
    else if (threshold.sill->kind == Kind::none)
      parts.emplace_back("No sill");
    else if (threshold.sill->kind == Kind::aluminum_track)
      parts.emplace_back("Aluminum track");
    else
      parts.push_back(fmt::format("{} sill", threshold.sill->words()));
    parts.push_back(threshold.rise ? fmt::format("{} rise", threshold.rise->text)
                                   : fmt::format("rise {}", not_measured));
    parts.push_back(threshold.door_bottom
                        ? fmt::format("door bottom {} off subfloor", threshold.door_bottom->text)
                        : fmt::format("door bottom {}", not_measured));
  }
  if (threshold.transition) {
    // A transition of blanks alone adds no line.
    const std::string_view transition = units::text::trim(*threshold.transition);
    if (!transition.empty()) parts.emplace_back(transition);
  }
  return parts;
}

std::vector<std::string> callout_lines(const OpeningShape& opening,
                                       const job::Threshold& threshold) {
  std::string head = "EXT";
  const std::string_view leads_to =
      threshold.leads_to ? units::text::trim(*threshold.leads_to) : std::string_view{};
  if (!leads_to.empty()) head += fmt::format(" - to {}", leads_to);
  if (opening.kind != job::DoorKind::doorwall)
    head += fmt::format(" - {}", opening.width.fmt_sheet());
  std::vector<std::string> lines{std::move(head)};
  // A blank destination is treated like a missing one: left out of the head and given a line of
  // its own.
  if (leads_to.empty()) lines.push_back(fmt::format("leads to {}", not_measured));
  std::vector<std::string> parts = threshold_parts(threshold);
  // More than two entries means the first two are sill and rise, which share a line: "No sill" and
  // "rise NOT MEASURED" become "No sill, rise NOT MEASURED". An unmeasured threshold with a
  // transition has just two and stays as it is.
  if (parts.size() > 2 && !parts[0].starts_with("Threshold")) {
    parts[0] = fmt::format("{}, {}", parts[0], parts[1]);
    parts.erase(parts.begin() + 1);
  }
  lines.insert(lines.end(), parts.begin(), parts.end());
  return lines;
}

}  // namespace plan::symbols
