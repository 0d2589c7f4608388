#include "report/cut_labels.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "geom/exact.hpp"
#include "report/ctx.hpp"

namespace report::draw {

namespace {

using units::Length;

using geom::exact::sat_add;

// The cut's rectangle on the roll, as long as the cut and not only its floor piece.
LabelRoom rect_of(const cut::Slot& s) {
  return {s.across, Length{sat_add(s.across.v, s.width.v)}, s.along, s.cut_end()};
}

bool overlaps(const LabelRoom& a, const LabelRoom& b) {
  return a.x0 < b.x1 && a.x1 > b.x0 && a.y0 < b.y1 && a.y1 > b.y0;
}

// This rectangle's ends and every end of the others that falls between them, sorted, once each.
std::vector<Length> cuts_between(Length lo, Length hi, const std::vector<LabelRoom>& others,
                                 bool across) {
  std::vector<Length> v{lo, hi};
  for (const LabelRoom& o : others) {
    for (Length e : across ? std::array{o.x0, o.x1} : std::array{o.y0, o.y1}) {
      if (e >= lo && e <= hi) v.push_back(e);
    }
  }
  std::ranges::sort(v);
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

constexpr std::string_view cut_labels_dot = " \u00B7 ";

using geom::exact::i128;

// The nested slots of the drop that overlap the slot's rectangle; none for a nested slot.
std::vector<LabelRoom> nested_over(std::span<const cut::Slot> slots, const cut::Slot& slot) {
  std::vector<LabelRoom> nested;
  if (slot.nested) return nested;
  const LabelRoom whole = rect_of(slot);
  for (const cut::Slot& s : slots) {
    if (!s.nested) continue;
    const LabelRoom r = rect_of(s);
    if (overlaps(r, whole)) nested.push_back(r);
  }
  return nested;
}

// Whether the side a..b passes through the open rectangle: it reaches into the rectangle's span
// on both axes and its line has corners of the rectangle strictly on both sides. A side too far
// out for exact sums is taken to pass through.
bool through(geom::Point a, geom::Point b, const LabelRoom& r) {
  if (std::max(a.x, b.x) <= r.x0.v || std::min(a.x, b.x) >= r.x1.v ||
      std::max(a.y, b.y) <= r.y0.v || std::min(a.y, b.y) >= r.y1.v)
    return false;
  constexpr i128 small = i128{1} << 62;
  const i128 dx = i128{b.x} - a.x, dy = i128{b.y} - a.y;
  const i128 xs[] = {i128{r.x0.v} - a.x, i128{r.x1.v} - a.x};
  const i128 ys[] = {i128{r.y0.v} - a.y, i128{r.y1.v} - a.y};
  for (const i128 v : {dx, dy, xs[0], xs[1], ys[0], ys[1]})
    if (v <= -small || v >= small) return true;
  bool above = false, below = false;
  for (const i128 x : xs)
    for (const i128 y : ys) {
      const i128 side = dx * y - dy * x;
      above = above || side > 0;
      below = below || side < 0;
    }
  return above && below;
}

// Whether the open rectangle lies wholly on the shape's floor: no side of the shape's rings
// passes through it, and its centre is inside the outline and outside every hole (even-odd over
// all the rings, the centre taken in halves of a sixteenth).
bool on_floor(const geom::Shape& shape, const LabelRoom& r) {
  if (r.x0 >= r.x1 || r.y0 >= r.y1) return false;
  const i128 cx = i128{r.x0.v} + r.x1.v, cy = i128{r.y0.v} + r.y1.v;
  bool in = false;
  for (std::span<const geom::Point> ring : shape.rings()) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      const geom::Point a = ring[i], b = ring[j];
      if (through(a, b, r)) return false;
      const i128 ay = i128{a.y} * 2, by = i128{b.y} * 2;
      if ((ay > cy) == (by > cy)) continue;
      // Left of the side's crossing at the centre's height: cx < ax + (cy - ay)(bx - ax)/(by - ay).
      const i128 ax = i128{a.x} * 2, bx = i128{b.x} * 2;
      const i128 lhs = (cx - ax) * (by - ay), rhs = (cy - ay) * (bx - ax);
      if (by > ay ? lhs < rhs : lhs > rhs) in = !in;
    }
  }
  return in;
}

}  // namespace

