/*
 * Arranges the plan's groups on a sheet and splits groups into single rooms that stand by
 * themselves. `best_flow` tries a set of row widths, lays the boxes out for each with `flow_rows`
 * and keeps the layout with the lowest `score`; `lay_out` and `reflow` feed it group boxes, then
 * move the groups to the spots it returns. `split_alone` makes one group per room and hands each
 * to `make_alone`, which applies the room's saved place and turn. `group_for` finds a section's
 * group by its origin, or appends an empty one.
 */
#include "plan/sheet.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "geom/exact.hpp"
#include "job/job.hpp"
#include "plan/across.hpp"
#include "plan/geometry.hpp"
#include "plan/move.hpp"
#include "plan/pins.hpp"
#include "plan/place.hpp"
#include "plan/shape.hpp"

namespace plan {

using geom::exact::i128;
using geom::exact::sat_add;
using geom::exact::sat_sub;

// One group with a place of its own is enough to stop the flow for the whole plan, as is a job
// with a placement. With neither, even an empty list of groups flows.
bool flows(const job::Job& job, std::span<const Group> groups) {
  if (job.placement) return false;
  return std::none_of(groups.begin(), groups.end(), [](const Group& g) {
    using T = GroupKind::Tag;
    return g.kind.tag == T::Placed || g.kind.tag == T::Drawn || g.kind.tag == T::Merged;
  });
}

namespace {

// The spots of every item flowed in rows no wider than `row`.
void flow_rows(std::span<const std::pair<units::Length, units::Length>> sizes, View start,
               std::int64_t row, std::vector<View>& spots) {
  spots.clear();
  std::int64_t x = start.x;
  std::int64_t y = start.y;
  std::int64_t h = 0;
  for (const auto& [w, t] : sizes) {
    // A row always takes its first item, so every item fits a row of its own width.
    if (x > start.x && sat_add(sat_sub(x, start.x), w.v) > row) {
      y = sat_add(sat_add(y, h), between_rows);
      x = start.x;
      h = 0;
    }
    spots.push_back({x, y});
    x = sat_add(sat_add(x, w.v), row_gap);
    // The next row starts below the tallest item of this one. Starting from 0, a negative height
    // can't pull the next row upward.
    h = std::max(h, t.v);
  }
}

// max(E * page_h, F * page_w) for the extent E by F of the placed rectangles.
i128 score(std::span<const std::pair<units::Length, units::Length>> sizes,
           std::span<const View> spots, std::int64_t page_w, std::int64_t page_h) {
  // The bounds start inside out, so the first rectangle replaces all four. That needs at least one
  // size, which `best_flow` makes sure of.
  std::int64_t lo_x = geom::exact::most, lo_y = geom::exact::most;
  std::int64_t hi_x = geom::exact::least, hi_y = geom::exact::least;
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    // Both corners count, so a negative size still bounds the box.
    const View a = spots[k];
    const View b{sat_add(a.x, sizes[k].first.v), sat_add(a.y, sizes[k].second.v)};
    lo_x = std::min({lo_x, a.x, b.x});
    lo_y = std::min({lo_y, a.y, b.y});
    hi_x = std::max({hi_x, a.x, b.x});
    hi_y = std::max({hi_y, a.y, b.y});
  }
  // Both extents lie in [0, 2^63) and the proportions in 64 bits: the products fit in 128.
  const i128 e = sat_sub(hi_x, lo_x);
  const i128 f = sat_sub(hi_y, lo_y);
  // Compares E / page_w with F / page_h without dividing: the larger one decides how far the
  // drawing must shrink to fit. On a 4 by 3 page an extent of 800 by 300 scores max(2400, 1200) =
  // 2400, and 500 by 500 scores max(1500, 2000) = 2000, so the square one wins.
  return std::max(e * page_h, f * page_w);
}

}  // namespace

