/*
 * Settles wall lengths greedily: walls with a text and two distinct ends become entries, the
 * entries are sorted, and each in turn is measured, tried and, once it has a spot, added to
 * `placed`. That list is an obstacle for the placer and for `fallback` alike, so a later length
 * never displaces an earlier one and the sort order decides who gets the room.
 */
#include "plan/marks/place_lengths.hpp"

#include <algorithm>
#include <utility>

#include "geom/exact.hpp"
#include "plan/draw/draw_clear.hpp"
#include "plan/geometry.hpp"
#include "plan/marks/place_labels.hpp"
#include "plan/marks/place_wants.hpp"
#include "plan/plan.hpp"

namespace plan::marks {

using geom::exact::clamp64;
using geom::exact::i128;
using geom::exact::sat_add;

namespace {

// A wish with what its result needs after the sort: `flag` carries the wall's override to the
// choice of ink, `place` is (group, room) and `wall` the index in that room's walls.
struct Entry {
  Want want;
  bool flag = false;
  std::pair<std::size_t, std::size_t> place{};
  std::size_t wall = 0;
};

// The spot straight off the wall's middle, when it lies on the room's floor, off its holes and
// clear of every label.
std::optional<View> fallback(const Plan& plan, const Placer& placer, const Entry& e,
                             std::span<const Placed> placed, std::int64_t hw, std::int64_t hh) {
  const auto [g, r] = e.place;
  if (g >= plan.groups.size() || r >= plan.groups[g].rooms.size()) return std::nullopt;
  const RoomShape& room = plan.groups[g].rooms[r];
  const Want& w = e.want;
  const View u = unit(w.out.first, w.out.second);
  // `u` is scaled by 1024, so this is the label's half extent along it times 1024. For a wall
  // facing straight down and a half height of 4, a 4 gap puts the centre 8 away; a wall gap of 64
  // toward a hole makes it 72.
  const i128 ext = geom::exact::add_sat128(geom::exact::mul_sat128(geom::exact::sat_abs(u.x), hw),
                                           geom::exact::mul_sat128(geom::exact::sat_abs(u.y), hh));
  std::int64_t distance = placer.px(4);
  if (w.toward_hole) distance = sat_add(distance, placer.wall_gap);
  distance = sat_add(distance, clamp64(geom::exact::ceil_div(ext, 1024)));
  const auto at = [&](std::int64_t c, std::int64_t d) {
    const auto step =
        geom::exact::fit64(geom::exact::div_trunc(geom::exact::mul_sat128(d, distance), 1024));
    // A step that doesn't fit 64 bits leaves the coordinate where it was.
    return step ? sat_add(c, *step) : c;
  };
  const View centre{at(w.spot.x, u.x), at(w.spot.y, u.y)};
  const draw::Bx box = draw::Bx::around(centre, hw, hh);
  // The box must fit whole in the outline or in one closet; lying across two of them doesn't
  // count.
  bool inside = draw::box_in_polygon(room.outline, box, 0);
  for (std::size_t i = 0; !inside && i < room.closets.size(); ++i)
    inside = draw::box_in_polygon(room.closets[i], box, 0);
  if (!inside || draw::over_its_hole(room, box)) return std::nullopt;
  for (const Ob& ob : placer.label_boxes)
    if (ob.bx.overlaps(box)) return std::nullopt;
  for (const Placed& p : placed)
    if (p.first.overlaps(box)) return std::nullopt;
  return centre;
}

}  // namespace

LengthsPlaced wall_lengths_placed(const Plan& plan, const draw::Drawing& drawing,
                                  draw::Measure measure) {
  const Placer placer = Placer::of(plan, drawing);
  const std::int64_t px12 = placer.px(12), px4 = placer.px(4);

  std::vector<Entry> entries;
  for (std::size_t g = 0; g < plan.groups.size(); ++g)
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      const RoomShape& room = plan.groups[g].rooms[r];
      for (std::size_t i = 0; i < room.walls.size(); ++i) {
        const Wall& wall = room.walls[i];
        if (wall.text.empty() || wall.a == wall.b) continue;
        const bool close = room.merged || room.locked || i >= room.outline.size();
        entries.push_back(
            {length_want({g, r}, room, wall, close ? px4 : px12), wall.overridden, {g, r}, i});
      }
    }
  // Stable, so equal lengths keep plan order: walls of 192, 160, 192, 160 are placed as 1, 3, 0,
  // 2.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return rank(a.want).second < rank(b.want).second;
  });

  LengthsPlaced out;
  std::vector<Placed> placed;
  for (Entry& e : entries) {
    const auto [hw, hh] = draw::half_of(measure(e.want.text, e.want.look), placer.num, placer.den);
    std::optional<View> spot;
    bool over_grips = false;
    if (auto first = placer.one_with(e.want, hw, hh, placed, {}, 1)) {
      spot = first->first;
    } else {
      // Set before the second try, so a spot from `fallback` is reported as over the grips too.
      over_grips = true;
      e.want.gap = px4;
      if (auto second = placer.one_with(e.want, hw, hh, placed, {}, 0))
        spot = second->first;
      else
        spot = fallback(plan, placer, e, placed, hw, hh);
    }
    // A length without a spot adds nothing to `placed`, so it takes no room from later ones.
    if (!spot) {
      ++out.not_shown;
      continue;
    }
    placed.emplace_back(draw::Bx::around(*spot, hw, hh), e.want.what);
    out.spots.push_back({e.place, e.wall, *spot, {hw, hh}, over_grips});
    draw::Label label;
    label.look = e.want.look;
    label.subject = draw::Subject::WallLength{};
    label.text = e.want.text;
    label.centre = *spot;
    label.half = {hw, hh};
    label.ink = e.flag ? draw::Ink::Changed : draw::Ink::Muted;
    out.texts.emplace_back(draw::Item::Text{std::move(label)});
  }
  return out;
}

}  // namespace plan::marks
