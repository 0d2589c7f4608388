/*
 * Finds what a press at a plan point would take. The picks are first looked up again as indices
 * into the current plan, the start mark and ghosts are derived for the single picked room, and
 * hit_test reads both results through HitAsk. Its early stages return at the first hit, so the
 * handles of picked objects win over whatever lies under them; only the last stage weighs
 * distances against each other. Distances are compared squared in 128 bits, so no root or rounding
 * enters, and sizes meant for the screen are divided by the camera scale first.
 */
#include "grimsell/canvas/hit.hpp"

#include "geom/exact.hpp"
#include "grimsell/canvas/words.hpp"
#include "plan/box_start.hpp"
#include "plan/edit/editor.hpp"
#include "plan/plan.hpp"

#include <algorithm>
#include <limits>

namespace grimsell {

namespace {

using Tag = plan::pick::Grab::Tag;
using i128 = __int128;

// Squared distance between two plan points, exact.
i128 hit_far2(plan::View a, plan::View b) {
  const i128 dx = i128{a.x} - b.x;
  const i128 dy = i128{a.y} - b.y;
  // Past 2^63 a side's square would overflow; such points are never near anything.
  constexpr i128 big = i128{1} << 62;
  // With both sides at most 2^62 the sum is at most 2^125, which fits. The maximum returned
  // otherwise is larger than the square of any 64-bit radius, so hit_within rejects such a pair
  // without a test of its own.
  if (dx > big || dx < -big || dy > big || dy < -big) return std::numeric_limits<i128>::max();
  return dx * dx + dy * dy;
}

bool hit_within(plan::View a, plan::View b, std::int64_t radius) {
  return hit_far2(a, b) <= i128{radius} * radius;
}

bool hit_shown(std::uint16_t layers, std::uint16_t bit) { return (layers & bit) == 0; }

// Null for indices outside the plan, so callers must test the result before reading it. The
// pointer leads into the plan's own vectors and holds only while they stay unchanged.
const plan::RoomShape* hit_room(const plan::Plan& plan, plan::pick::RoomRef at) {
  if (at.first >= plan.groups.size() || at.second >= plan.groups[at.first].rooms.size())
    return nullptr;
  return &plan.groups[at.first].rooms[at.second];
}

// Moves `at` by k along both directions at once, saturating rather than overflowing. With
// directions (1, 0) and (0, 1) and k = 24, the point (100, 100) becomes (124, 124).
plan::View hit_step(plan::View at, std::pair<std::int64_t, std::int64_t> a,
                    std::pair<std::int64_t, std::int64_t> b, std::int64_t k) {
  using geom::exact::sat_add;
  using geom::exact::sat_mul;
  return {sat_add(at.x, sat_mul(k, sat_add(a.first, b.first))),
          sat_add(at.y, sat_mul(k, sat_add(a.second, b.second)))};
}

}  // namespace

Found find_picks(const plan::Plan& plan, const std::optional<DoorPick>& door,
                 const std::optional<plan::windows::WindowRef>& window,
                 const std::optional<plan::furniture::FurnitureRef>& piece) {
  Found found;
  if (door)
    if (const auto at = door->find(plan)) found.door = OpeningAt{at->first, at->second};
  if (window) {
    // Both outer conditions test found.window because the break leaves only the innermost loop;
    // without them a later room could replace the first match.
    for (std::size_t g = 0; g < plan.groups.size() && !found.window; ++g)
      for (std::size_t r = 0; r < plan.groups[g].rooms.size() && !found.window; ++r) {
        const auto& windows = plan.groups[g].rooms[r].windows;
        for (std::size_t i = 0; i < windows.size(); ++i)
          if (windows[i].at.same(*window)) {
            found.window = OpeningAt{{g, r}, i};
            break;
          }
      }
  }
  if (piece) found.piece = plan::furniture::furniture_at(plan.groups, *piece);
  return found;
}

std::int64_t badge_step(float scale) {
  // The floor on the scale keeps a tiny or zero zoom from blowing up the quotient.
  return geom::exact::round_i64(24.0f / std::max(scale, least_scale));
}

plan::View badge_spot(const StartMarkAt& mark, float scale) {
  if (mark.box) return mark.at;
  return hit_step(mark.at, mark.x_dir, mark.y_dir, badge_step(scale));
}

Marks start_marks_of(const plan::Plan& plan, const plan::Editor& editor,
                     const plan::pick::Selection& selection, Tool tool, std::uint16_t layers,
                     bool seams_view, float scale) {
  Marks marks;
  if (tool != Tool::Select || !hit_shown(layers, layer::rooms) ||
      !hit_shown(layers, layer::dimensions) || seams_view)
    return marks;
  const std::optional<plan::pick::RoomRef> one = selection.one(plan);
  if (!one) return marks;
  const plan::RoomShape* room = hit_room(plan, *one);
  if (!room || room->locked || room->merged || room->flight) return marks;
  const plan::Group& group = plan.groups[one->first];

  // Starts are stored per group and name their room by index, so the search compares indices
  // within the picked room's own group.
  const auto entry = std::find_if(group.starts.begin(), group.starts.end(),
                                  [&](const plan::StartMark& s) { return s.room == one->second; });
  if (entry != group.starts.end()) {
    StartMarkAt mark{one->first,          one->second,         entry->corner, entry->frame.at,
                     entry->frame.x_axis, entry->frame.y_axis, std::nullopt};
    const auto& outline = room->outline;
    // The start's point, not its corner index, decides between the two kinds of mark. A successful
    // find also proves the outline has a point, so outline[0] below can be read.
    if (std::find(outline.begin(), outline.end(), mark.at) != outline.end()) {
      std::int64_t x0 = outline[0].x, x1 = x0, y0 = outline[0].y, y1 = y0;
      for (const plan::View& v : outline) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
      }
      const std::int64_t side =
          std::min(geom::exact::sat_sub(x1, x0), geom::exact::sat_sub(y1, y0));
      const plan::View badge = badge_spot(mark, scale);
      // Even in a large room the badge can fall outside, for instance in a narrow arm of an L
      // shape, so the picked room must be among those under it. For the size test, a side of 50 at
      // scale 2 gives 100 and shows no mark, while 55 gives 110 and passes.
      const auto under = plan::pick::rooms_at(plan, badge);
      if (static_cast<float>(side) * scale >= 110.0f &&
          std::find(under.begin(), under.end(), *one) != under.end())
        marks.start = mark;
    } else {
      const std::uint8_t box = plan::box_start::start_outside(plan, *one);
      // A value above 3 stands for no box corner: the mark is still shown, but box stays empty and
      // badge_spot moves its badge off the start point.
      if (box <= 3) mark.box = static_cast<job::box_corner::BoxCorner>(box);
      marks.start = mark;
    }
  }