std::optional<std::vector<View>> best_flow(
    std::span<const std::pair<units::Length, units::Length>> sizes, View start, std::int64_t page_w,
    std::int64_t page_h) {
  if (sizes.empty()) return std::nullopt;
  std::vector<std::int64_t> widths;
  // One width for each run of neighbouring items, n(n + 1) / 2 in all. Rows break differently only
  // when the limit passes the width of such a run, so no other width needs trying. With items 10,
  // 20 and 30 wide and a gap of 5, the candidates are 10, 20, 30, 35, 55 and 70.
  widths.reserve(sizes.size() * (sizes.size() + 1) / 2);
  for (std::size_t f = 0; f < sizes.size(); ++f) {
    std::int64_t run = sizes[f].first.v;
    widths.push_back(run);
    for (std::size_t j = f + 1; j < sizes.size(); ++j) {
      // Has to add up widths and gaps just as `flow_rows` does, or a run would miss fitting the
      // very row made for it.
      run = sat_add(run, sat_add(sizes[j].first.v, row_gap));
      widths.push_back(run);
    }
  }
  // Ascending order is needed twice: `unique` drops only neighbouring duplicates, and the tie rule
  // below relies on meeting narrow rows first.
  std::sort(widths.begin(), widths.end());
  widths.erase(std::unique(widths.begin(), widths.end()), widths.end());

  std::vector<View> spots;
  std::vector<View> best;
  std::optional<i128> best_score;
  spots.reserve(sizes.size());
  for (const std::int64_t row : widths) {
    flow_rows(sizes, start, row, spots);
    const i128 s = score(sizes, spots, page_w, page_h);
    // Only a strictly smaller score replaces: the narrowest row wins a tie.
    if (!best_score || s < *best_score) {
      best_score = s;
      best = spots;
    }
  }
  return best;
}

namespace {

// Floor points only: marks and openings don't count, so they can't shift the centre that
// `make_alone` turns a room about.
std::vector<View> room_points(const Group& g) {
  std::vector<View> out;
  for (const RoomShape& room : g.rooms) {
    const std::vector<View> p = points(room);
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}

}  // namespace

void lay_out(std::vector<Group>& groups) {
  std::vector<std::pair<units::Length, units::Length>> sizes;
  std::vector<std::optional<std::pair<View, View>>> boxes;
  for (const Group& g : groups) {
    // Kept from before any move, because the shift below is the spot less the old corner. A group
    // without a box flows as an empty item and is measured from (0, 0).
    boxes.push_back(span_of(g));
    const auto& b = boxes.back();
    sizes.push_back(b ? std::pair{units::Length{sat_sub(b->second.x, b->first.x)},
                                  units::Length{sat_sub(b->second.y, b->first.y)}}
                      : std::pair{units::Length{}, units::Length{}});
  }
  const auto spots = best_flow(sizes, {0, 0}, 4, 3);
  // There are no spots only when there are no groups.
  if (!spots) return;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const View s = (*spots)[i];
    const View min = boxes[i] ? boxes[i]->first : View{0, 0};
    // No quarter turns, only a shift. A box whose smallest corner is (50, 20) and whose spot is
    // (300, 0) moves by (250, -20).
    turn_group(groups[i], 0, sat_sub(s.x, min.x), sat_sub(s.y, min.y));
  }
}

bool reflow(const job::Job& job, Plan& plan, std::int64_t page_w, std::int64_t page_h) {
  if (!flows(job, plan.groups)) return false;
  // Groups with the same section and id flow as one item and keep their places relative to each
  // other. Units stay in the order their first group appears, which is also the order they flow
  // in.
  struct Unit {
    std::string_view section;
    std::string_view id;
    View min;
    View max;
    std::vector<std::size_t> groups;
  };
  std::vector<Unit> units;
  for (std::size_t i = 0; i < plan.groups.size(); ++i) {
    const Group& g = plan.groups[i];
    auto it = std::find_if(units.begin(), units.end(),
                           [&](const Unit& u) { return u.section == g.section && u.id == g.id; });
    const auto [a, b] = g.bounds;
    if (it == units.end()) {
      units.push_back({g.section,
                       g.id,
                       {std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.x, b.x), std::max(a.y, b.y)},
                       {}});
      // `push_back` may have moved the units, so the iterator is taken afresh.
      it = units.end() - 1;
    }
    // Corners are compared one coordinate at a time because `bounds` may hold them in either
    // order.
    it->min = {std::min({it->min.x, a.x, b.x}), std::min({it->min.y, a.y, b.y})};
    it->max = {std::max({it->max.x, a.x, b.x}), std::max({it->max.y, a.y, b.y})};
    it->groups.push_back(i);
  }
  std::vector<std::pair<units::Length, units::Length>> sizes;
  for (const Unit& u : units) {
    sizes.push_back(
        {units::Length{sat_sub(u.max.x, u.min.x)}, units::Length{sat_sub(u.max.y, u.min.y)}});
  }
  const auto spots = best_flow(sizes, {0, 0}, page_w, page_h);
  if (!spots) return false;
  // The units were gathered before anything moved, so the views into group ids stay whole: a
  // shift changes no group's section or id.
  for (std::size_t k = 0; k < units.size(); ++k) {
    const View s = (*spots)[k];
    // Already in its spot. The result is still true: it tells that the plan flows, not that
    // something moved.
    if (s == units[k].min) continue;
    const std::int64_t dx = sat_sub(s.x, units[k].min.x);
    const std::int64_t dy = sat_sub(s.y, units[k].min.y);
    const bool frame = std::any_of(
        units[k].groups.begin(), units[k].groups.end(),
        [&](std::size_t i) { return plan.groups[i].kind.tag == GroupKind::Tag::Frame; });
    // The plan's origin goes along with the unit that holds the frame, once for the unit however
    // many frame groups are in it.
    if (frame) plan.origin = {sat_add(plan.origin.x, dx), sat_add(plan.origin.y, dy)};
    for (const std::size_t i : units[k].groups) shift_group(plan, i, dx, dy);
  }
  return true;
}

