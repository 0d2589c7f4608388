// Where each seam is measured from: a thin line from the wall that faces most of the seam (nearest
// first among those facing at least half as much), or from a butt seam's fill end, with the
// distance in whole inches beside the line, or past the seam when the line is too short to hold
// it. A seam that finds no clear line and text spot gets no dimension; diagonal seams never do.
// A piece label's leader never takes a seam's distance: the text keeps off it where it can, and
// else stands over it.
#include <algorithm>
#include <array>
#include <span>

#include "geom/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/plan.hpp"
#include "report/piece_marks.hpp"
#include "units/length.hpp"

namespace report::seams {

namespace {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_mul;
using geom::exact::sat_sub;
using plan::View;
using plan::draw::Bx;
using plan::draw::Label;

// Where along the shared span a line is tried, in order: the quarters first, the middle last,
// so that the text rarely lands on a piece label centred in the room.
constexpr std::array<std::pair<int, int>, 5> seam_dims_fractions{
    {{1, 4}, {3, 4}, {1, 8}, {7, 8}, {1, 2}}};

std::int64_t at_fraction(std::int64_t low, std::int64_t length, std::pair<int, int> f) {
  return geom::exact::clamp64(i128{low} + i128{length} * f.first / f.second);
}

// The sign of to - from, without forming the difference.
std::int64_t step_sign(std::int64_t from, std::int64_t to) { return (to > from) - (to < from); }

// Whether a comes closer than g to b on both axes.
bool near(const Bx& a, const Bx& b, std::int64_t g) {
  return a.min_y < sat_add(b.max_y, g) && b.min_x < sat_add(a.max_x, g) &&
         a.min_x < sat_add(b.max_x, g) && b.min_y < sat_add(a.max_y, g);
}

struct Wall {
  std::int64_t position;
  std::int64_t low;
  std::int64_t high;
};

struct SeamDimsEntry {
  Segment line;
  Label label;
};

struct Room {
  const Look& look;
  plan::draw::Subject subject;
  const std::vector<View>& outline;
  std::vector<Segment> edges;
  std::vector<Segment> lines;  // the room's seams, then its butt seams
  std::vector<Bx> boxes;
  std::vector<SeamDimsEntry> entries;
  std::int64_t g;
  plan::draw::TextLook text_look;
  // The piece labels' leaders: a distance they run through would read as measuring their piece.
  // A distance's text keeps off them where some spot of the seam's allows; else the seam keeps
  // its distance over a leader, which paper then takes off (`piece_marks_around`).
  std::span<const Segment> leaders;
  bool off_leaders = true;

  std::int64_t world(std::int64_t d) const { return plan::Scale{look.num, look.den}.world(d); }

  bool spot_clear(const Bx& box) const {
    if (!plan::draw::box_in_polygon(outline, box, g)) return false;
    if (std::ranges::any_of(boxes, [&](const Bx& b) { return near(box, b, g); })) return false;
    const auto meets = [&](const Segment& l) { return box_meets(box, l); };
    return std::ranges::none_of(lines, meets) &&
           (!off_leaders || std::ranges::none_of(leaders, meets));
  }