std::optional<LabelRoom> floor_room(std::span<const cut::Slot> slots, const cut::Slot& slot) {
  if (!slot.outline) return std::nullopt;
  const LabelRoom whole = rect_of(slot);
  const std::vector<LabelRoom> nested = nested_over(slots, slot);
  std::vector<LabelRoom> edges = nested;
  for (std::span<const geom::Point> ring : slot.outline->rings())
    for (const geom::Point p : ring)
      edges.push_back({Length{p.x}, Length{p.x}, Length{p.y}, Length{p.y}});
  const std::vector<Length> xs = cuts_between(whole.x0, whole.x1, edges, true);
  const std::vector<Length> ys = cuts_between(whole.y0, whole.y1, edges, false);
  if (xs.size() < 2 || ys.size() < 2) return std::nullopt;
  // The cells between neighbouring values: each is on the floor or not as a whole, since no
  // corner of the outline or of a nested cut lies inside one.
  const std::size_t nx = xs.size() - 1, ny = ys.size() - 1;
  std::vector<char> free(nx * ny, 0);
  for (std::size_t i = 0; i < nx; ++i)
    for (std::size_t j = 0; j < ny; ++j) {
      const LabelRoom cell{xs[i], xs[i + 1], ys[j], ys[j + 1]};
      free[i * ny + j] = !std::ranges::any_of(nested, [&](const LabelRoom& n) {
        return overlaps(n, cell);
      }) && on_floor(*slot.outline, cell);
    }
  // The largest rectangle of free cells: for every span of columns, the longest runs of rows
  // free across it; of equal areas the first found (smaller left, then right, then top) stays.
  std::optional<LabelRoom> best;
  unsigned __int128 best_area = 0;
  std::vector<char> across(ny, 1);
  for (std::size_t a = 0; a < nx; ++a) {
    std::ranges::fill(across, 1);
    for (std::size_t b = a; b < nx; ++b) {
      for (std::size_t j = 0; j < ny; ++j) across[j] = across[j] && free[b * ny + j];
      const unsigned __int128 width = static_cast<unsigned __int128>(i128{xs[b + 1].v} - xs[a].v);
      for (std::size_t j = 0; j < ny;) {
        if (!across[j]) {
          ++j;
          continue;
        }
        std::size_t k = j;
        while (k < ny && across[k]) ++k;
        const unsigned __int128 area =
            width * static_cast<unsigned __int128>(i128{ys[k].v} - ys[j].v);
        if (!best || area > best_area) {
          best = LabelRoom{xs[a], xs[b + 1], ys[j], ys[k]};
          best_area = area;
        }
        j = k;
      }
    }
  }
  return best;
}

LabelRoom label_room(std::span<const cut::Slot> slots, const cut::Slot& slot) {
  const LabelRoom whole = rect_of(slot);
  const std::vector<LabelRoom> nested = nested_over(slots, slot);
  if (nested.empty()) return whole;

  const std::vector<Length> xs = cuts_between(whole.x0, whole.x1, nested, true);
  const std::vector<Length> ys = cuts_between(whole.y0, whole.y1, nested, false);
  std::optional<LabelRoom> best;
  unsigned __int128 best_area = 0;
  for (std::size_t a = 0; a < xs.size(); ++a) {
    for (std::size_t b = a + 1; b < xs.size(); ++b) {
      for (std::size_t c = 0; c < ys.size(); ++c) {
        for (std::size_t d = c + 1; d < ys.size(); ++d) {
          const LabelRoom r{xs[a], xs[b], ys[c], ys[d]};
          if (std::ranges::any_of(nested, [&](const LabelRoom& n) { return overlaps(n, r); })) {
            continue;
          }
          // Both sides are positive, so their product fits 128 unsigned bits.
          const unsigned __int128 area =
              static_cast<unsigned __int128>(static_cast<__int128>(r.x1.v) - r.x0.v) *
              static_cast<unsigned __int128>(static_cast<__int128>(r.y1.v) - r.y0.v);
          if (!best || area > best_area) {
            best = r;
            best_area = area;
          }
        }
      }
    }
  }
  return best.value_or(whole);
}

