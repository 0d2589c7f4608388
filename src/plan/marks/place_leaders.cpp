// The placer's tests of one spot against what lies near it, its leader lines, and one placement
// attempt with its retries without the wall ends and over the grips.
#include <algorithm>
#include <array>

#include "geom/wide.hpp"
#include "plan/draw/draw_names.hpp"
#include "plan/exact.hpp"
#include "plan/geometry.hpp"
#include "plan/marks/place_labels.hpp"
#include "plan/plan.hpp"

namespace plan::marks {

using exact::clamp64;
using exact::i128;
using exact::sat_add;
using exact::sat_sub;
using exact::u128;

namespace {

// Closed boxes sharing a point.
bool touch(const draw::Bx& a, const draw::Bx& b) {
  return a.min_x <= b.max_x && b.min_x <= a.max_x && a.min_y <= b.max_y && b.min_y <= a.max_y;
}

draw::Bx box_of(const draw::Segment& s) {
  return {std::min(s.first.x, s.second.x), std::min(s.first.y, s.second.y),
          std::max(s.first.x, s.second.x), std::max(s.first.y, s.second.y)};
}

// `ob` grown by m overlaps `label` with some area.
bool overlaps(const draw::Bx& ob, std::int64_t m, const draw::Bx& label) {
  return ob.min_x < sat_add(label.max_x, m) && label.min_x < sat_add(ob.max_x, m) &&
         ob.min_y < sat_add(label.max_y, m) && label.min_y < sat_add(ob.max_y, m);
}

std::int64_t length_of(const draw::Segment& s) {
  const i128 dx = i128{s.second.x} - s.first.x, dy = i128{s.second.y} - s.first.y;
  const u128 sq = exact::add_sat128(exact::mul_sat128(dx, dx), exact::mul_sat128(dy, dy));
  return clamp64(static_cast<i128>(geom::wide::isqrt(sq)));
}

// a + (b - a) * k / n on each axis, truncated and saturated.
View part_way(View a, View b, i128 k, i128 n) {
  const auto at = [&](std::int64_t from, std::int64_t to) {
    return clamp64(
        exact::add_sat128(from, exact::div_trunc(exact::mul_sat128(i128{to} - from, k), n)));
  };
  return {at(a.x, b.x), at(a.y, b.y)};
}

// p moved along the direction of n by `by`; a coordinate whose step doesn't fit stays.
View moved(View p, std::pair<std::int64_t, std::int64_t> n, std::int64_t by) {
  const View u = unit(n.first, n.second);
  const auto at = [&](std::int64_t c, std::int64_t d) {
    return sat_add(c, clamp64(i128{d} * by / 1024));
  };
  return {at(p.x, u.x), at(p.y, u.y)};
}

bool on_any_floor(const Plan& plan, View p) {
  for (const auto& group : plan.groups)
    for (const auto& room : group.rooms)
      if (on_floor(room, p)) return true;
  return false;
}

const RoomShape* room_of(const Plan& plan, const Want& want) {
  if (!want.room || want.what.group >= plan.groups.size()) return nullptr;
  const auto& rooms = plan.groups[want.what.group].rooms;
  return *want.room < rooms.size() ? &rooms[*want.room] : nullptr;
}

// The smallest box holding the labels at the spots and the wish's own spot, grown by m.
template <class Spots>
draw::Bx region_of(const Spots& spots, View spot, std::int64_t hw, std::int64_t hh,
                   std::int64_t m) {
  draw::Bx r{spot.x, spot.y, spot.x, spot.y};
  for (const View p : spots) {
    const draw::Bx b = draw::Bx::around(p, hw, hh);
    r = {std::min(r.min_x, b.min_x), std::min(r.min_y, b.min_y), std::max(r.max_x, b.max_x),
         std::max(r.max_y, b.max_y)};
  }
  return r.grown(m);
}

}  // namespace

Near Near::of(const Placer& placer, draw::Bx region, std::span<const Placed> placed,
              std::span<const draw::Segment> leaders, bool grips, bool ends) {
  Near near;
  const auto take = [&](const std::vector<Ob>& obs) {
    for (const Ob& ob : obs)
      if (touch(ob.bx.grown(ob.margin), region)) near.obstacles.push_back(&ob);
  };
  take(placer.label_boxes);
  if (grips) take(placer.grip_boxes);
  if (ends) take(placer.end_boxes);
  for (const auto& s : placer.lines)
    if (touch(box_of(s), region)) near.lines.push_back(&s);
  for (const auto& s : placer.heavy_lines)
    if (touch(box_of(s), region)) near.heavy_lines.push_back(&s);
  for (const auto& l : placed)
    if (touch(l.first.grown(placer.label_margin), region)) near.labels.push_back(&l);
  for (const auto& s : leaders)
    if (touch(box_of(s), region)) near.leaders.push_back(&s);
  return near;
}

bool Near::clear(draw::Bx box, std::int64_t label_gap, std::int64_t line_gap) const {
  for (const Ob* ob : obstacles)
    if (overlaps(ob->bx, ob->margin, box)) return false;
  for (const Placed* l : labels)
    if (overlaps(l->first, label_gap, box)) return false;
  const draw::Bx wide = box.grown(line_gap);
  for (const draw::Segment* s : lines)
    if (wide.crossed_by(s->first, s->second)) return false;
  for (const draw::Segment* s : leaders)
    if (wide.crossed_by(s->first, s->second)) return false;
  return true;
}

bool Near::leader_clear(draw::Segment leader, draw::Bx own, std::int64_t gap,
                        std::uint8_t level) const {
  const auto [anchor, end] = leader;
  const std::int64_t len = length_of(leader);
  const View start = gap < len ? part_way(anchor, end, gap, len) : end;
  for (const Ob* ob : obstacles) {
    const draw::Bx in{sat_add(ob->bx.min_x, 1), sat_add(ob->bx.min_y, 1), sat_sub(ob->bx.max_x, 1),
                      sat_sub(ob->bx.max_y, 1)};
    if (in.min_x >= in.max_x || in.min_y >= in.max_y) continue;
    if (in.crossed_by(anchor, end)) return false;
  }
  for (const Placed* l : labels) {
    if (l->first == own) continue;
    if (l->first.grown(gap).crossed_by(anchor, end)) return false;
  }
  const auto meets = [&](const std::vector<const draw::Segment*>& segments) {
    for (const draw::Segment* s : segments)
      if (segments_meet(start, end, s->first, s->second)) return true;
    return false;
  };
  if (level == 0) return !meets(lines) && !meets(leaders);
  if (level == 1) return !meets(heavy_lines);
  return true;
}

draw::Segment Placer::leader(const Plan& plan, std::int64_t wall_gap, const Want& want,
                             draw::Bx box) {
  const View c{exact::mid(box.min_x, box.max_x), exact::mid(box.min_y, box.max_y)};
  View p = want.spot;
  bool behind = false;
  if (want.along) {
    const auto [s1, s2] = *want.along;
    const i128 dx = sat_sub(s2.x, s1.x), dy = sat_sub(s2.y, s1.y);
    const i128 t = dx * dx + dy * dy;  // each below 2^126
    if (t == 0) {
      p = s1;
    } else {
      const i128 cx = sat_sub(c.x, s1.x), cy = sat_sub(c.y, s1.y);
      const i128 v = std::clamp(exact::add_sat128(dx * cx, dy * cy), i128{0}, t);
      p = part_way(s1, s2, v, t);
    }
    const i128 ex = sat_sub(c.x, p.x), ey = sat_sub(c.y, p.y);
    if (want.room && i128{want.out.first} * ex + i128{want.out.second} * ey < 0) {
      p = moved(p, want.out, exact::sat_neg(plan.wall.v));
      behind = true;
    }
  }
  if (want.toward_hole && !behind) p = moved(p, want.out, wall_gap);
  const View end{std::clamp(p.x, box.min_x, box.max_x), std::clamp(p.y, box.min_y, box.max_y)};
  return {p, end};
}

bool Placer::judged(const Want& want, const Offer& offer) const {
  return !told || want.what.tag != What::Tag::Mark || (*told)(offer);
}

std::optional<Kept> Placer::beside(const Want& want, std::int64_t hw, std::int64_t hh,
                                   std::span<const Placed> placed,
                                   std::span<const draw::Segment> leaders, bool ends) const {
  const auto spots = draw::ring(want.spot, hw, hh, num, den, 2, 6);
  const Near near = Near::of(*this, region_of(spots, want.spot, hw, hh, label_margin + line_margin),
                             placed, leaders, true, ends);
  for (const View s : spots) {
    const draw::Bx box = draw::Bx::around(s, hw, hh);
    if (!near.clear(box, label_margin, line_margin)) continue;
    const std::array<View, 5> points{View{box.min_x, box.min_y}, View{box.max_x, box.min_y},
                                     View{box.max_x, box.max_y}, View{box.min_x, box.max_y}, s};
    if (std::any_of(points.begin(), points.end(), [&](View p) { return on_any_floor(*plan, p); }))
      continue;
    if (over_a_hole(holes, box)) continue;
    const draw::Segment lead = leader(*plan, wall_gap, want, box);
    if (!near.leader_clear(lead, box, line_margin, 0)) continue;
    bool off = true;
    for (int k = 1; k <= 9 && off; ++k)
      off = !on_any_floor(*plan, part_way(lead.first, lead.second, k, 10));
    if (!off) continue;
    const SpotTry how{SpotTry::Stage::Beside, 0};
    if (!judged(want, {lead, how, want.what.group, want.what.mark, s, {hw, hh}})) continue;
    return Kept{Kept::State::Led, lead, s, how};
  }
  return std::nullopt;
}

Kept Placer::around(const Want& want, std::int64_t hw, std::int64_t hh,
                    std::span<const Placed> placed, std::span<const draw::Segment> leaders,
                    bool grips, bool ends) const {
  const auto spots = draw::ring(want.spot, hw, hh, num, den, wide_rings ? 24 : 12, 6);
  const Near near = Near::of(*this, region_of(spots, want.spot, hw, hh, label_margin + line_margin),
                             placed, leaders, grips, ends);
  const RoomShape* room = want.flip ? room_of(*plan, want) : nullptr;
  const auto offer = [&](const draw::Segment& lead, View s, SpotTry::Stage stage) {
    return judged(want, {lead, {stage, 0}, want.what.group, want.what.mark, s, {hw, hh}});
  };
  struct Held {
    View spot;
    draw::Bx box;
    draw::Segment lead;
  };
  std::vector<Held> held;
  for (const View s : spots) {
    const draw::Bx box = draw::Bx::around(s, hw, hh);
    if (!near.clear(box, label_margin, line_margin)) continue;
    if (room && on_floor(*room, s)) continue;
    if (over_a_hole(holes, box)) continue;
    const draw::Segment lead = leader(*plan, wall_gap, want, box);
    if (near.leader_clear(lead, box, line_margin, 0)) {
      if (offer(lead, s, SpotTry::Stage::Around))
        return {Kept::State::Led, lead, s, {SpotTry::Stage::Around, 0}};
    } else {
      held.push_back({s, box, lead});
    }
  }
  for (const auto& [level, stage] : {std::pair{std::uint8_t{1}, SpotTry::Stage::AroundLoose},
                                     std::pair{std::uint8_t{2}, SpotTry::Stage::AroundLooser}})
    for (const Held& h : held)
      if (near.leader_clear(h.lead, h.box, line_margin, level) && offer(h.lead, h.spot, stage))
        return {Kept::State::Led, h.lead, h.spot, {stage, 0}};
  return {};
}

Kept Placer::one_kept(const Want& want, std::int64_t hw, std::int64_t hh,
                      std::span<const Placed> placed, std::span<const draw::Segment> leaders,
                      std::uint16_t flags) const {
  const bool grips = (flags & 0xFF) != 0, ends = (flags & 256) != 0;
  const auto all = tries(want, hw, hh);
  std::vector<View> spots;
  spots.reserve(all.size());
  for (const Try& t : all) spots.push_back(t.spot);
  const Near near = Near::of(*this, region_of(spots, want.spot, hw, hh, label_margin + line_margin),
                             placed, leaders, grips, ends);
  const bool mark = want.what.tag == What::Tag::Mark;
  const bool near_search = wide_rings && room_of(*plan, want) && !want.flip && want.kind == 2;
  bool searched = false;  // the near search's answer depends on the wish alone
  for (const Try& t : all) {
    const draw::Bx box = draw::Bx::around(t.spot, hw, hh);
    if (!near.clear(box, label_margin, line_margin)) continue;
    if (!room_ok(want, t.spot, hw, hh)) continue;
    if (over_a_hole(holes, box)) continue;
    const SpotTry how{SpotTry::Stage::Tried, t.ring};
    if (t.far) {
      const draw::Segment lead = leader(*plan, wall_gap, want, box);
      if (!near.leader_clear(lead, box, line_margin, 0)) continue;
      if (near_search && !searched) {
        searched = true;
        if (auto found = beside(want, hw, hh, placed, leaders, ends)) return *found;
      }
      if (!judged(want, {lead, how, want.what.group, want.what.mark, t.spot, {hw, hh}})) continue;
      return {Kept::State::Led, lead, t.spot, how};
    }
    if (!judged(want, {std::nullopt, how, want.what.group, want.what.mark, t.spot, {hw, hh}}))
      continue;
    return {Kept::State::Plain, {}, t.spot, how};
  }
  if (!mark) return {};
  return around(want, hw, hh, placed, leaders, grips, ends);
}

Kept Placer::one_told(const Want& want, std::int64_t hw, std::int64_t hh,
                      std::span<const Placed> placed, std::span<const draw::Segment> leaders,
                      std::uint8_t grips) const {
  const Kept first = one_kept(want, hw, hh, placed, leaders, std::uint16_t(grips + 256));
  if (end_boxes.empty() || first.state == Kept::State::Plain) return first;
  const Kept second = one_kept(want, hw, hh, placed, leaders, grips);
  if (first.state == Kept::State::NotPlaced) return second;
  if (second.state == Kept::State::Led &&
      sat_add(length_of(second.leader), px(4)) < length_of(first.leader))
    return second;
  return first;
}

Placer::OneKept Placer::one(const Want& want, std::int64_t hw, std::int64_t hh,
                            std::span<const Placed> placed,
                            std::span<const draw::Segment> leaders) const {
  const Kept clear = one_told(want, hw, hh, placed, leaders, 1);
  if (clear.placed()) return {clear, false};
  if (grip_boxes.empty()) return {};
  const Kept over = one_told(want, hw, hh, placed, leaders, 0);
  return over.placed() ? OneKept{over, true} : OneKept{};
}

std::optional<std::pair<View, std::optional<draw::Segment>>> Placer::one_with(
    const Want& want, std::int64_t hw, std::int64_t hh, std::span<const Placed> placed,
    std::span<const draw::Segment> leaders, std::uint8_t grips) const {
  const Kept k = one_told(want, hw, hh, placed, leaders, grips);
  if (!k.placed()) return std::nullopt;
  return std::pair{k.spot, k.state == Kept::State::Led ? std::optional{k.leader} : std::nullopt};
}

}  // namespace plan::marks
