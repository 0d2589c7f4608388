// The leaders of room names set away from their rooms: where a name's leader runs, and whether it
// runs over another room's floor, which would read as naming that room.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "geom/exact.hpp"
#include "geom/shape.hpp"
#include "plan/draw/draw_names.hpp"
#include "plan/floors.hpp"
#include "plan/geometry.hpp"
#include "plan/outline.hpp"
#include "plan/plan.hpp"

namespace plan::draw {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_mul;
using geom::exact::sat_sub;

bool touches_near(std::span<const View> polygon, const Bx& bounds, View min, View max) {
  // Every point `touches` tests of the box (its corners, its sides, what lies within it) lies in
  // the box its corners span, whichever way round they are, and every point of the polygon in
  // its bounds: boxes that share no point share none of those.
  if (std::max(min.x, max.x) < bounds.min_x || std::min(min.x, max.x) > bounds.max_x ||
      std::max(min.y, max.y) < bounds.min_y || std::min(min.y, max.y) > bounds.max_y)
    return false;
  return touches(polygon, min, max);
}

namespace {

// How near its room's floor a name stands by its room, needing no leader: the gap name_above
// leaves, a wall and a step of its search.
std::int64_t name_leaders_reach(const Plan& plan, const Label& name, std::int64_t num,
                                std::int64_t den) {
  const Scale scale{num, den};
  return sat_add(sat_add(sat_add(scale.world(3), plan.wall.v), scale.world(8)),
                 std::max<std::int64_t>(0, std::min(name.half.first, name.half.second)));
}

// The leader of a name of `room`, whose floors and their bounds are `floors` and the bounds of
// them all `all`, and that stands by its room within `reach`.
std::optional<Segment> name_leaders_line(
    const RoomShape& room, std::span<const std::pair<std::span<const View>, Bx>> floors,
    const Bx& all, std::int64_t reach, const Bx* area, const Label& name) {
  const Bx box = Bx::of_label(name);
  // By its room: facing one of its sides within reach of its floor, as a name set straight above
  // it stands. A name off a corner of its room faces none of its sides and reads as its
  // neighbours' as much.
  const Bx across{sat_sub(box.min_x, reach), box.min_y, sat_add(box.max_x, reach), box.max_y};
  const Bx along{box.min_x, sat_sub(box.min_y, reach), box.max_x, sat_add(box.max_y, reach)};
  // Most spots a name tries stand well away from its room.
  const bool near = across.max_x >= all.min_x && across.min_x <= all.max_x &&
                    along.max_y >= all.min_y && along.min_y <= all.max_y;
  if (near)
    for (const auto& [polygon, bounds] : floors)
      for (const Bx& by : {across, along})
        if (touches_near(polygon, bounds, {by.min_x, by.min_y}, {by.max_x, by.max_y}))
          return std::nullopt;
  const View centre = name.centre;
  // To the near side of the room's area text, else to its label spot; a hole's box, whose spot
  // lies under the words of the room it is drawn over, to the near side of the box.
  View end = room.label_at;
  if (room.is_hole_box() && !room.outline.empty()) {
    const auto [x0, x1] = std::ranges::minmax(room.outline, {}, &View::x);
    const auto [y0, y1] = std::ranges::minmax(room.outline, {}, &View::y);
    end = {std::clamp(centre.x, x0.x, x1.x), std::clamp(centre.y, y0.y, y1.y)};
  }
  if (area) {
    const Bx& b = *area;
    end = {std::clamp(centre.x, b.min_x, b.max_x), std::clamp(centre.y, b.min_y, b.max_y)};
  }
  const View start{std::clamp(end.x, box.min_x, box.max_x),
                   std::clamp(end.y, box.min_y, box.max_y)};
  return Segment{start, end};
}

Bx name_leaders_all(std::span<const std::pair<std::span<const View>, Bx>> floors) {
  if (floors.empty()) return {1, 1, 0, 0};  // meets nothing
  Bx all = floors.front().second;
  for (const auto& [polygon, b] : floors)
    all = {std::min(all.min_x, b.min_x), std::min(all.min_y, b.min_y), std::max(all.max_x, b.max_x),
           std::max(all.max_y, b.max_y)};
  return all;
}

const RoomShape* name_leaders_room(const Plan& plan, const Label& name) {
  const auto* subject = name.subject.as<Subject::RoomName>();
  // A name with no words shows nothing to lead back.
  if (!subject || !subject->above || name.text.empty() || subject->group >= plan.groups.size() ||
      subject->room >= plan.groups[subject->group].rooms.size())
    return nullptr;
  return &plan.groups[subject->group].rooms[subject->room];
}

std::vector<std::pair<std::span<const View>, Bx>> name_leaders_floors(const RoomShape& room) {
  std::vector<std::pair<std::span<const View>, Bx>> out;
  for (const auto polygon : pick::polygons_of(room)) out.emplace_back(polygon, Bx::of(polygon));
  return out;
}

// Whether some point of the segment from a to b lies inside the open box. Two convex shapes share
// no point when a line parts them, and for a box and a segment one of three does if any does: an
// upright line, a level one, or the segment's own (the box on one side of it, corners allowed on
// it).
bool name_leaders_in_open_box(const Bx& box, View a, View b) {
  if (std::max(a.x, b.x) <= box.min_x || std::min(a.x, b.x) >= box.max_x ||
      std::max(a.y, b.y) <= box.min_y || std::min(a.y, b.y) >= box.max_y)
    return false;
  constexpr std::int64_t near = std::int64_t{1} << 30;
  const auto small = [&](std::int64_t v) { return v < near && v > -near; };
  const bool fast = small(a.x) && small(a.y) && small(b.x) && small(b.y) && small(box.min_x) &&
                    small(box.min_y) && small(box.max_x) && small(box.max_y);
  // The side of the segment's line the point lies on; 64 bits hold it for a plan's lengths.
  const auto side = [&](View c) {
    if (fast) {
      const std::int64_t t = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      return (t > 0) - (t < 0);
    }
    using geom::exact::product;
    return geom::exact::compare(product(i128{b.x} - a.x, i128{c.y} - a.y),
                                product(i128{b.y} - a.y, i128{c.x} - a.x));
  };
  bool left = false, right = false;
  for (const View c : {View{box.min_x, box.min_y}, View{box.max_x, box.min_y},
                       View{box.max_x, box.max_y}, View{box.min_x, box.max_y}}) {
    const int s = side(c);
    left = left || s > 0;
    right = right || s < 0;
  }
  return left && right;
}

}  // namespace

std::optional<Segment> name_leader_line(const Plan& plan, const Bx* area, const Label& name,
                                        std::int64_t num, std::int64_t den) {
  const RoomShape* room = name_leaders_room(plan, name);
  if (!room) return std::nullopt;
  const auto floors = name_leaders_floors(*room);
  return name_leaders_line(*room, floors, name_leaders_all(floors),
                           name_leaders_reach(plan, name, num, den), area, name);
}

namespace {

const Subject::RoomArea* name_leaders_area_of(const Item& item) {
  const Label* label = item.label();
  return label ? label->subject.as<Subject::RoomArea>() : nullptr;
}

std::optional<Item> name_leaders_item(const Plan& plan, const Label* area, const Label& name,
                                      std::int64_t num, std::int64_t den) {
  std::optional<Bx> box;
  if (area) box = Bx::of_label(*area);
  const std::optional<Segment> line = name_leader_line(plan, box ? &*box : nullptr, name, num, den);
  if (!line) return std::nullopt;
  return Item(Item::Line{line->first, line->second, Stroke::Leader});
}

}  // namespace

std::optional<Item> name_leader(const Plan& plan, std::span<const Item> items, const Label& name,
                                std::int64_t num, std::int64_t den) {
  const Label* area = nullptr;
  if (const auto* subject = name.subject.as<Subject::RoomName>())
    for (const Item& item : items)
      if (const auto* of = name_leaders_area_of(item);
          of && of->group == subject->group && of->room == subject->room) {
        area = item.label();
        break;
      }
  return name_leaders_item(plan, area, name, num, den);
}

void lead_names(const Plan& plan, std::vector<Item>& items, std::int64_t num, std::int64_t den) {
  // Each room's first area text, found once for every name rather than once a name.
  std::map<std::pair<std::size_t, std::size_t>, const Label*> areas;
  for (const Item& item : items)
    if (const auto* of = name_leaders_area_of(item))
      areas.try_emplace({of->group, of->room}, item.label());
  std::vector<std::pair<std::size_t, Item>> leaders;  // each before the name at its index
  for (std::size_t i = 0; i < items.size(); ++i)
    if (const Label* name = items[i].label()) {
      const Label* area = nullptr;
      if (const auto* subject = name->subject.as<Subject::RoomName>())
        if (const auto found = areas.find({subject->group, subject->room}); found != areas.end())
          area = found->second;
      if (std::optional<Item> leader = name_leaders_item(plan, area, *name, num, den))
        leaders.emplace_back(i, std::move(*leader));
    }
  if (leaders.empty()) return;
  std::vector<Item> led;
  led.reserve(items.size() + leaders.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (; next < leaders.size() && leaders[next].first == i; ++next)
      led.push_back(std::move(leaders[next].second));
    led.push_back(std::move(items[i]));
  }
  items = std::move(led);
}

bool NamesAround::leads_over_floor(const Plan& plan, const Label& name, std::int64_t num,
                                   std::int64_t den, bool refused_before) const {
  refused_by.reset();
  const RoomShape* room = name_leaders_room(plan, name);
  if (!room) return false;
  const auto* subject = name.subject.as<Subject::RoomName>();
  const std::pair<std::size_t, std::size_t> own{subject->group, subject->room};
  // A name tries many spots: what its leaders have in common is found once for all of them.
  if (!leading || leading->room != own || leading->half != name.half) {
    leading = Leading{own, name.half, name_leaders_floors(*room)};
    leading->all = name_leaders_all(leading->floors);
    leading->reach = name_leaders_reach(plan, name, num, den);
    if (const auto area = areas.find(own); area != areas.end()) leading->area = area->second;
  }
  const std::optional<Segment> leader =
      name_leaders_line(*room, leading->floors, leading->all, leading->reach,
                        leading->area ? &*leading->area : nullptr, name);
  if (!leader) return false;
  const auto [a, b] = *leader;
  if (floor_asked.size() != floors.size()) floor_asked.assign(floors.size(), 0);
  // Whether the leader runs through floor i's inside.
  const auto through = [&](std::size_t i) {
    const FloorCross& cross = cross_of(i);
    return cross.rect ? name_leaders_in_open_box(*cross.rect, a, b) : crosses(cross.rings, *leader);
  };
  // The floor that refused this name's last leader most often refuses its next one too: the
  // neighbour its room faces that way.
  for (std::size_t k = 0; k < leading->blockers.size(); ++k)
    if (through(leading->blockers[k])) {
      // Kept first for the next spot.
      std::rotate(leading->blockers.begin(),
                  leading->blockers.begin() + static_cast<std::ptrdiff_t>(k),
                  leading->blockers.begin() + static_cast<std::ptrdiff_t>(k) + 1);
      refused_by = leading->blockers.front();
      return true;
    }
  if (refused_before) return false;
  // A hole's box lies over the floor of the room it is to be cut from: its leader can only reach
  // it across that floor, which names the room the box belongs to.
  std::optional<Bx> hole;
  if (room->is_hole_box() && !room->outline.empty()) hole = Bx::of(room->outline);
  const auto own_holds = [&](View p) {
    return std::ranges::any_of(leading->floors, [&](const auto& floor) {
      const Bx& o = floor.second;
      return p.x >= o.min_x && p.x <= o.max_x && p.y >= o.min_y && p.y <= o.max_y &&
             holds(floor.first, p);
    });
  };
  // Most leaders refused run into a neighbour's floor soon after they leave their own room: a
  // point of the leader, from its room's end outward, in a fine cell wholly inside some floor but
  // not in the name's own room, tells at once. (The point rounded down lies in the same cell.)
  if (!hole && marks && marks->floors_marked && !marks->floors_marked->state.empty()) {
    const FloorCells& f = *marks->floors_marked;
    const i128 ex = i128{b.x} - a.x, ey = i128{b.y} - a.y;
    const i128 reach = std::max(ex < 0 ? -ex : ex, ey < 0 ? -ey : ey);
    const std::int64_t samples =
        static_cast<std::int64_t>(std::min<i128>(reach / f.lattice.side() + 1, 64));
    for (std::int64_t k = samples - 1; k >= 1; --k) {
      const View p{static_cast<std::int64_t>(a.x + geom::exact::floor_div(ex * k, samples)),
                   static_cast<std::int64_t>(a.y + geom::exact::floor_div(ey * k, samples))};
      const std::int64_t cell = f.lattice.place_of(p);
      if (cell < 0 || f.state[static_cast<std::size_t>(cell)] != Marks::floor) continue;
      if (!own_holds(p)) {
        // The floor that holds it, to try first for the next spot.
        floor_cells.any_near(Bx{p.x, p.y, p.x, p.y}, [&](std::size_t i) {
          if (floor_rooms[i] == own || !holds(floors[i].first, p)) return false;
          leading->blocked_by(i);
          refused_by = i;
          return true;
        });
        return true;
      }
    }
  }
  // A floor filed in several of the cells the leader's box covers is tested once.
  if (++asked == 0) {
    std::ranges::fill(floor_asked, 0);
    asked = 1;
  }
  const auto over = [&](std::size_t i) {
    if (floor_rooms[i] == own || floor_asked[i] == asked) return false;
    floor_asked[i] = asked;
    const auto& [polygon, bounds] = floors[i];
    // A floor whose bounds the leader doesn't meet holds none of it: of the many floors a long
    // leader's box covers, most.
    const Bx box{bounds.first.x, bounds.first.y, bounds.second.x, bounds.second.y};
    if (!box.crossed_by(a, b)) return false;
    if (hole && touches_near(polygon, box, {hole->min_x, hole->min_y}, {hole->max_x, hole->max_y}))
      return false;
    if (!through(i)) return false;
    leading->blocked_by(i);
    refused_by = i;
    return true;
  };
  // The leader in pieces about a cell long, each piece's box grown by the rounding of its ends:
  // a long slanted leader's own box covers many floors it passes nowhere near.
  const std::int64_t side = std::max<std::int64_t>(floor_side, 1);
  const i128 dx = i128{b.x} - a.x, dy = i128{b.y} - a.y;
  const i128 longest = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  const i128 pieces = std::min<i128>(longest / side + 1, 4096);
  const auto at = [&](i128 k) {
    return View{static_cast<std::int64_t>(a.x + geom::exact::floor_div(dx * k, pieces)),
                static_cast<std::int64_t>(a.y + geom::exact::floor_div(dy * k, pieces))};
  };
  View from = a;
  for (i128 k = 1; k <= pieces; ++k) {
    const View to = k == pieces ? b : at(k);
    const Bx piece{sat_sub(std::min(from.x, to.x), 1), sat_sub(std::min(from.y, to.y), 1),
                   sat_add(std::max(from.x, to.x), 1), sat_add(std::max(from.y, to.y), 1)};
    if (floor_cells.any_near(piece, over)) return true;
    from = to;
  }
  return false;
}

const NamesAround::FloorCross& NamesAround::cross_of(std::size_t i) const {
  if (floor_cross.size() != floors.size()) floor_cross.resize(floors.size());
  std::optional<FloorCross>& cross = floor_cross[i];
  if (!cross) {
    const std::span<const View> polygon = floors[i].first;
    cross.emplace();
    if (edit::is_rect(polygon)) {
      cross->rect = Bx::of(polygon);
    } else {
      geom::Ring ring;
      ring.reserve(polygon.size());
      for (const View p : polygon) ring.push_back({p.x, p.y});
      cross->rings = CrossRings::of(geom::Shape::simple(ring));
    }
  }
  return *cross;
}

bool NamesAround::refused_onward(const Plan& plan, const Label& name, View way) const {
  if (!refused_by || !leading || *refused_by >= floors.size() || way == View{}) return false;
  const FloorCross& cross = cross_of(*refused_by);
  if (!cross.rect) return false;
  const Bx& floor = *cross.rect;
  const RoomShape* room = name_leaders_room(plan, name);
  if (!room || room->is_hole_box()) return false;
  // Where its leaders may end: anywhere on the room's area text, else its label spot.
  const Bx ends = leading->area.value_or(
      Bx{room->label_at.x, room->label_at.y, room->label_at.x, room->label_at.y});
  const std::array<View, 4> corners_of_ends{
      View{ends.min_x, ends.min_y}, View{ends.max_x, ends.min_y}, View{ends.max_x, ends.max_y},
      View{ends.min_x, ends.max_y}};
  // The name's box one unit wider each way than the spot's rounding can move it.
  const Bx at = Bx::of_label(name);
  const Bx box{sat_sub(at.min_x, 2), sat_sub(at.min_y, 2), sat_add(at.max_x, 2),
               sat_add(at.max_y, 2)};
  // Every spot further on needs a leader: the box stands off the room's floors by more than the
  // reach on one side, and moving on only takes it further off.
  const std::int64_t off = sat_add(leading->reach, 2);
  const Bx& all = leading->all;
  const bool apart = (sat_add(box.max_x, off) < all.min_x && way.x <= 0) ||
                     (sat_sub(box.min_x, off) > all.max_x && way.x >= 0) ||
                     (sat_add(box.max_y, off) < all.min_y && way.y <= 0) ||
                     (sat_sub(box.min_y, off) > all.max_y && way.y >= 0);
  if (!apart) return false;
  // Every leader from the room's end to the box runs through the floor: the points whose every
  // leader does so lie in a convex region, which holds the box when it holds its corners.
  for (const View s : {View{box.min_x, box.min_y}, View{box.max_x, box.min_y},
                       View{box.max_x, box.max_y}, View{box.min_x, box.max_y}})
    for (const View e : corners_of_ends)
      if (!name_leaders_in_open_box(floor, e, s)) return false;
  // And so does every leader to the box moved on along `way`, when from each end's corner `way`
  // points through the floor: the region goes on that way without end.
  std::int64_t span = 0;
  for (const View e : corners_of_ends)
    span = std::max({span, std::abs(floor.min_x - e.x), std::abs(floor.max_x - e.x),
                     std::abs(floor.min_y - e.y), std::abs(floor.max_y - e.y)});
  const std::int64_t most = std::max(std::abs(way.x), std::abs(way.y));
  const std::int64_t times = sat_add(span, span) / most + 2;
  for (const View e : corners_of_ends) {
    const View far{sat_add(e.x, sat_mul(way.x, times)), sat_add(e.y, sat_mul(way.y, times))};
    if (!name_leaders_in_open_box(floor, e, far)) return false;
  }
  return true;
}

}  // namespace plan::draw