bool LabelPick::has_size() const {
  return std::ranges::find(form.parts, LabelPart::size) != form.parts.end();
}

bool LabelPick::has_steps() const {
  return std::ranges::any_of(
      form.parts, [](LabelPart p) { return p == LabelPart::room || p == LabelPart::after; });
}

std::vector<LabelForm> label_forms(std::string_view room) {
  using P = LabelPart;
  const std::vector<P> all{P::piece, P::room, P::size};
  const std::vector<P> r = room.find(cut_labels_dot) != std::string_view::npos
                               ? std::vector<P>{P::piece, P::before, P::after, P::size}
                               : all;
  const std::vector<P> piece_size{P::piece, P::size};
  const std::vector<P> piece{P::piece};
  return {{all, 1.0f},        {all, 0.85f},        {r, 1.0f},           {r, 0.85f},
          {piece_size, 1.0f}, {piece_size, 0.85f}, {piece, 1.0f},       {all, 0.7f},
          {r, 0.7f},          {piece_size, 0.7f},  {piece_size, 0.55f}, {piece, 0.7f}};
}

std::vector<Run> Ctx::label_runs(const LabelForm& form, const cut::Slot& slot) const {
  const auto scaled = [&](const Style& style, fonts::Face face, float size, std::string text,
                          bool tabular) {
    const float spacing = style.size > 0.0f ? style.spacing * size / style.size : 0.0f;
    return Run{face, size, spacing, std::move(text), Rgb{0, 0, 0}, tabular};
  };
  const std::string_view room = slot.room;
  const std::size_t at = room.find(cut_labels_dot);
  const float f = form.factor;
  std::vector<Run> runs;
  runs.reserve(form.parts.size());
  for (LabelPart part : form.parts) {
    switch (part) {
    case LabelPart::piece:
      runs.push_back(scaled(look->room_name, look->room_name.face, 18.0f * f, slot.piece, false));
      break;
    case LabelPart::room:
      runs.push_back(scaled(look->room_sf, look->room_sf.face, 12.0f * f, slot.room, false));
      break;
    case LabelPart::size:
      runs.push_back(scaled(look->mark, fonts::Face::bold, 14.0f * f, slot.cut_text(), true));
      break;
    case LabelPart::before:
      runs.push_back(scaled(look->room_sf, look->room_sf.face, 12.0f * f,
                            std::string(room.substr(0, at)), false));
      break;
    case LabelPart::after:
      runs.push_back(scaled(look->room_sf, look->room_sf.face, 12.0f * f,
                            at == std::string_view::npos
                                ? std::string()
                                : std::string(room.substr(at + cut_labels_dot.size())),
                            false));
      break;
    }
  }
  return runs;
}

std::vector<std::pair<float, float>> Ctx::run_dims(std::span<const Run> runs) const {
  std::vector<std::pair<float, float>> dims;
  dims.reserve(runs.size());
  for (const Run& run : runs) {
    const Measured m = measure(run);
    dims.emplace_back(m.width, m.height);
  }
  return dims;
}

std::pair<float, float> Ctx::label_block(const LabelPick& pick, const cut::Slot& slot) const {
  float wide = 0.0f, tall = 0.0f;
  for (const auto& [w, h] : run_dims(label_runs(pick.form, slot))) {
    wide = std::max(wide, w);
    tall += h;
  }
  return pick.turned ? std::pair{tall + 2.0f, wide + 2.0f} : std::pair{wide + 2.0f, tall + 2.0f};
}

