#include "plan/draw/draw_fills.hpp"

#include <algorithm>

#include "geom/cuts.hpp"
#include "geom/exact.hpp"
#include "geom/shape.hpp"
#include "plan/draw/draw_kit.hpp"
#include "plan/plan.hpp"
#include "plan/shape.hpp"
#include "units/length.hpp"

namespace plan::draw {

using namespace geom::exact;

namespace {

geom::Ring to_ring(const std::vector<View>& ring) {
  geom::Ring out;
  out.reserve(ring.size());
  for (View p : ring) out.push_back({p.x, p.y});
  return out;
}

// Whether the rings span more than any floor drawn with the program's commands, either way: a
// job file's mistyped number. Plank rows and joints grow with the floor, so such a one has none.
bool wider_than_drawn(const std::vector<std::vector<View>>& rings) {
  std::int64_t x0 = most, y0 = most, x1 = least, y1 = least;
  for (const auto& ring : rings) {
    for (const View p : ring) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  }
  return (x0 <= x1 && i128{x1} - x0 > units::widest) || (y0 <= y1 && i128{y1} - y0 > units::widest);
}

// The pitch doubled while it is shorter than `reach`, held at the largest i64.
std::int64_t thinned(std::int64_t pitch, std::int64_t reach) {
  while (pitch < std::max<std::int64_t>(reach, 1)) pitch = pitch > most / 2 ? most : pitch * 2;
  return pitch;
}

// Whether the point lies strictly left of the crossing of a-b at height p.y: the crossing is
// compared exactly, as a fraction, not rounded.
bool crossing_right_of(View a, View b, View p) {
  // crossing x = a.x + (p.y - a.y)(b.x - a.x)/(b.y - a.y) > p.x
  //   <=> ((a.x - p.x)(b.y - a.y) + (p.y - a.y)(b.x - a.x)) has the sign of (b.y - a.y).
  const i128 dy = i128{b.y} - a.y;
  Product first = product(i128{a.x} - p.x, dy);
  const Product second = product(i128{p.y} - a.y, i128{b.x} - a.x);
  // first + second > 0 exactly when first > -second.
  Product neg = second;
  if (neg.magnitude != 0) neg.negative = !neg.negative;
  const int sign = compare(first, neg);
  return dy > 0 ? sign > 0 : sign < 0;
}

bool inside(std::span<const View> ring, View p) {
  bool odd = false;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const View a = ring[i], b = ring[(i + 1) % n];
    if ((p.y >= a.y) != (p.y >= b.y) && crossing_right_of(a, b, p)) odd = !odd;
  }
  return odd;
}

}  // namespace

std::vector<std::vector<View>> fill_rings(const RoomShape& room) {
  std::vector<std::vector<View>> out;
  if (room.holes.empty()) {
    out.push_back(room.outline);
  } else {
    std::vector<geom::Ring> holes;
    holes.reserve(room.holes.size());
    for (const auto& h : room.holes) holes.push_back(to_ring(h));
    auto pieces = geom::fill_pieces(geom::Shape::with_holes(to_ring(room.outline), holes));
    if (pieces) {
      for (const geom::Ring& piece : *pieces) {
        std::vector<View> ring;
        ring.reserve(piece.size());
        for (geom::Point p : piece) ring.push_back({p.x, p.y});
        out.push_back(std::move(ring));
      }
    } else {
      out.push_back(room.outline);
    }
  }
  for (const auto& c : room.closets) out.push_back(c);
  for (const auto& c : room.connectors) out.push_back(c);
  return out;
}

Ink room_ink(const Plan& plan, std::string_view id) {
  if (auto product = plan.other_product(id)) return Ink::product_at(*product);
  if (plan.hard_of(id) != nullptr) return Ink::HardFloor;
  return plan.carpeted(id) ? Ink::Carpet : Ink::NoFloor;
}

void planks(const RoomShape& room, std::optional<job::Axis> direction, std::int64_t num,
            std::int64_t den, std::vector<Item>& items) {
  const u128 n = static_cast<u128>(std::max<std::int64_t>(num, 1));
  const u128 d = static_cast<u128>(std::max<std::int64_t>(den, 1));
  const u128 q = (4 * d + n - 1) / n;
  const std::int64_t reach = q > static_cast<u128>(most) ? most : static_cast<std::int64_t>(q);
  const auto rings = fill_rings(room);
  if (wider_than_drawn(rings)) return;
  if (!direction) {
    const std::int64_t pitch = thinned(192, reach);
    for (const auto& ring : rings) {
      rows(ring, false, pitch, false, items);
      rows(ring, true, pitch, false, items);
    }
    return;
  }
  const std::int64_t pitch = thinned(128, reach);
  for (const auto& ring : rings) rows(ring, *direction == job::Axis::y, pitch, true, items);
}

void rows(std::span<const View> ring_in, bool across, std::int64_t pitch, bool joints,
          std::vector<Item>& items) {
  if (ring_in.size() < 3 || pitch < 1) return;
  // Worked as rows parallel to x; across swaps x and y on the way in and on the way out.
  std::vector<View> ring(ring_in.begin(), ring_in.end());
  if (across)
    for (View& p : ring) std::swap(p.x, p.y);
  auto out = [&](View a, View b) {
    if (across) std::swap(a.x, a.y), std::swap(b.x, b.y);
    push_line(items, a, b, Stroke::Plank);
  };
  std::int64_t lo = ring[0].y, hi = ring[0].y;
  for (View p : ring) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
  const std::size_t n = ring.size();
  std::vector<std::int64_t> xs;
  constexpr std::int64_t joint = 768, stagger = 256;
  for (std::int64_t y = clamp64(mul_sat128(pitch, add_sat128(floor_div(lo, pitch), 1))); y < hi;
       y = sat_add(y, pitch)) {
    xs.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const View a = ring[i], b = ring[(i + 1) % n];
      if ((y >= a.y) == (y >= b.y)) continue;
      const i128 q = i128{sat_sub(y, a.y)} * sat_sub(b.x, a.x) / sat_sub(b.y, a.y);
      xs.push_back(sat_add(a.x, clamp64(q)));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      const std::int64_t x0 = xs[k], x1 = xs[k + 1];
      if (x0 >= x1) continue;
      out({x0, y}, {x1, y});
      if (!joints) continue;
      const std::int64_t s =
          static_cast<std::int64_t>(stagger * rem_euclid(floor_div(y, pitch), 3));
      const std::int64_t y2 = sat_add(y, pitch);
      for (std::int64_t x = clamp64(s + joint * (floor_div(i128{x0} - s, joint) + 1)); x < x1;
           x = sat_add(x, joint)) {
        if (inside(ring, {x, y2})) out({x, y}, {x, y2});
      }
    }
  }
}

bool no_carpet_name(const Plan& plan, const Item& item) {
  const Label* label = item.label();
  const auto* name = label == nullptr ? nullptr : label->subject.as<Subject::RoomName>();
  if (name == nullptr) return false;
  const std::size_t g = name->group, r = name->room;
  if (g >= plan.groups.size() || r >= plan.groups[g].rooms.size()) return false;
  return !plan.carpeted(plan.groups[g].rooms[r].id);
}

}  // namespace plan::draw