void make_alone(Group& group, const std::string& name, const job::RoomAt* placed) {
  const auto whole = span(room_points(group));
  const View c = whole ? View{geom::exact::mid(whole->first.x, whole->second.x),
                              geom::exact::mid(whole->first.y, whole->second.y)}
                       : View{0, 0};
  View offset{0, 0};
  std::uint8_t q = 0;
  if (placed) {
    // The saved y counts upward while the plan's y grows downward, hence the sign change.
    offset = {placed->x.v, geom::exact::sat_neg(placed->y.v)};
    q = placed->quarters % 4;
  }
  // Read before the turn, like the centre: `alone` records where things stood before the room was
  // moved.
  const View zero = group.zero.at;
  if (q != 0 || offset != View{0, 0}) {
    // The move that brings the turned centre to c + offset.
    View m = offset;
    // A quarter turn takes (x, y) to (-y, x). With the centre at (100, 40), q = 1 and no offset,
    // the turned centre is (-40, 100) and m is (140, -60), which brings it back to (100, 40).
    switch (q) {
    case 1: m = {sat_add(m.x, sat_add(c.x, c.y)), sat_add(m.y, sat_sub(c.y, c.x))}; break;
    case 2: m = {sat_add(m.x, sat_add(c.x, c.x)), sat_add(m.y, sat_add(c.y, c.y))}; break;
    case 3: m = {sat_add(m.x, sat_sub(c.x, c.y)), sat_add(m.y, sat_add(c.y, c.x))}; break;
    default: break;
    }
    turn_group(group, q, m.x, m.y);
  } else {
    // Nothing moves, but the bounds still have to be worked out for the group as it now is.
    const auto b = span_of(group);
    group.bounds = b ? *b : std::pair<View, View>{};
  }
  group.alone = Alone{name, c, offset, zero, q};
}

namespace {

const job::RoomAt* placed_for(std::span<const job::RoomAt> placed, std::string_view room) {
  for (const job::RoomAt& r : placed) {
    // The first match wins if a room is listed twice. The pointer leads into the caller's list and
    // is null for a room without a place.
    if (r.room == room) return &r;
  }
  return nullptr;
}

}  // namespace

