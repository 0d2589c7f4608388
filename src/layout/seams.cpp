// Seams against doorways and the pointer. Plan points may sit anywhere in the 64-bit range (a
// crafted file reaches the ends), so offsets saturate and products are taken in 128 bits.
#include "layout/seams.hpp"

#include <algorithm>
#include <cstdint>

#include "geom/shape.hpp"
#include "plan/exact.hpp"

namespace layout {

namespace {

using plan::exact::i128;
using plan::exact::sat_sub;

// (across, along) of a point for a room laid `way`: with x the strips run along x, so the seam
// lines between them are lines of constant y.
std::pair<std::int64_t, std::int64_t> split(std::int64_t x, std::int64_t y, job::Axis way) {
  return way == job::Axis::x ? std::pair{y, x} : std::pair{x, y};
}

// The doorway's depth along one component of its direction; a quotient past 64 bits moves
// nothing rather than wrapping.
std::int64_t offset(std::int64_t unit, std::int64_t depth) {
  return plan::exact::fit64(i128{unit} * depth / 1024).value_or(0);
}

}  // namespace

std::optional<plan::View> seam_in_doorway(const Seam& seam, const plan::OpeningShape& opening,
                                          job::Axis way) {
  if (!opening.ends || opening.ends->first == opening.ends->second || opening.depth.v <= 0) {
    return std::nullopt;
  }
  const auto [p1, p2] = *opening.ends;
  const std::int64_t ox = offset(opening.inward.first, opening.depth.v);
  const std::int64_t oy = offset(opening.inward.second, opening.depth.v);
  const geom::Shape floor = geom::Shape::simple({{p1.x, p1.y},
                                                 {p2.x, p2.y},
                                                 {sat_sub(p2.x, ox), sat_sub(p2.y, oy)},
                                                 {sat_sub(p1.x, ox), sat_sub(p1.y, oy)}});
  const auto box = geom::bounds({floor});
  if (!box) return std::nullopt;
  const auto [lo_across, lo_along] = split(box->least.x, box->least.y, way);
  const auto [hi_across, hi_along] = split(box->greatest.x, box->greatest.y, way);
  const auto [p1_across, p1_along] = split(p1.x, p1.y, way);
  const auto [p2_across, p2_along] = split(p2.x, p2.y, way);
  const auto [k, a_along] = split(seam.a.x, seam.a.y, way);
  const std::int64_t b_along = split(seam.b.x, seam.b.y, way).second;

  if (p1_across == p2_across) {
    // The doorway line runs along the seams: a seam on the floor's edge still shows in it.
    if (k < lo_across || k > hi_across) return std::nullopt;
  } else if (p1_along == p2_along) {
    // The doorway line crosses the seams: one on the floor's edge runs beside the doorway.
    if (k <= lo_across || k >= hi_across) return std::nullopt;
  } else {
    return std::nullopt;
  }
  const std::int64_t start = std::max(lo_along, std::min(a_along, b_along));
  const std::int64_t end = std::min(hi_along, std::max(a_along, b_along));
  if (start >= end) return std::nullopt;
  const std::int64_t middle = plan::exact::mid(start, end);
  return way == job::Axis::x ? plan::View{middle, k} : plan::View{k, middle};
}

}  // namespace layout