LabelRoom Ctx::label_room_at(std::span<const cut::Slot> slots, const cut::Slot& slot,
                             float scale) const {
  const LabelRoom room = label_room(slots, slot);
  if (!slot.outline || !(scale > 0.0f)) return room;
  const auto w = static_cast<float>(geom::exact::sat_sub(room.x1.v, room.x0.v));
  const auto h = static_cast<float>(geom::exact::sat_sub(room.y1.v, room.y0.v));
  const std::optional<LabelPick> pick = label_pick(slot, {0.0f, 0.0f, w * scale, h * scale});
  if (!pick) return room;
  // The label centred in the room, in sixteenths: its white box less its pad and a px more, so
  // that its lines may touch the outline's line but never run past it into the waste.
  const auto [bw, bh] = label_block(*pick, slot);
  const std::int64_t hw = geom::exact::ceil_i64(std::max(bw / 2.0f - 2.0f, 0.0f) / scale);
  const std::int64_t hh = geom::exact::ceil_i64(std::max(bh / 2.0f - 2.0f, 0.0f) / scale);
  const std::int64_t cx = std::midpoint(room.x0.v, room.x1.v);
  const std::int64_t cy = std::midpoint(room.y0.v, room.y1.v);
  const LabelRoom box{Length{geom::exact::sat_sub(cx, hw)}, Length{geom::exact::sat_add(cx, hw)},
                      Length{geom::exact::sat_sub(cy, hh)}, Length{geom::exact::sat_add(cy, hh)}};
  if (on_floor(*slot.outline, box)) return room;
  return floor_room(slots, slot).value_or(room);
}

std::optional<LabelPick> Ctx::label_pick(const cut::Slot& slot, Bx box) const {
  for (LabelForm& form : label_forms(slot.room)) {
    float wide = 0.0f, tall = 0.0f;
    for (const auto& [w, h] : run_dims(label_runs(form, slot))) {
      wide = std::max(wide, w);
      tall += h;
    }
    if (wide <= box.w - 6.0f && tall <= box.h - 6.0f) return LabelPick{std::move(form), false};
    if (tall <= box.w - 6.0f && wide <= box.h - 6.0f) return LabelPick{std::move(form), true};
  }
  return std::nullopt;
}

bool inside(std::span<const V> polygon, V p) {
  bool in = false;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const V a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      in = !in;
    }
  }
  return in;
}

std::span<const std::pair<int, int>> beside_offsets() {
  static const std::vector<std::pair<int, int>> offsets = [] {
    std::vector<std::pair<int, int>> v;
    v.reserve(81 * 81);
    for (int a = -40; a <= 40; ++a) {
      for (int b = -40; b <= 40; ++b) v.emplace_back(a, b);
    }
    std::ranges::stable_sort(v, [](const auto& l, const auto& r) {
      const auto key = [](const std::pair<int, int>& o) {
        return std::tuple{o.first * o.first + o.second * o.second, std::abs(o.first),
                          std::abs(o.second)};
      };
      return key(l) < key(r);
    });
    return v;
  }();
  return offsets;
}

