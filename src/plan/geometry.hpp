// The small exact routines every part of the plan shares: the plan point, wall directions,
// point-in-ring and segment tests, the spot for a room's label, the overlap of two floors, the
// screen scale and where a new opening fits on a wall. Drawing, hit testing, label placement,
// carpet layout and the canvas call them many times a frame, so their rounding, tie and boundary
// rules are what those callers see. All integer, all pure: any thread may call them.
//
// Arithmetic: sums, differences and negations of coordinates saturate at the 64-bit limits,
// divisions truncate toward zero and mid-points are (a + b) / 2 taken in 128 bits, so rounded
// toward zero (-3 and 0 give -1). Two differences of plan coordinates can multiply to 2^128,
// past 128 bits, so the orientation tests compare such products exactly by sign and magnitude:
// `holds` and `segments_meet` answer correctly for every 64-bit coordinate.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "geom/booleans.hpp"
#include "geom/shape.hpp"
#include "plan/view.hpp"

namespace plan {

// The direction of (dx, dy) in fixed point, 1024 standing for 1: each component is d * 1024 / r,
// truncated, with r the square root of dx^2 + dy^2 rounded down. So (3, 4) gives (614, 819) and
// (1, 1) gives (1024, 1024): close to unit length only for vectors longer than a few sixteenths.
// (0, 0) gives (0, 0), no direction. Every 64-bit input works: (INT64_MIN, INT64_MIN) gives
// (-724, -724).
View unit(std::int64_t dx, std::int64_t dy);

// Whether p lies in the ring (closed implicitly; even-odd rule); a point on a side or a corner
// counts as inside. An empty ring holds nothing; a ring of one point holds just that point.
bool holds(std::span<const View> ring, View p);

// A spot inside the outline and outside the holes for a label or a fill mark: the middle of the
// inside run that scores best on the horizontal lines half-way between neighbouring vertex
// heights. A run scores min(the height gap, its width); ties go to the wider run, then to the
// higher line, then to the run further left. Gaps and widths below 2 don't count. With no run
// (a flat ring, or a side whose differences leave 64 bits) the answer is the centre of the
// outline's bounding box; an empty outline gives (0, 0).
View inside_point_holed(std::span<const View> outline, std::span<const std::vector<View>> holes);

// `inside_point_holed` with no holes.
View inside_point(std::span<const View> outline);

// Whether the two lists of shapes share area: touching along sides or at corners is not
// overlapping, and an empty list overlaps nothing. Lists whose bounding boxes share no area are
// answered at once, whatever their size; otherwise the region they share is worked out, and with
// a point beyond +-geom::coord_limit the answer is TooBig: the caller decides, rather than
// reading "can't tell" as either answer.
std::expected<bool, geom::BooleanFail> overlaps(const std::vector<geom::Shape>& a,
                                                const std::vector<geom::Shape>& b);

// Whether the closed segments a1-a2 and b1-b2 share a point: crossing, touching at an end, in a T
// or along a line all count; a zero-length segment meets another exactly when its point lies on
// it.
bool segments_meet(View a1, View a2, View b1, View b2);

// Whether the polygon and the box from (min x, min y) to (max x, max y) share a point, edges and
// corners included. A polygon with no points touches nothing.
bool touches(std::span<const View> polygon, View min, View max);

// The screen scale: `units` sixteenths of an inch are drawn as `pixels` pixels. A side below 1 is
// read as 1, so no scale divides by zero.
struct Scale {
  std::int64_t pixels = 1;
  std::int64_t units = 1;

  // The scale that fits the extent from `min` to `max` on a canvas of width by height pixels,
  // after 180 pixels of the width and 100 of the height are kept for margins and panels; when
  // both sides fit equally, the width limits.
  static Scale fit(View min, View max, std::int64_t width, std::int64_t height);

  // The screen distance d (whole pixels) in sixteenths of an inch: rounded away from zero, so one
  // pixel is never less than one sixteenth; the magnitude held at INT64_MAX, the sign of d kept
  // (INT64_MIN pixels at (1, 1) gives -INT64_MAX).
  std::int64_t world(std::int64_t d) const;

  friend constexpr bool operator==(const Scale&, const Scale&) = default;
};

// How far a drag snaps: 8 screen pixels in sixteenths of an inch, rounded up, but never less than
// 48 (3 inches).
std::int64_t snap_reach(Scale scale);

// The sides of a ring in the order every routine here walks them: each point with the next, the
// last with the first. One point gives one side, from the point to itself; none gives none.
std::vector<std::pair<View, View>> sides(std::span<const View> ring);

// A span (from, to) along a wall, from its start corner.
using Taken = std::pair<std::int64_t, std::int64_t>;

// Where an opening `width` wide goes on a wall `wall` long, as an offset from the wall's start
// corner, nearest to `wanted`: 4 inches (64) clear of each end when there is room for it, else
// centred; clear of every taken span (touching one is allowed). Candidates are the wanted offset,
// the two ends of the allowed range and the two sides of each taken span; of those that fit, the
// nearest to `wanted` wins, the smaller offset on a tie. None when nothing fits, including an
// opening wider than the wall.
std::optional<std::int64_t> free_spot(std::int64_t wanted, std::int64_t width, std::int64_t wall,
                                      std::span<const Taken> taken);

// The least and the greatest x and y over the points, taken separately, as two corners; none for
// no points.
std::optional<std::pair<View, View>> span(std::span<const View> points);

}  // namespace plan