void split_alone(std::vector<Group>& groups, std::span<const job::RoomAt> placed,
                 const std::function<bool(const Group&)>& accepts) {
  std::vector<Group> out;
  out.reserve(groups.size());
  for (Group& g : groups) {
    using T = GroupKind::Tag;
    // These groups pass through whole and keep their position in the list.
    if (g.kind.tag == T::Drawn || g.kind.tag == T::Merged || !accepts(g)) {
      out.push_back(std::move(g));
      continue;
    }
    if (g.rooms.size() == 1) {
      const job::RoomAt* at = placed_for(placed, g.rooms[0].id);
      // A room that already has its group to itself is marked alone only if it is the frame or has
      // a saved place. Rooms split from a larger group below are all marked.
      if (g.kind.tag == T::Frame || at) make_alone(g, g.rooms[0].id, at);
      out.push_back(std::move(g));
      continue;
    }
    if (g.rooms.empty()) {
      out.push_back(std::move(g));
      continue;
    }
    // The room each mark without a room of its own pins to, among all rooms.
    std::vector<std::optional<std::size_t>> pinned;
    // Pins have to be found while the group still holds all its rooms, so this comes before they
    // are taken out. `pinned` runs parallel to `marks`.
    const PinsAmongAll among_all(g);
    for (const RunMark& mark : g.marks) {
      if (mark.room) {
        pinned.push_back(mark.room);
        continue;
      }
      pinned.push_back(among_all.pin(mark).room);
    }
    // The room with the zero point as one of its corners keeps the visible zero. The first such
    // room wins, and room 0 stands in when there is none.
    std::size_t zero_room = 0;
    for (std::size_t i = 0; i < g.rooms.size(); ++i) {
      const auto& outline = g.rooms[i].outline;
      if (std::find(outline.begin(), outline.end(), g.zero.at) != outline.end()) {
        zero_room = i;
        break;
      }
    }
    // Each room's group is the group's own fields with its share of the rooms, marks and starts:
    // those are taken out first, so that no room's group copies all of them only to drop them.
    std::vector<RoomShape> rooms = std::exchange(g.rooms, {});
    const std::vector<RunMark> marks = std::exchange(g.marks, {});
    const std::vector<StartMark> starts = std::exchange(g.starts, {});
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      const job::RoomAt* at = placed_for(placed, rooms[i].id);
      Group one = g;
      // Each room goes to its own group alone: moved, not copied.
      one.rooms.push_back(std::move(rooms[i]));
      for (const RunMark& mark : marks) {
        if (mark.room == i) {
          // The new group holds a single room, so whatever index the mark had becomes 0.
          one.marks.push_back(mark);
          one.marks.back().room = 0;
        }
      }
      for (std::size_t k = 0; k < marks.size(); ++k) {
        if (marks[k].room) continue;
        // A mark without a room goes to the room it pins to, or to the zero's room when it pins to
        // none, so just one room shows it.
        if (pinned[k] == i || (!pinned[k] && i == zero_room)) one.marks.push_back(marks[k]);
      }
      if (at) {
        // Only a room with a saved place gets copies of the remaining roomless marks.
        for (std::size_t k = 0; k < marks.size(); ++k) {
          if (marks[k].room || pinned[k] == i || (!pinned[k] && i == zero_room)) continue;
          // The room it measures (or the zero's room) keeps the number and shows it: the copy
          // carried here only pins, so it isn't drawn a second time out in the plan.
          one.marks.push_back(marks[k]);
          one.marks.back().carried = true;
          one.marks.back().hidden = true;
        }
      }
      for (const StartMark& s : starts) {
        if (s.room != i) continue;
        one.starts.push_back(s);
        one.starts.back().room = 0;
      }
      if (i != zero_room) one.zero_hidden = true;
      // Comes last, when the group has its room, marks and starts. The id is read from the new
      // group because `rooms[i]` has been moved from.
      make_alone(one, one.rooms.front().id, at);
      out.push_back(std::move(one));
    }
  }
  // Indexes into the old list no longer hold after this, as one group may have become several.
  groups = std::move(out);
}

std::size_t group_for(std::vector<Group>& groups, std::span<const job::Section> sections,
                      std::string_view section, std::string_view origin) {
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].section == section && groups[i].id == origin) return i;
  }
  // Right and down unless the origin says otherwise, also when the section or origin isn't listed.
  // An origin growing left and up gets the axes (-1, 0) and (0, -1).
  std::int64_t dx = 1;
  std::int64_t dy = 1;
  for (const job::Section& s : sections) {
    if (s.id != section) continue;
    for (const job::Origin& o : s.origins) {
      if (o.id != origin) continue;
      dx = o.grows_x == job::GrowsX::left ? -1 : 1;
      dy = o.grows_y == job::GrowsY::up ? -1 : 1;
      break;
    }
    break;
  }
  Group g;
  g.section = std::string(section);
  g.id = std::string(origin);
  g.name = fmt::format("Start {}", origin);
  g.zero = StartFrame{View{0, 0}, {dx, 0}, {0, dy}};
  g.kind = GroupKind{GroupKind::Tag::Free, 0};
  groups.push_back(std::move(g));
  // Appending may move the groups in memory, so references a caller took earlier can dangle; the
  // index stays good.
  return groups.size() - 1;
}

// Turns down free groups, the kind `group_for` appends; the index plays no part.
bool placed_target(std::size_t, const Group& group) {
  return group.kind.tag != GroupKind::Tag::Free;
}

}  // namespace plan