  // Ghosts don't depend on a start mark being shown. When there is none, or its box is empty, the
  // comparison below excludes nothing and all unreached corners are listed.
  if (!editor.box_start_refused(room->id)) {
    for (const auto& [corner, at] : plan::box_start::box_corners_not_reached(room->outline))
      if (!(marks.start && marks.start->box == corner))
        marks.ghosts.push_back(Ghost{one->first, one->second, at, corner});
  }
  return marks;
}

plan::pick::Grab hit_test(const HitAsk& ask, plan::View p) {
  const plan::Plan& plan = ask.plan;
  const std::uint16_t layers = ask.layers;
  const std::int64_t rc = ask.reach.corner;
  const Tool tool = ask.tool;

  // A picked piece's corners.
  if ((tool == Tool::Select || tool == Tool::Furniture) && ask.found.piece &&
      hit_shown(layers, layer::furniture)) {
    const auto& at = *ask.found.piece;
    const plan::RoomShape* room = hit_room(plan, {at.group, at.room});
    if (room && at.piece < room->furniture.size()) {
      const auto& piece = room->furniture[at.piece];
      const plan::View corners[] = {
          piece.min, {piece.max.x, piece.min.y}, piece.max, {piece.min.x, piece.max.y}};
      // Corner numbers go from min through (max.x, min.y) and max to (min.x, max.y). The first one
      // in reach wins, not the nearest, so on a piece smaller than the reach corner 0 can win over
      // a closer one.
      for (std::uint8_t c = 0; c < 4; ++c)
        if (hit_within(corners[c], p, rc))
          return {Tag::FurnitureCorner, c, at.piece, at.group, at.room};
    }
  }

  // A picked window's or door's ends.
  if (tool == Tool::Select || tool == Tool::Door || tool == Tool::Doorwall ||
      tool == Tool::Window) {
    if (ask.found.window && hit_shown(layers, layer::windows)) {
      const OpeningAt& at = *ask.found.window;
      const plan::RoomShape* room = hit_room(plan, at.room);
      // The index is checked against the room again before use, and a locked room offers no ends
      // to drag.
      if (room && !room->locked && at.index < room->windows.size()) {
        const auto& ends = room->windows[at.index].ends;
        for (std::uint8_t e = 0; e < 2; ++e)
          if (hit_within(e == 0 ? ends.first : ends.second, p, rc))
            return {Tag::WindowEnd, e, at.index, at.room.first, at.room.second};
      }
    }
    if (ask.found.door && hit_shown(layers, layer::doors)) {
      const OpeningAt& at = *ask.found.door;
      const plan::RoomShape* room = hit_room(plan, at.room);
      if (room && !room->locked && at.index < room->openings.size()) {
        const plan::OpeningShape& door = room->openings[at.index];
        // Only an opening of the door kind that has both its record and its ends can be resized;
        // the test on ends must come before they are dereferenced.
        if (door.kind == job::DoorKind::door && door.door && door.ends)
          for (std::uint8_t e = 0; e < 2; ++e)
            if (hit_within(e == 0 ? door.ends->first : door.ends->second, p, rc))
              return {Tag::OpeningEnd, e, at.index, at.room.first, at.room.second};
      }
    }
  }

  if (tool == Tool::Door || tool == Tool::Doorwall || tool == Tool::Window) {
    const plan::pick::Grab g = plan::pick::grab_at(plan, ask.selection, p, rc, ask.reach.edge);
    if ((g.tag == Tag::Opening && hit_shown(layers, layer::doors)) ||
        (g.tag == Tag::Window && hit_shown(layers, layer::windows)))
      return g;
    // Stops here with an empty grab, so that with these tools a press on a room or a corner takes
    // nothing.
    return {};
  }
  if (tool == Tool::Furniture) {
    const plan::pick::Grab g = plan::pick::grab_at(plan, ask.selection, p, rc, ask.reach.edge);
    if (g.tag == Tag::Furniture && hit_shown(layers, layer::furniture)) return g;
    return {};
  }
  if (tool != Tool::Select) return {};

  plan::pick::Grab g = plan::pick::grab_at(plan, ask.selection, p, rc, ask.reach.edge);
  const bool rooms = hit_shown(layers, layer::rooms);
  std::optional<std::uint16_t> own;
  // `own` is set for things with a layer of their own, which are judged after the switch. The
  // default case covers the room and its parts, which vanish together with the rooms layer.
  switch (g.tag) {
  case Tag::Nothing: break;
  case Tag::Opening: own = layer::doors; break;
  case Tag::Window: own = layer::windows; break;
  case Tag::Furniture:
  case Tag::FurnitureCorner: own = layer::furniture; break;
  default:
    if (!rooms) g = {};
    break;
  }
  if (own && !hit_shown(layers, *own)) {
    g = {};
    // A hidden object must not block the press, so the room beneath it is taken instead, if rooms
    // are shown.
    if (rooms)
      if (const auto under = plan::pick::room_under(plan, ask.selection, p)) {
        const plan::RoomShape* room = hit_room(plan, *under);
        g = {room && room->locked ? Tag::LockedRoom : Tag::Room, 0, 0, under->first, under->second};
      }
  }

  // The start mark and the ghosts of the one picked room.
  const Marks& marks = ask.marks;
  // The badge's grab radius: 16 points on the screen turned into plan units, so 8 at scale 2. The
  // lower limit of 1 keeps it grabbable when a large scale would round it to 0.
  const std::int64_t rs =
      std::max<std::int64_t>(1, geom::exact::round_i64(16.0f / std::max(ask.scale, least_scale)));
  std::optional<plan::pick::Grab> candidate;
  i128 candidate_far = 0;
  for (const Ghost& ghost : marks.ghosts) {
    const i128 far = hit_far2(ghost.at, p);
    // The strict comparison keeps the earlier ghost on a tie. candidate_far means something only
    // once candidate is set.
    if (far <= i128{rc} * rc && (!candidate || far < candidate_far)) {
      candidate = plan::pick::Grab{Tag::BoxCorner, static_cast<std::uint8_t>(ghost.corner), 0,
                                   ghost.group, ghost.room};
      candidate_far = far;
    }
  }
  // A mark on a box corner competes with the ghosts here, at its start point and with its own
  // radius. A mark on a room corner waits for the last check.
  if (marks.start && marks.start->box) {
    const i128 far = hit_far2(marks.start->at, p);
    if (far <= i128{rs} * rs && (!candidate || far < candidate_far)) {
      candidate = plan::pick::Grab{Tag::StartMark, 0, marks.start->corner, marks.start->group,
                                   marks.start->room};
      candidate_far = far;
    }
  }
  if (candidate) {
    // A corner or side keeps the press only when strictly nearer: a corner 3 away (9) beats a
    // ghost 4 away (16), but at equal distance the candidate wins. Any other grab, such as a
    // window or the room, gives way.
    if (g.tag == Tag::Corner || g.tag == Tag::Side) {
      const plan::RoomShape* room = hit_room(plan, {g.group, g.room});
      if (room && g.index < room->outline.size()) {
        const auto& outline = room->outline;
        plan::View at = outline[g.index];
        if (g.tag == Tag::Side) {
          // A side runs from its index to the next corner, wrapping at the end: side 3 of four
          // corners joins 3 and 0. Its distance is taken from the midpoint, so a press near one
          // end of a long side can still go to a ghost.
          const plan::View b = outline[(g.index + 1) % outline.size()];
          at = {geom::exact::mid(at.x, b.x), geom::exact::mid(at.y, b.y)};
        }
        if (hit_far2(at, p) < candidate_far) return g;
      }
    }
    return *candidate;
  }
  // The badge takes the press only from the bare room it belongs to, so corners, sides and
  // openings under it stay reachable.
  if (g.tag == Tag::Room && marks.start && marks.start->group == g.group &&
      marks.start->room == g.room && hit_within(badge_spot(*marks.start, ask.scale), p, rs))
    return {Tag::StartMark, 0, marks.start->corner, g.group, g.room};
  return g;
}

}  // namespace grimsell
