/*
 * Winds rings to a wanted direction and measures shapes, both through the signed sum of shoelace:
 * its sign gives the direction, its magnitude twice the area. Areas are built from magnitudes, so
 * they don't depend on a shape having been wound first. No sum is stored; each call works it out
 * from the points.
 */
#include "geom/shape.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "geom/touch.hpp"

namespace geom {

__int128 shoelace(const Ring& ring) {
  if (ring.size() < 2) return 0;
  // Each term fits 128 bits; the running sum may not, near the 64-bit coordinate limits. Count
  // the wraps so that the result saturates instead of depending on the order of the terms.
  __int128 sum = 0;
  std::int64_t carry = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point p = ring[i], q = ring[(i + 1) % ring.size()];
    const __int128 term = static_cast<__int128>(p.x) * q.y - static_cast<__int128>(q.x) * p.y;
    // The builtin stores the wrapped sum, so the true one is sum + carry * 2^128. Wraps up and
    // down cancel, and a final carry of 0 means sum is exact.
    if (__builtin_add_overflow(sum, term, &sum)) carry += term > 0 ? 1 : -1;
  }
  if (carry > 0) return exact::most128;
  if (carry < 0) return exact::least128;
  return sum;
}

Ring wound(const Ring& ring, bool positive) {
  Ring copy = ring;
  wind(copy, positive);
  return copy;
}

void wind(Ring& ring, bool positive) {
  // A ring of sum 0 asked to be positive is reversed on every call, so winding it twice restores
  // the first order.
  if (ring.size() >= 2 && (shoelace(ring) > 0) != positive) std::reverse(ring.begin(), ring.end());
}

bool pinched(const Ring& ring) {
  Ring sorted = ring;
  std::sort(sorted.begin(), sorted.end());
  // on_edges leaves out points equal to an edge's own ends, so repeated points need this separate
  // test.
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return true;
  return !touch::on_edges(ring).empty();
}

Shape Shape::simple(const Ring& ring) { return Shape{wound(ring, true), {}}; }

Shape Shape::with_holes(const Ring& outer, const std::vector<Ring>& holes) {
  Shape shape{outer, holes};
  shape.wind();
  return shape;
}

void Shape::wind() {
  // The member hides the free function of the same name, hence the qualifier.
  geom::wind(outer, true);
  for (Ring& hole : holes) geom::wind(hole, false);
}

__int128 Shape::wind_and_twice_area() {
  // Must reverse under the same condition as the free wind, or the two ways of winding would
  // disagree.
  const auto wound_size = [](Ring& ring, bool positive) {
    const __int128 sum = shoelace(ring);
    if (ring.size() >= 2 && (sum > 0) != positive) std::reverse(ring.begin(), ring.end());
    return exact::abs_sat128(sum);
  };
  __int128 area = wound_size(outer, true);
  for (Ring& hole : holes) area = exact::sub_sat128(area, wound_size(hole, false));
  return area;
}

__int128 Shape::twice_area() const {
  __int128 area = exact::abs_sat128(shoelace(outer));
  for (const Ring& hole : holes) area = exact::sub_sat128(area, exact::abs_sat128(shoelace(hole)));
  return area;
}

std::vector<std::span<const Point>> Shape::rings() const {
  std::vector<std::span<const Point>> all;
  all.reserve(1 + holes.size());
  all.emplace_back(outer);
  for (const Ring& hole : holes) all.emplace_back(hole);
  return all;
}

namespace {

void grow(std::optional<Box>& box, const Ring& ring) {
  for (Point p : ring) {
    // The first point seeds the box, so empty rings leave it unset and no invented corner can
    // widen it.
    if (!box) {
      box = Box{p, p};
      continue;
    }
    box->least.x = std::min(box->least.x, p.x);
    box->least.y = std::min(box->least.y, p.y);
    box->greatest.x = std::max(box->greatest.x, p.x);
    box->greatest.y = std::max(box->greatest.y, p.y);
  }
}

void grow(std::optional<Box>& box, const Shape& shape) {
  each_ring(shape, [&](const Ring& ring) { grow(box, ring); });
}

}  // namespace

std::optional<Box> bounds(const std::vector<Shape>& shapes) {
  std::optional<Box> box;
  for (const Shape& shape : shapes) grow(box, shape);
  return box;
}

std::optional<Box> bounds_of(const Shape& shape) {
  std::optional<Box> box;
  grow(box, shape);
  return box;
}

}  // namespace geom