  // The dimension from wall point a to seam point b, when its line and a text spot are clear.
  bool spot(View a, View b) {
    const i128 dx = i128{b.x} - a.x;
    const i128 dy = i128{b.y} - a.y;
    const std::int64_t d = geom::exact::clamp64(std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy));
    if (d == 0) return false;
    const Bx line = Bx::of(std::array{a, b});
    if (std::ranges::any_of(boxes, [&](const Bx& box) { return near(line, box, g); })) return false;
    const std::string text = units::Length{d}.fmt_inch();
    const auto [w, h] = look.measure(text, text_look);
    const bool flat = a.y == b.y;
    const std::int64_t hx = (flat ? world(w) : world(h)) / 2;
    const std::int64_t hy = (flat ? world(h) : world(w)) / 2;
    const std::int64_t along = flat ? hx : hy;
    const View m{geom::exact::mid(a.x, b.x), geom::exact::mid(a.y, b.y)};
    const std::int64_t sx = step_sign(a.x, b.x);
    const std::int64_t sy = step_sign(a.y, b.y);
    const std::int64_t off_x = sat_add(hx, g);  // beside a vertical line
    const std::int64_t off_y = sat_add(hy, g);  // beside a horizontal line
    const bool beside = i128{2} * (i128{along} + g) <= d;
    std::array<View, 4> spots{};
    if (flat) {
      const std::int64_t past = sat_add(b.x, sat_mul(sx, sat_add(hx, sat_mul(2, g))));
      spots = {View{m.x, sat_sub(m.y, off_y)}, View{m.x, sat_add(m.y, off_y)},
               View{past, sat_sub(m.y, off_y)}, View{past, sat_add(m.y, off_y)}};
    } else {
      const std::int64_t past = sat_add(b.y, sat_mul(sy, sat_add(hy, sat_mul(2, g))));
      spots = {View{sat_sub(m.x, off_x), m.y}, View{sat_add(m.x, off_x), m.y},
               View{sat_sub(m.x, off_x), past}, View{sat_add(m.x, off_x), past}};
    }
    for (std::size_t i = beside ? 0 : 2; i < spots.size(); ++i) {
      const Bx box = Bx::around(spots[i], hx, hy);
      if (!spot_clear(box)) continue;
      Label label;
      label.look = text_look;
      label.subject = subject;
      label.text = text;
      label.centre = spots[i];
      label.half = {hx, hy};
      label.ink = plan::draw::Ink::Accent;
      label.turned = !flat;
      entries.push_back({{a, b}, std::move(label)});
      boxes.push_back(box);
      boxes.push_back(line);
      return true;
    }
    return false;
  }

  void seam(View a, View b) {
    const bool upright = a.x == b.x;
    if (!upright && a.y != b.y) return;
    // Along the seam's own axis: the vertical seam's walls are x positions spanning y.
    const std::int64_t pos = upright ? a.x : a.y;
    const std::int64_t low = upright ? std::min(a.y, b.y) : std::min(a.x, b.x);
    const std::int64_t high = upright ? std::max(a.y, b.y) : std::max(a.x, b.x);
    std::vector<Wall> walls;
    for (const auto& [p, q] : edges) {
      if (upright ? p.x != q.x : p.y != q.y) continue;
      const Wall w{upright ? p.x : p.y, upright ? std::min(p.y, q.y) : std::min(p.x, q.x),
                   upright ? std::max(p.y, q.y) : std::max(p.x, q.x)};
      if (w.position == pos || std::max(low, w.low) >= std::min(high, w.high)) continue;
      walls.push_back(w);
    }
    if (walls.empty()) return;
    const auto overlap = [&](const Wall& w) {
      return i128{std::min(high, w.high)} - std::max(low, w.low);
    };
    i128 best = 0;
    for (const Wall& w : walls) best = std::max(best, overlap(w));
    const auto key = [&](const Wall& w) {
      const i128 apart = i128{w.position} - pos;
      return std::pair{2 * overlap(w) < best, apart < 0 ? -apart : apart};
    };
    std::ranges::stable_sort(walls, [&](const Wall& x, const Wall& y) { return key(x) < key(y); });
    // Every wall with the text kept off the leaders first: a leader in the way of one wall's
    // spots sends the distance to the next wall, not off the plan.
    by_leaders([&] {
      for (const Wall& w : walls) {
        const std::int64_t from = std::max(low, w.low);
        const std::int64_t length = geom::exact::clamp64(i128{std::min(high, w.high)} - from);
        for (const auto& f : seam_dims_fractions) {
          const std::int64_t t = at_fraction(from, length, f);
          const View wall_at = upright ? View{w.position, t} : View{t, w.position};
          const View seam_at = upright ? View{pos, t} : View{t, pos};
          if (crossing_free(wall_at, seam_at) && spot(wall_at, seam_at)) return true;
        }
      }
      return false;
    });
  }