namespace {

bool strictly_in(Bx b, V p) { return p.x > b.x && p.x < b.x + b.w && p.y > b.y && p.y < b.y + b.h; }

// Where a polygon can hold a point for `inside`: a point on or above its top, or below its
// bottom, crosses none of its sides; one left or right of every crossing crosses an even number
// or none. The crossings are worked out in floats, so the sides are widened by far more than
// their rounding can stray. A polygon with a coordinate too large for that bound (or not finite)
// is never passed over.
struct Reach {
  float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
  bool always = false;
};

Reach reach_of(const Polygon& poly) {
  Reach r;
  if (poly.empty()) return r;
  r.x0 = r.x1 = poly.front().x;
  r.y0 = r.y1 = poly.front().y;
  for (const V p : poly) {
    if (!(std::abs(p.x) < 1e6f && std::abs(p.y) < 1e6f)) return Reach{0.0f, 0.0f, 0.0f, 0.0f, true};
    r.x0 = std::min(r.x0, p.x);
    r.x1 = std::max(r.x1, p.x);
    r.y0 = std::min(r.y0, p.y);
    r.y1 = std::max(r.y1, p.y);
  }
  const float m = 1.0f + 1e-3f * std::max(std::abs(r.x0), std::abs(r.x1));
  r.x0 -= m;
  r.x1 += m;
  return r;
}

bool samples_clear(Bx box, std::span<const Polygon* const> polys, std::span<const Reach> reaches) {
  const std::int64_t nx = geom::exact::ceil_i64(box.w), ny = geom::exact::ceil_i64(box.h);
  const float dx = static_cast<float>(std::max<std::int64_t>(nx, 1));
  const float dy = static_cast<float>(std::max<std::int64_t>(ny, 1));
  // The samples lie on the box up to their rounding; only the polygons that can hold a point of
  // the box grown by more than that are tested, which gives the same answer as testing all.
  const bool plain = std::abs(box.x) < 1e6f && std::abs(box.y) < 1e6f && std::abs(box.w) < 1e6f &&
                     std::abs(box.h) < 1e6f;
  const float gx = 1.0f + 1e-3f * (std::abs(box.x) + std::abs(box.w));
  const float gy = 1.0f + 1e-3f * (std::abs(box.y) + std::abs(box.h));
  const float lx = std::min(box.x, box.x + box.w) - gx, hx = std::max(box.x, box.x + box.w) + gx;
  const float ly = std::min(box.y, box.y + box.h) - gy, hy = std::max(box.y, box.y + box.h) + gy;
  std::vector<const Polygon*> near;
  for (std::size_t k = 0; k < polys.size(); ++k) {
    const Reach& r = reaches[k];
    if (plain && !r.always && (r.x1 < lx || r.x0 > hx || r.y1 < ly || r.y0 > hy)) continue;
    near.push_back(polys[k]);
  }
  if (near.empty()) return true;
  for (std::int64_t i = 0; i <= nx; ++i) {
    for (std::int64_t j = 0; j <= ny; ++j) {
      const V p{box.x + box.w * static_cast<float>(i) / dx,
                box.y + box.h * static_cast<float>(j) / dy};
      for (const Polygon* poly : near) {
        if (inside(*poly, p)) return false;
      }
    }
  }
  return true;
}

bool leader_clear(Bx box, V c, Bx room, std::span<const Polygon> taken) {
  const V q{std::clamp(c.x, box.x, box.x + box.w), std::clamp(c.y, box.y, box.y + box.h)};
  const float dx = q.x - c.x, dy = q.y - c.y;
  const std::int64_t n =
      std::max<std::int64_t>(1, geom::exact::ceil_i64(std::sqrt(dx * dx + dy * dy)));
  for (std::int64_t i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const V p{c.x + dx * t, c.y + dy * t};
    if (strictly_in(room, p)) continue;
    for (const Polygon& poly : taken) {
      if (inside(poly, p) && !inside(poly, c)) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Bx> spot_beside(Bx anchor, Bx room, const SpotFrame& frame, float tw, float th,
                              std::span<const Polygon> taken, std::span<const Polygon> blocked) {
  const V c{anchor.x + anchor.w / 2.0f, anchor.y + anchor.h / 2.0f};
  const float w = tw + 4.0f, h = th + 4.0f;
  const Bx win = frame.window;
  // Whether any sample falls in any polygon does not hang on the order they are tested in.
  std::vector<const Polygon*> polys;
  std::vector<Reach> reaches;
  for (std::span<const Polygon> list : {taken, blocked})
    for (const Polygon& poly : list) {
      polys.push_back(&poly);
      reaches.push_back(reach_of(poly));
    }
  for (const auto& [a, b] : beside_offsets()) {
    const V centre{c.x + 4.0f * static_cast<float>(a), c.y + 4.0f * static_cast<float>(b)};
    const Bx box{centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
    if (box.x < win.x || box.y < win.y || box.x + box.w > win.x + win.w ||
        box.y + box.h > win.y + win.h) {
      continue;
    }
    if (frame.band && (box.y < frame.band_top || box.y + box.h > frame.band_bottom)) continue;
    if (strictly_in(room, centre)) continue;
    if (!samples_clear(box, polys, reaches)) continue;
    if (!leader_clear(box, c, room, taken)) continue;
    return Bx{box.x + 2.0f, box.y + 2.0f, tw, th};
  }
  return std::nullopt;
}

}  // namespace report::draw
