// The hatch of a floor on paper: families of parallel lines across a room's polygon, each line
// cut where it leaves the polygon and where it passes under a label, dashed lines trimmed to
// whole dash modules so every part starts and ends on a dash. Page units, 32-bit floats.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "report/track.hpp"

namespace report::draw {

// One family of parallel lines: dashed U on, V off, or solid; unit direction (dx, dy), a
// line every h across it.
struct Family {
  bool dashed = false;
  float on = 0.0f;
  float off = 0.0f;
  float dx = 1.0f;
  float dy = 0.0f;
  float h = 1.0f;
  float width = 1.0f;
  friend bool operator==(const Family&, const Family&) = default;
};

// The families of hatch 0 to 3; none for any other.
std::vector<Family> families_of(std::uint8_t hatch);

// The spans (start, end) along line c = j * h of a family left once each box's stretch of the
// line is cut out; only spans that end after they start stay.
std::vector<std::pair<float, float>> pattern_runs(std::vector<std::pair<float, float>> spans,
                                                  std::span<const Bx> boxes, const Family& family,
                                                  float c);

// The segments one family draws over a polygon (three points or more), clear of the boxes.
std::vector<std::pair<V, V>> pattern_segments(std::span<const V> polygon, const Family& family,
                                              std::span<const Bx> boxes);

}  // namespace report::draw
