/*
 * Keeps the thread's page record while a page is drawn: extents arrive through `track`, legend
 * kinds through `mark` and operations through `record`, and all three write to the one `TRACK`.
 * The clip boxes must be in `TRACK.clips` before `track` is called, as it cuts against them at
 * that moment. `take_legend` empties the two legend lists alone; the rest stays until `clear`.
 */
#include "report/track.hpp"

#include <algorithm>

#include "geom/exact.hpp"
#include "report/picture.hpp"

namespace report {

Op::Op() = default;
Op::Op(Fill v) : what(std::move(v)) {}
Op::Op(Line v) : what(std::move(v)) {}
Op::Op(Text v) : what(std::move(v)) {}
Op::Op(Clip v) : what(v) {}
Op::Op(Unclip v) : what(v) {}
Op::Op(Turn v) : what(v) {}
Op::Op(Unturn v) : what(v) {}
Op::Op(Picture v) : what(std::move(v)) {}
Op::Op(const Op&) = default;
Op::Op(Op&&) noexcept = default;
Op& Op::operator=(const Op&) = default;
Op& Op::operator=(Op&&) noexcept = default;
Op::~Op() = default;
bool operator==(const Op& a, const Op& b) { return a.what == b.what; }

namespace draw {

std::int64_t round_px(float v) { return geom::exact::round_i64(v); }
std::int64_t floor_px(float v) { return geom::exact::floor_i64(v); }
std::int64_t ceil_px(float v) { return geom::exact::ceil_i64(v); }

thread_local Track TRACK;

// Has to cover each field of `Track`: a clip box left behind would go on cutting the ink of the
// next page.
void Track::clear() {
  clips.clear();
  lines.clear();
  ops.clear();
  swatches.clear();
  legend.clear();
  inked.reset();
  clip_taken.clear();
}

void track(float min_x, float min_y, float max_x, float max_y) {
  Track& t = TRACK;
  // Written as "raise when below" so that a clip edge that is not a number leaves the bound.
  for (const Bx& c : t.clips) {
    if (min_x < c.x) min_x = c.x;
    if (min_y < c.y) min_y = c.y;
    if (max_x > c.x + c.w) max_x = c.x + c.w;
    if (max_y > c.y + c.h) max_y = c.y + c.h;
  }
  // Strict, so a box with no width or height, such as a level line's, still counts as ink.
  if (max_x < min_x || max_y < min_y) return;
  if (!t.inked) {
    t.inked = Span{min_x, min_y, max_x, max_y};
    return;
  }
  Span& s = *t.inked;
  // The stored bound stands first because `std::min` and `std::max` return their first argument
  // when the second is not a number.
  s.x0 = std::min(s.x0, min_x);
  s.y0 = std::min(s.y0, min_y);
  s.x1 = std::max(s.x1, max_x);
  s.y1 = std::max(s.y1, max_y);
}

void mark(Swatch swatch) {
  auto& list = TRACK.swatches;
  if (std::find(list.begin(), list.end(), swatch) == list.end()) list.push_back(swatch);
}

void record(Op op) { TRACK.ops.push_back(std::move(op)); }

std::vector<Swatch> drawn_of(const std::vector<Swatch>& wanted, const std::vector<Swatch>& drawn) {
  std::vector<Swatch> out;
  for (Swatch s : wanted) {
    if (std::find(drawn.begin(), drawn.end(), s) != drawn.end()) out.push_back(s);
  }
  return out;
}

TakenLegend take_legend(const std::vector<Swatch>& wanted) {
  Track& t = TRACK;
  // `drawn_of` must read the marks before they are cleared below. The moved-from list has no
  // guaranteed content, hence its own `clear`.
  TakenLegend out{drawn_of(wanted, t.swatches), std::move(t.legend)};
  t.swatches.clear();
  t.legend.clear();
  return out;
}

}  // namespace draw
}  // namespace report