  // The tries of a seam (or a butt seam) with their texts kept off the leaders, then, when none
  // is clear of them, over them: a leader never takes a seam's distance.
  template <class Tries>
  bool by_leaders(Tries tries) {
    off_leaders = true;
    if (tries()) return true;
    if (leaders.empty()) return false;
    off_leaders = false;
    const bool found = tries();
    off_leaders = true;
    return found;
  }

  // The line's middle lies in the room, and the line, less its wall end, crosses no wall; less
  // both ends it crosses no seam of the room.
  bool crossing_free(View a, View b) const {
    const View m{geom::exact::mid(a.x, b.x), geom::exact::mid(a.y, b.y)};
    if (!plan::holds(outline, m)) return false;
    const std::int64_t sx = step_sign(a.x, b.x);
    const std::int64_t sy = step_sign(a.y, b.y);
    const View a1{sat_add(a.x, sx), sat_add(a.y, sy)};
    const View b1{sat_sub(b.x, sx), sat_sub(b.y, sy)};
    for (const auto& [p, q] : edges)
      if (plan::segments_meet(a1, b, p, q)) return false;
    for (const auto& [p, q] : lines)
      if (plan::segments_meet(a1, b1, p, q)) return false;
    return true;
  }

  void butt(const layout::RoomLay& room, const layout::Butt& butt) {
    if (butt.fill >= room.fills.size()) return;
    const std::int64_t e = room.fills[butt.fill].start.v;
    const bool along_x = room.way == job::Axis::x;
    const std::int64_t low = along_x ? std::min(butt.a.y, butt.b.y) : std::min(butt.a.x, butt.b.x);
    const std::int64_t high = along_x ? std::max(butt.a.y, butt.b.y) : std::max(butt.a.x, butt.b.x);
    const std::int64_t pos = along_x ? butt.a.x : butt.a.y;
    const std::int64_t length = geom::exact::clamp64(i128{high} - low);
    by_leaders([&] {
      for (const auto& f : seam_dims_fractions) {
        const std::int64_t t = at_fraction(low, length, f);
        if (along_x ? spot({e, t}, {pos, t}) : spot({t, e}, {t, pos})) return true;
      }
      return false;
    });
  }
};

}  // namespace

void seam_dims(const plan::Plan& plan, const layout::Layout& layout, const Look& look,
               std::vector<Bx>& taken, PieceMarks& marks) {
  const plan::draw::TextLook text_look{look.setup.dimension_rule.at(look.num, look.den), true,
                                       false, plan::draw::TextStyle::Mark};
  const std::int64_t g = plan::Scale{look.num, look.den}.world(3);
  for (const layout::RoomLay& lay : layout.rooms) {
    // A flight has no seams to measure: its pieces meet between steps.
    if (!lay.at || lay.flight) continue;
    const auto [gi, ri] = *lay.at;
    if (gi >= plan.groups.size() || ri >= plan.groups[gi].rooms.size()) continue;
    const std::vector<View>& outline = plan.groups[gi].rooms[ri].outline;
    Room room{look,      plan::draw::Subject::SeamDim{gi, ri},
              outline,   plan::sides(outline),
              {},        taken,
              {},        g,
              text_look, marks.leaders};
    for (const layout::Seam& s : lay.seams) room.lines.emplace_back(s.a, s.b);
    for (const layout::Butt& b : lay.butts) room.lines.emplace_back(b.a, b.b);
    for (const layout::Seam& s : lay.seams) room.seam(s.a, s.b);
    for (const layout::Butt& b : lay.butts) room.butt(lay, b);
    for (SeamDimsEntry& entry : room.entries) {
      taken.push_back(Bx::of_label(entry.label));
      marks.dims.push_back(entry.line);
      marks.labels.push_back(std::move(entry.label));
    }
  }
}

}  // namespace report::seams
