/*
 * Turns the pointer state of each call into drags, clicks and at most one edit for the caller to
 * carry out. interact stores a press in the held state, turns it into a drag once the pointer has
 * gone far enough, updates that drag from the pointer, and at release asks either the finished
 * drag or the click code for an edit. The plan is only read here; picks, tool, camera and the
 * running drag live in Held between calls. hover_of, drag_cursor and preview_plan read the same
 * state to tell what to show, so their tests have to stay in step with those of the press.
 */
#include "grimsell/canvas/press.hpp"

#include "geom/exact.hpp"
#include "grimsell/canvas/drag_rules.hpp"
#include "grimsell/canvas/rooms_drag.hpp"
#include "grimsell/canvas/words.hpp"
#include "layout/records.hpp"
#include "layout/seams.hpp"
#include "plan/box_start.hpp"
#include "plan/door_drag.hpp"
#include "plan/doors.hpp"
#include "plan/edit/al_edit.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/edit/pick_moves.hpp"
#include "plan/edit/reshape.hpp"
#include "plan/marks/place_marks.hpp"
#include "plan/plan.hpp"
#include "plan/snap_points.hpp"
#include "plan/split_line.hpp"
#include "plan/wall_drag.hpp"
#include "plan/window_carry.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace grimsell {

namespace {

using Tag = plan::pick::Grab::Tag;
using geom::exact::sat_add;
using geom::exact::sat_sub;

// The layers word holds hidden layers: a set bit means that the layer is not shown.
bool press_shown(const Scene& scene, std::uint16_t bit) { return (scene.layers & bit) == 0; }

// Grabs and drags carry plain indexes, which may not fit the plan of the current call. Every
// lookup of a room by index goes through this check, and callers take null as "no such room".
const plan::RoomShape* press_room(const plan::Plan& plan, std::size_t group, std::size_t room) {
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return nullptr;
  return &plan.groups[group].rooms[room];
}

// The pointer's plan point, unrounded, in single precision.
ui::Vec press_plan_float(const Scene& scene, ui::Vec screen) {
  // The divisor is held at least_scale or above. With a canvas corner at 100, an offset of 20 and
  // a scale of 2, screen x 160 gives (160 - 100 - 20) / 2 = 20.
  const float s = std::max(scene.camera.scale, least_scale);
  return {(screen.x - scene.canvas_min.x - scene.camera.offset.x) / s,
          (screen.y - scene.canvas_min.y - scene.camera.offset.y) / s};
}

plan::View press_plan_at(const Scene& scene, ui::Vec screen) {
  return plan_from_screen(scene.camera, scene.canvas_min, screen);
}

// A point snapped for a new box or a moved corner: whole inches of the plan's frame with Alt,
// else the plan's snap targets within the reach.
Snapped press_snap(const plan::Plan& plan, plan::View p, bool alt, std::int64_t reach,
                   plan::edit::Skip skip, const std::vector<plan::View>& anchors) {
  if (alt) {
    // The inch grid replaces the snap targets altogether here, so the result has no kind and no
    // guides to draw.
    const auto [x, y] = plan::edit::frame_inch(plan, p.x, p.y, true, true);
    return {{x, y}, std::nullopt, {}};
  }
  plan::edit::PointSnap s = plan::edit::snap_point(plan, skip, p.x, p.y, reach, anchors);
  return {s.at, s.kind, std::move(s.guides)};
}

// Used for furniture, where Alt works the other way round from press_snap: without Alt the point
// goes to the frame's inch, with Alt it stays where the pointer is.
plan::View press_frame_inch(const plan::Plan& plan, plan::View p, bool alt) {
  if (alt) return p;
  const auto [x, y] = plan::edit::frame_inch(plan, p.x, p.y, true, true);
  return {x, y};
}

// The skip and the two neighbours of corner `corner` a moved corner snaps with.
plan::edit::Skip press_skip(std::size_t group) { return {true, group, 0}; }

std::vector<plan::View> press_neighbours(const std::vector<plan::View>& outline,
                                         std::size_t corner) {
  // The outline is a ring. With 4 corners, corner 0 has neighbours (0 + 4 - 1) % 4 = 3 and 1; n is
  // added before the 1 is taken off because the index is unsigned. An empty outline returns early,
  // since % n would divide by zero.
  const std::size_t n = outline.size();
  if (n == 0) return {};
  return {outline[(corner + n - 1) % n], outline[(corner + 1) % n]};
}

// Clears the picks that the new press did not land on. An item and its handles count as one:
// pressing the end of a picked door keeps the door picked, so its handle can go on to be dragged.
// The room selection is left alone; the drag and click code decide about that.
void press_drop_picks_but(Held& held, Tag tag) {
  if (tag != Tag::Opening && tag != Tag::OpeningEnd) held.door.reset();
  if (tag != Tag::Window && tag != Tag::WindowEnd) held.window.reset();
  if (tag != Tag::Furniture && tag != Tag::FurnitureCorner) held.piece.reset();
  if (tag != Tag::Leftover) held.leftover.reset();
}

// ---- The moves of each drag ----

void press_update_wall(const Scene& scene, const plan::View p, const plan::View q,
                       drag::WallMove& d) {
  const plan::Plan& plan = scene.plan;
  // The travel is measured from the press, and it is applied to the outline as it was at the
  // start. Each call works out the whole move afresh, so rounding and snapping do not add up from
  // one call to the next.
  std::int64_t dx = sat_sub(p.x, q.x);
  std::int64_t dy = sat_sub(p.y, q.y);
  const std::vector<plan::View>& start = d.start;
  // This also turns away an empty outline, which keeps the % n below from dividing by zero.
  if (d.wall >= start.size()) return;
  const std::size_t n = start.size();
  const plan::View a = start[d.wall];
  const plan::View b = start[(d.wall + 1) % n];
  std::optional<plan::SnapKind> kind;
  std::vector<std::pair<plan::View, plan::View>> guides;
  if (a.x != b.x && a.y != b.y) {
    // A slanted wall moves across itself by the pointer's travel, unsnapped.
  } else {
    // A straight wall moves only across itself, so one number is enough: x for an upright wall, y
    // for a level one. An upright wall at x 100 with the pointer 37 to the right asks for the line
    // c = 137.
    const bool up_down = a.x == b.x;
    const std::int64_t from = up_down ? a.x : a.y;
    const std::int64_t c = sat_add(from, up_down ? dx : dy);
    const bool alt = scene.input.alt;
    std::int64_t taken = c;
    if (alt) {
      // Only the coordinate across the wall counts. The other one goes in as 0 and what comes back
      // for it is dropped.
      const auto [x, y] =
          plan::edit::frame_inch(plan, up_down ? c : 0, up_down ? 0 : c, up_down, !up_down);
      taken = up_down ? x : y;
    } else {
      plan::edit::LineSnap s =
          plan::edit::snap_line(plan, press_skip(d.group), a.x, a.y, b.x, b.y, c, scene.reach.snap);
      taken = s.value;
      kind = s.kind;
      if (s.guide) guides.push_back(*s.guide);
      if (d.settle) {
        // Line the wall up with the corner before it or after it when one is as near as the snap.
        const plan::View before = start[(d.wall + n - 1) % n];
        // Wall w runs from corner w to corner w + 1, so the corners next to it are w - 1 and w + 2
        // around the ring. For wall 3 of 4 these are corners 2 and 1.
        const plan::View after = start[(d.wall + 2) % n];
        std::optional<std::int64_t> best;
        for (const plan::View& v : {before, after}) {
          const std::int64_t at = up_down ? v.x : v.y;
          // A neighbour already on the wall's own line is passed over, or it would hold the wall
          // at the place it started from.
          if (at == from) continue;
          // Widened to 128 bits before subtracting, as the difference of two 64-bit values may not
          // fit in 64 bits.
          const __int128 off = __int128{c} - at;
          if ((off < 0 ? -off : off) > scene.reach.snap) continue;
          const __int128 far = off < 0 ? -off : off;
          if (!best) {
            best = at;
          } else {
            const __int128 was = __int128{c} - *best;
            // Strictly nearer, so when both neighbours are equally far off the corner before the
            // wall is kept.
            if (far < (was < 0 ? -was : was)) best = at;
          }
        }
        if (best) {
          const __int128 snap_far = __int128{s.value} - c;
          const __int128 best_far = __int128{*best} - c;
          const auto mag = [](__int128 v) { return v < 0 ? -v : v; };
          // The neighbour loses only to a real snap that is strictly nearer. With c = 137, a snap
          // at 140 and a neighbour at 134 are both 3 away, so the wall goes to 134.
          if (!s.kind || !(mag(snap_far) < mag(best_far))) {
            // The kind and guides describe the snap's line, so they go once the wall is put on a
            // different one. If both name the same line, they still hold and are kept.
            if (s.value != *best) {
              kind.reset();
              guides.clear();
            }
            taken = *best;
          }
        }
      }
    }
    // Turned back into a move from the starting line: from 100 to a taken line of 134 is 34. The
    // other axis is set to 0, which drops the pointer's travel along the wall.
    const std::int64_t move = sat_sub(taken, from);
    dx = up_down ? move : 0;
    dy = up_down ? 0 : move;
  }
  std::optional<plan::edit::WallDrag> made;
  // Settling may change the distance, so dx and dy are taken back from its answer. They must match
  // the corners in made, because the release sends dx and dy in the edit while the canvas shows
  // the corners.
  if (d.settle) {
    if (auto settled = plan::edit::settled_wall_drag(start, d.wall, dx, dy, scene.reach.snap)) {
      dx = settled->dx;
      dy = settled->dy;
      made = std::move(settled->drag);
    }
  } else {
    made = plan::edit::shift_wall(start, d.wall, dx, dy);
  }
  // Without a resulting shape the drag keeps its last good one. Nothing in d has been touched up
  // to here, so corners, move, kind and guides still belong together.
  if (!made) return;
  // The corners are copied out first, because the next line moves made away.
  d.now = made->corners;
  d.last = std::move(*made);
  d.dx = dx;
  d.dy = dy;
  d.kind = kind;
  d.guides = std::move(guides);
}

// Brings the running drag up to date with the pointer, with one overload for each kind of drag. It
// changes nothing but the drag it is given; the edit is left to PressRelease. Kinds with an empty
// body need nothing from the pointer here, such as the tape, which reads its end at release.
struct PressUpdate {
  const Scene& scene;
  const Press& press;
  const Marks& marks;
  plan::View p;
  ui::Vec pf;  // the pointer's plan point, unrounded
  ui::Vec pointer;

  void operator()(drag::Pan&) const {}
  void operator()(drag::Tape&) const {}
  void operator()(drag::NotAllowed&) const {}
  void operator()(drag::Seam& d) const {
    // Only travel along the axis chosen when the drag began counts. A distance of 0 makes no edit
    // at release.
    d.distance = whole_inch(d.across ? sat_sub(p.x, d.from.x) : sat_sub(p.y, d.from.y));
  }
  void operator()(drag::BoxSelect& d) const { d.to = p; }
  void operator()(drag::Rooms& d) const {
    // The last flag is true for Command only while Alt is up, so Alt wins when both are held.
    update_rooms(scene.plan, scene.editor, d, sat_sub(p.x, press.plan_at.x),
                 sat_sub(p.y, press.plan_at.y), scene.reach.snap, scene.input.alt,
                 scene.input.command && !scene.input.alt);
  }
  void operator()(drag::DoorSlide& d) const {
    const plan::RoomShape* room = press_room(scene.plan, d.group, d.room);
    if (!room || d.door >= room->openings.size()) return;
    const auto& door = room->openings[d.door];
    // The door is measured with the unrounded point, as it was in press_start, so that grab and
    // along can be compared. A door at 300 pressed at 320 has a grab of 20; with the pointer at
    // 400 it asks for 380, and the pressed spot stays under the pointer.
    const std::int64_t along = along_wall(door.wall_start, door.wall_end, pf);
    // The position last accepted, or the starting one before any move was. If drag_door gives no
    // answer, d.last stays as it is and the door waits there.
    const std::int64_t current = d.last ? d.last->offset : d.start;
    if (auto moved = plan::drag_door(scene.plan, {d.group, d.room}, d.door, sat_sub(along, d.grab),
                                     current, scene.reach.snap))
      d.last = std::move(*moved);
  }
  void operator()(drag::WindowSlide& d) const {
    const plan::RoomShape* room = press_room(scene.plan, d.group, d.room);
    if (!room || d.window >= room->windows.size()) return;
    const auto& window = room->windows[d.window];
    std::int64_t along =
        sat_sub(plan::doors::along_wall(window.wall.first, window.wall.second, p), d.grab);
    // The grab is already off at this point, so it is the window's own offset that is rounded and
    // not the pointer's place on the wall.
    if (!scene.input.alt) along = whole_inch(along);
    d.offset = window_offset(along, window.wall_len.v, window.width.v);
  }
  void operator()(drag::OpeningEnd& d) const {
    const plan::RoomShape* room = press_room(scene.plan, d.group, d.room);
    if (!room) return;
    std::pair<plan::View, plan::View> wall;
    std::int64_t wall_len = 0;
    if (d.window) {
      if (d.index >= room->windows.size()) return;
      wall = room->windows[d.index].wall;
      wall_len = room->windows[d.index].wall_len.v;
    } else {
      if (d.index >= room->openings.size()) return;
      wall = {room->openings[d.index].wall_start, room->openings[d.index].wall_end};
      wall_len = room->openings[d.index].wall_length.v;
    }
    // No grab is taken off here: the dragged end goes to the pointer itself.
    std::int64_t along = plan::doors::along_wall(wall.first, wall.second, p);
    if (!scene.input.alt) along = whole_inch(along);
    // The span from the start of the drag goes in each time, not the last result, so pulling an
    // end too far and coming back does not wear the opening down.
    const Span span = opening_end({d.start_from, d.start_width}, along, wall_len, d.window, d.far);
    d.from = span.from;
    d.width = span.width;
  }
  void operator()(drag::PieceMove& d) const {
    const std::int64_t dx = sat_sub(p.x, d.from.x), dy = sat_sub(p.y, d.from.y);
    // Only the first corner is rounded. The opposite one is then set from the starting size, so
    // the piece cannot grow or shrink by rounding: a piece from x 10 to 50 whose corner lands on
    // 24 ends at 64.
    const plan::View corner = press_frame_inch(
        scene.plan, {sat_add(d.start.x0, dx), sat_add(d.start.y0, dy)}, scene.input.alt);
    d.now = {corner.x, corner.y, sat_add(corner.x, sat_sub(d.start.x1, d.start.x0)),
             sat_add(corner.y, sat_sub(d.start.y1, d.start.y0))};
  }
  void operator()(drag::PieceSize& d) const {
    const plan::View at = press_frame_inch(scene.plan, p, scene.input.alt);
    const PieceBox box =
        piece_size({d.start.x0, d.start.y0, d.start.x1, d.start.y1}, d.corner, at.x, at.y);
    d.now = {box.x0, box.y0, box.x1, box.y1};
  }
  void operator()(drag::NewBox& d) const {
    // Only the moving corner changes; from keeps the snapped point of the press.
    d.now = press_snap(scene.plan, p, scene.input.alt, scene.reach.snap, {}, {});
  }
  void operator()(drag::CornerMove& d) const {
    if (d.corner >= d.start.size()) return;
    d.snapped = press_snap(scene.plan, p, scene.input.alt, scene.reach.snap, press_skip(d.group),
                           press_neighbours(d.start, d.corner));
    // Starting over from the first outline means that just this one corner ever differs from it,
    // whatever earlier calls did.
    d.now = d.start;
    d.now[d.corner] = d.snapped.at;
  }
  void operator()(drag::WallMove& d) const { press_update_wall(scene, p, press.plan_at, d); }
  void operator()(drag::StartMove& d) const {
    d.pointer = pointer;
    const plan::RoomShape* room = press_room(scene.plan, d.group, d.room);
    if (!room) return;
    // The spots outside the outline where the mark may be dropped: the ghosts, and the mark's own
    // place if it stands on a box corner now. With its own place among them, the mark can be put
    // back, which the release sees as no change.
    std::vector<std::pair<job::box_corner::BoxCorner, plan::View>> box;
    for (const Ghost& g : marks.ghosts) box.emplace_back(g.corner, g.at);
    if (marks.start && marks.start->box) box.emplace_back(*marks.start->box, marks.start->at);
    const std::optional<Spot> spot =
        follow(scene.camera, scene.canvas_min, room->outline, box, pointer);
    // With no spot in reach the answer is cleared, not kept, so letting go there leaves the mark
    // where it was and says so.
    if (!spot) {
      d.now.reset();
    } else if (const auto* c = std::get_if<CornerSpot>(&*spot)) {
      d.now = drag::OutlineCorner{c->index};
    } else {
      d.now = std::get<job::box_corner::BoxCorner>(*spot);
    }
  }
};

// ---- Starting a drag ----

std::optional<Drag> press_start(const Scene& scene, Held& held, const Press& press,
                                const Marks& marks, std::optional<Edit>& edit) {
  // The order of the tests below settles who gets the press: a seam, then panning with space, then
  // the tools that draw over anything, then empty floor, and last the thing under the pointer.
  const plan::Plan& plan = scene.plan;
  const plan::pick::Grab& g = press.grab;
  const Tool tool = held.tool;
  // The press was stored in an earlier step than this one, so its room index is checked against
  // the layout as it is now.
  if (press.seam && scene.layout && press.seam->layout_room < scene.layout->size()) {
    const job::Axis way = (*scene.layout)[press.seam->layout_room].way;
    return Drag{drag::Seam{*press.seam, press.plan_at, 0,
                           seam_moves_along(press.seam->kind, way) == job::Axis::x}};
  }
  if (press.space) {
    // The pointer has already travelled some way before a drag counts as begun. That stretch is
    // added to the camera here, because PressUpdate does nothing for a pan: a press at x 100 with
    // the pointer now at 106 shifts the offset by 6. The offset is in screen units, so no scale is
    // applied.
    if (scene.input.pointer) {
      const ui::Vec travel{scene.input.pointer->x - press.at.x,
                           scene.input.pointer->y - press.at.y};
      held.camera.offset = {held.camera.offset.x + travel.x, held.camera.offset.y + travel.y};
      held.camera.fitted_rect.reset();
      held.camera.moved = true;
    }
    return Drag{drag::Pan{}};
  }
  if (tool == Tool::Measure) return Drag{drag::Tape{press.plan_at}};
  if (tool == Tool::Box) {
    Snapped at = press_snap(plan, press.plan_at, scene.input.alt, scene.reach.snap, {}, {});
    const plan::View from = at.at;
    return Drag{drag::NewBox{std::move(at), from}};
  }
  if (g.tag == Tag::Nothing || g.tag == Tag::Leftover) {
    // The box select tool and a Shift drag add to the selection; a plain box with the select tool
    // replaces it. What is left pans, for instance the select tool while the rooms are hidden,
    // since interact then stores both box and shift as false.
    std::optional<Drag> made;
    if (tool == Tool::BoxSelect)
      made = Drag{drag::BoxSelect{true, press.plan_at, press.plan_at}};
    else if (press.box)
      made = Drag{drag::BoxSelect{press.shift, press.plan_at, press.plan_at}};
    else if (press.shift && g.tag == Tag::Nothing)
      made = Drag{drag::BoxSelect{true, press.plan_at, press.plan_at}};
    else
      return Drag{drag::Pan{}};
    // Reached only when a box begins. A pan has returned above and keeps the leftover wall picked.
    held.leftover.reset();
    return made;
  }
  // With this tool a box begins even when the press landed on a room or an item.
  if (tool == Tool::BoxSelect) {
    held.leftover.reset();
    return Drag{drag::BoxSelect{true, press.plan_at, press.plan_at}};
  }
  const plan::RoomShape* room = press_room(plan, g.group, g.room);
  // A break means that the grabbed thing is gone or cannot be dragged. It ends in a NotAllowed
  // drag, which lasts until the button is let go and makes no edit, so such a press does not turn
  // into a click.
  switch (g.tag) {
  case Tag::Room: {
    auto [made, said] = start_rooms(plan, scene.editor, held.selection, press, scene.refusal);
    if (said) edit = edit::Say{std::move(*said)};
    return made;
  }
  case Tag::LockedRoom:
    edit = edit::Say{locked_dragged_words(room ? room->name : "", scene.seams_view)};
    return Drag{drag::NotAllowed{}};
  case Tag::Opening: {
    if (!room || g.index >= room->openings.size()) break;
    const auto& door = room->openings[g.index];
    const std::optional<std::int64_t> spot = plan::door_from_corner(door);
    if (!spot) break;
    // Where along the wall, from the door's own offset, the pointer took hold. PressUpdate takes
    // this off again on each move.
    const std::int64_t grab = sat_sub(
        along_wall(door.wall_start, door.wall_end, press_plan_float(scene, press.at)), *spot);
    // Dragging a door also picks it. The furniture and leftover picks were already dropped by
    // press_drop_picks_but when the press was stored.
    held.selection.clear();
    held.door = DoorPick::of(plan.groups, g.group, g.room, g.index);
    held.window.reset();
    return Drag{drag::DoorSlide{g.group, g.room, g.index, grab, *spot, std::nullopt}};
  }
  case Tag::Corner:
  case Tag::Side: {
    if (!held.editing || !room) break;
    auto outline = scene.editor.shape_corners(held.editing->room);
    // The index came from the hit test, while the outline is asked from the editor, so the two are
    // checked against each other before use.
    if (!outline || g.index >= outline->size()) break;
    if (g.tag == Tag::Corner) {
      // The corner starts out snapped to where it already is, with no kind and no guides.
      Snapped snapped{(*outline)[g.index], std::nullopt, {}};
      return Drag{drag::CornerMove{held.editing->room, *outline, g.index, g.group, *outline,
                                   std::move(snapped)}};
    }
    // The dragged side becomes the one being edited. Text typed for the side before it must not
    // carry over, just as in click.
    held.editing->wall = g.index;
    held.editing->typed.clear();
    // A shift of nothing fills last and now with a valid shape, so they can be read even if no
    // later move succeeds. The corners are copied before still is moved into the drag.
    plan::edit::WallDrag still = plan::edit::shift_wall(*outline, g.index, 0, 0);
    // Only a room with a drawn index in the job settles. For the others press_update_wall skips
    // the lining up with neighbour corners and uses the plain shift.
    const bool settle = scene.editor.job.drawn_index(held.editing->room).has_value();
    std::vector<plan::View> now = still.corners;
    return Drag{drag::WallMove{held.editing->room,
                               *outline,
                               g.index,
                               g.group,
                               press.at,
                               std::move(now),
                               std::move(still),
                               0,
                               0,
                               std::nullopt,
                               {},
                               settle}};
  }
  case Tag::Window: {
    if (!room || g.index >= room->windows.size()) break;
    const auto& window = room->windows[g.index];
    // Measured with the rounded plan point, because the window's moves use that one too.
    const std::int64_t grab =
        sat_sub(plan::doors::along_wall(window.wall.first, window.wall.second, press.plan_at),
                window.from.v);
    held.selection.clear();
    held.door.reset();
    held.window = window.at;
    return Drag{drag::WindowSlide{g.group, g.room, g.index, grab, window.from.v, window.from.v}};
  }
  case Tag::OpeningEnd:
  case Tag::WindowEnd: {
    if (!room) break;
    const bool window = g.tag == Tag::WindowEnd;
    std::int64_t from = 0, width = 0;
    if (window) {
      if (g.index >= room->windows.size()) break;
      from = room->windows[g.index].from.v;
      width = room->windows[g.index].width.v;
    } else {
      if (g.index >= room->openings.size()) break;
      // The offset of a door has to be worked out and may be missing, in which case its end cannot
      // be dragged. A window carries its offset itself.
      const std::optional<std::int64_t> spot = plan::door_from_corner(room->openings[g.index]);
      if (!spot) break;
      from = *spot;
      width = room->openings[g.index].width.v;
    }
    return Drag{drag::OpeningEnd{g.group, g.room, g.index, window, g.second == 1, from, width, from,
                                 width}};
  }
  case Tag::Furniture:
  case Tag::FurnitureCorner: {
    if (!room || g.index >= room->furniture.size()) break;
    const auto& piece = room->furniture[g.index];
    const drag::Box box{piece.min.x, piece.min.y, piece.max.x, piece.max.y};
    held.selection.clear();
    held.door.reset();
    held.window.reset();
    // The pick is kept by id, while the drag below keeps the index in the room.
    held.piece = piece.id;
    if (g.tag == Tag::Furniture)
      return Drag{drag::PieceMove{g.group, g.room, g.index, box, box, press.plan_at}};
    return Drag{drag::PieceSize{g.group, g.room, g.index, g.second, box, box}};
  }
  case Tag::StartMark: {
    if (!room) break;
    const std::uint8_t outside = plan::box_start::start_outside(plan, {g.group, g.room});
    drag::StartSpot start = drag::OutlineCorner{g.index};
    // Values 0 to 3 name a corner of the box around the room, so 2 becomes the BoxCorner of value
    // 2. A higher value means that the numbers start at a corner of the outline, and the grabbed
    // index stands.
    if (outside <= 3) start = static_cast<job::box_corner::BoxCorner>(outside);
    return Drag{drag::StartMove{g.group, g.room, room->id, start, std::nullopt, std::nullopt}};
  }
  default: break;
  }
  (void)marks;
  return Drag{drag::NotAllowed{}};
}

// ---- Letting go ----

struct PressRelease {
  const Scene& scene;
  Held& held;
  const Press& press;
  // Filled when the drag ended somewhere other than it began, or when there is something to say. A
  // door or wall brought back to its start therefore leaves no edit.
  std::optional<Edit>& edit;

  void operator()(const drag::Pan&) const {}
  void operator()(const drag::NotAllowed&) const {}
  void operator()(const drag::Tape& d) const {
    // The tape keeps its own ends: a drag lays a new one from the press to where it is let go.
    const plan::View to = scene.input.pointer ? press_plan_at(scene, *scene.input.pointer) : d.from;
    const measure::Rooms rooms = held.tape.rooms(scene.plan, scene.editor.revision);
    held.tape.dragged(scene.plan, *rooms, scene.reach.edge, d.from, to, scene.input.alt);
  }
  void operator()(const drag::Seam& d) const {
    if (d.distance != 0)
      edit = edit::SeamDrag{d.distance, d.hit.kind, d.hit.layout_room, d.hit.fill, d.hit.butt};
  }
  void operator()(const drag::BoxSelect& d) const {
    // The box tools are good for one box, then the select tool comes back, even if the hidden
    // rooms stop the selection below.
    if (held.tool == Tool::BoxSelect || held.tool == Tool::Box) held.tool = Tool::Select;
    if ((scene.layers & layer::rooms) != 0) {
      edit = edit::Say{"The rooms are hidden: tick Rooms in Contents first."};
      return;
    }
    // Must come before add_box, which is given the box on top of whatever is still selected.
    if (!d.add) held.selection.clear();
    held.selection.add_box(scene.plan, d.from, d.to);
  }
  void operator()(const drag::Rooms& d) const {
    if (d.snap.dx != 0 || d.snap.dy != 0) edit = edit::MoveGroups{d.snap.dx, d.snap.dy, d.groups};
  }
  void operator()(const drag::DoorSlide& d) const {
    // last is empty as long as no position was accepted, and then there is nothing to place.
    if (d.last && d.last->offset != d.start)
      edit = edit::PlaceDoor{d.door, d.last->offset, d.group, d.room};
  }
  void operator()(const drag::WindowSlide& d) const {
    if (d.offset != d.start) edit = edit::SlideWindow{d.window, d.offset, d.group, d.room};
  }
  void operator()(const drag::OpeningEnd& d) const {
    if (d.from != d.start_from || d.width != d.start_width)
      edit = edit::DragOpeningEnd{d.window ? edit::OpeningKind::Window : edit::OpeningKind::Door,
                                  d.group,
                                  d.room,
                                  d.index,
                                  d.from,
                                  d.width};
  }
  void operator()(const drag::PieceMove& d) const {
    if (d.now != d.start) edit = edit::MoveFurniture{d.piece, d.group, d.room, d.now.x0, d.now.y0};
  }
  void operator()(const drag::PieceSize& d) const {
    if (d.now != d.start)
      edit = edit::SizeFurniture{d.piece, d.group, d.room, d.now.x0, d.now.y0, d.now.x1, d.now.y1};
  }
  void operator()(const drag::NewBox& d) const {
    // A box without width or height is dropped. The tool stays as it is in that case, so the user
    // can try again at once.
    if (d.from.x == d.now.at.x || d.from.y == d.now.at.y) return;
    edit = edit::DrawBox{scene.input.pointer.value_or(scene.canvas_centre), d.from.x, d.from.y,
                         d.now.at.x, d.now.at.y};
    if (held.tool == Tool::BoxSelect || held.tool == Tool::Box) held.tool = Tool::Select;
  }
  void operator()(const drag::WallMove& d) const {
    if (d.now != d.start) edit = edit::DragWall{d.wall, d.dx, d.dy, d.room};
  }
  void operator()(const drag::CornerMove& d) const {
    if (d.now != d.start) edit = edit::SetCorners{d.room, d.now};
  }
  void operator()(const drag::StartMove& d) const {
    if (!d.now) {
      edit = edit::Say{std::string(start_stays_words)};
    } else if (*d.now != d.start) {
      if (const auto* c = std::get_if<drag::OutlineCorner>(&*d.now))
        edit = edit::StartCorner{c->index, d.id};
      else
        edit = edit::BoxStartCorner{std::get<job::box_corner::BoxCorner>(*d.now), d.id};
    }
  }
};

// ---- Clicks ----

void press_click(const Scene& scene, Held& held, const Press& press, std::optional<Edit>& edit) {
  const plan::Plan& plan = scene.plan;
  const Tool tool = held.tool;
  // While space is held, a click does nothing with any tool but the select tool.
  if (tool != Tool::Select && press.space) return;
  const plan::pick::Grab& g = press.grab;
  const bool alt = scene.input.alt;

  // The split line can be made in two ways: two clicks, or one press, pull and release. interact
  // starts no drag while a room is being split, so both ways arrive here.
  if (tool == Tool::Split) {
    if (!held.split) return;
    const std::optional<plan::pick::RoomRef> room = plan::pick::room_of(plan, held.split->room);
    if (!room) return;
    plan::View start;
    if (held.split->start) {
      start = *held.split->start;
    } else {
      start = plan::merge::snap_split(plan, *room, press.plan_at.x, press.plan_at.y, std::nullopt,
                                      scene.reach.snap, alt)
                  .at;
      // A first press that ends less than 5 units away counts as a click and only sets the start.
      // Both points are rounded first. A travel of 3 and 3 gives 18, below 25, and waits for a
      // second click; 3 and 4 gives exactly 25 and splits right away.
      const ui::Vec now = scene.input.pointer.value_or(press.at);
      const double dx = std::round(now.x) - std::round(press.at.x);
      const double dy = std::round(now.y) - std::round(press.at.y);
      if (dx * dx + dy * dy < 25.0) {
        held.split->start = start;
        return;
      }
    }
    // The line ends where the button was let go, not where it was pressed. The start is handed to
    // the snap as well, so the end can be judged against it.
    const plan::View release =
        scene.input.pointer ? press_plan_at(scene, *scene.input.pointer) : press.plan_at;
    const plan::View end =
        plan::merge::snap_split(plan, *room, release.x, release.y, start, scene.reach.snap, alt).at;
    edit = edit::Split{start.x, start.y, end.x, end.y, held.split->room};
    return;
  }
  if (tool == Tool::Measure) {
    const measure::Rooms rooms = held.tape.rooms(plan, scene.editor.revision);
    held.tape.click(plan, *rooms, scene.reach.edge, press.plan_at, alt);
    return;
  }
  if (tool == Tool::ByWall) {
    edit = edit::WallsClick{press.shift, press.plan_at.x, press.plan_at.y};
    return;
  }
  if (tool == Tool::Stairs) {
    edit = edit::DropFlight{scene.reach.snap, press.plan_at.x, press.plan_at.y};
    return;
  }
  // The tools left out here, such as the two box tools, do their work by dragging, so a click with
  // them ends here.
  if (tool != Tool::Select && tool != Tool::Door && tool != Tool::Doorwall &&
      tool != Tool::Window && tool != Tool::Furniture)
    return;

  // What is under the pointer comes before what the tool would add: a click on an existing door
  // with the door tool picks that door and adds none. Tags that break or are not listed go on to
  // the tools below.
  switch (g.tag) {
  case Tag::Opening:
    held.selection.clear();
    held.door = DoorPick::of(plan.groups, g.group, g.room, g.index);
    held.window.reset();
    return;
  case Tag::Furniture: {
    held.selection.clear();
    held.door.reset();
    held.window.reset();
    if (const plan::RoomShape* room = press_room(plan, g.group, g.room);
        room && g.index < room->furniture.size())
      held.piece = room->furniture[g.index].id;
    return;
  }
  // A click on a handle changes nothing, so the item it belongs to stays picked.
  case Tag::FurnitureCorner:
  case Tag::OpeningEnd:
  case Tag::WindowEnd: return;
  case Tag::Window:
    held.selection.clear();
    held.door.reset();
    if (const plan::RoomShape* room = press_room(plan, g.group, g.room);
        room && g.index < room->windows.size())
      held.window = room->windows[g.index].at;
    return;
  case Tag::Leftover:
    if (tool != Tool::Select) break;
    held.selection.clear();
    held.door.reset();
    held.window.reset();
    held.piece.reset();
    // For a leftover wall the grab's index is the wall's own number and not its place in this
    // list, so it has to be searched for.
    for (const auto& wall : plan::leftover::leftovers_of(plan, {g.group, g.room}))
      if (wall.number == g.index) held.leftover = wall;
    return;
  default: break;
  }

  if (tool == Tool::Furniture) {
    if ((scene.layers & layer::furniture) != 0)
      edit = edit::Say{"The furniture is hidden: tick Furniture in Contents to put a piece in."};
    else
      edit = edit::FurnishAt{press.at, press.plan_at.x, press.plan_at.y};
    return;
  }
  if (tool == Tool::Door || tool == Tool::Doorwall || tool == Tool::Window) {
    if (tool == Tool::Window && (scene.layers & layer::windows) != 0)
      edit = edit::Say{
          "The windows are hidden: tick Windows and doorwalls in Contents to put one in."};
    else if (tool != Tool::Window && (scene.layers & layer::doors) != 0)
      edit = edit::Say{"The doors are hidden: tick Doors in Contents to put one in."};
    else
      edit = edit::AddOnWall{tool, press.plan_at.x, press.plan_at.y, scene.reach.wall};
    return;
  }
  // Only the select tool gets this far. With the rooms hidden there is nothing to pick, so the
  // click just clears the selection.
  if ((scene.layers & layer::rooms) != 0) {
    held.selection.clear();
    return;
  }
  if (auto said = click(plan, held.selection, held.editing, press)) edit = std::move(*said);
}

}  // namespace

// Carries out a click of the select tool on a room, its corners or empty floor. Changes to the
// selection and the edited wall are made in place; whatever touches the plan, or needs saying,
// comes back as an edit. The room is null when the grab names none, so each case that needs it
// checks first.
std::optional<Edit> click(const plan::Plan& plan, plan::pick::Selection& selection,
                          std::optional<Editing>& editing, const Press& press) {
  const plan::pick::Grab& g = press.grab;
  const plan::RoomShape* room = press_room(plan, g.group, g.room);
  switch (g.tag) {
  case Tag::Corner:
    if (room) return edit::StartCorner{g.index, room->id};
    return std::nullopt;
  case Tag::Side:
    // A side can be clicked to some effect only while a room is being edited. The typed text
    // belonged to the side chosen before, so it is cleared.
    if (editing) {
      editing->wall = g.index;
      editing->typed.clear();
    }
    return std::nullopt;
  case Tag::StartMark:
    // Up to 3 means that the numbers start at a corner of the box, where this mark stands, so
    // there is nothing to change. Otherwise the click falls through and selects like a click on
    // the room.
    if (room && plan::box_start::start_outside(plan, {g.group, g.room}) <= 3)
      return edit::Say{room->name + ": its numbers count from this corner already."};
    [[fallthrough]];
  case Tag::Nothing:
  case Tag::Room:
  case Tag::LockedRoom:
  case Tag::Opening:
    selection.click(plan, geom::exact::round_i64(press.at.x), geom::exact::round_i64(press.at.y),
                    press.plan_at);
    return std::nullopt;
  case Tag::BoxCorner:
    // The grab's second field holds the number of the box corner here.
    if (room)
      return edit::BoxStartCorner{static_cast<job::box_corner::BoxCorner>(g.second), room->id};
    return std::nullopt;
  default: return std::nullopt;
  }
}

// Runs one call's input through fixed steps: split line, press, drag or release, and then Enter.
// The steps share one call, so a press whose button is already up again is stored and handled as a
// click at once. There is a single slot for the edit, and a split finished with Enter replaces an
// edit made earlier in the same call.
Outcome interact(const Scene& scene, Held& held, const Marks& marks) {
  Outcome out;
  const plan::Plan& plan = scene.plan;
  const Snapshot& input = scene.input;

  // The split line belongs to the one picked room.
  if (held.tool == Tool::Split) {
    // A different picked room gets a new line and loses the old start point. With none or several
    // picked, the line stays with the room it had.
    if (const auto one = held.selection.one(plan)) {
      const std::string& id = plan.groups[one->first].rooms[one->second].id;
      if (!held.split || held.split->room != id) held.split = SplitLine{id, std::nullopt};
    }
  }

  // A press.
  if (input.primary_pressed && !held.drag && scene.free && input.pointer) {
    const plan::View p = press_plan_at(scene, *input.pointer);
    // The hit test has to see the picks as they were before this press, since the handles of a
    // picked item can be grabbed. That is why the other picks are dropped only afterwards.
    const Found found = find_picks(plan, held.door, held.window, held.piece);
    const HitAsk ask{
        plan,      held.selection, found,       marks,
        held.tool, scene.layers,   scene.reach, in_points(scene.camera, scene.zoom).scale};
    const plan::pick::Grab grab = hit_test(ask, p);
    // Measuring leaves every pick as it was.
    if (held.tool != Tool::Measure) press_drop_picks_but(held, grab.tag);
    std::optional<SeamPress> seam;
    // Seams can be pressed only in the seams view with the select tool, and not while space asks
    // for a pan. press_start looks at the seam first, so a seam found here wins over a room under
    // it.
    if (scene.seams_view && held.tool == Tool::Select && press_shown(scene, layer::seams) &&
        !input.space_pan && scene.layout) {
      if (const auto hit =
              layout::seam_at(*scene.layout, p.x, p.y, units::Length{scene.reach.edge})) {
        if (const auto* butt = std::get_if<layout::ButtHit>(&*hit))
          seam = SeamPress{SeamKind::Butt, butt->room, butt->fill, butt->index};
        else
          seam = SeamPress{SeamKind::Lines, std::get<layout::SeamLineHit>(*hit).room, 0, 0};
      }
    }
    // With the select tool and hidden rooms, Shift is stored as up and box as false. press_start
    // then pans from empty floor where it would otherwise draw a selection box.
    const bool rooms = press_shown(scene, layer::rooms);
    held.press = Press{seam,
                       grab,
                       *input.pointer,
                       p,
                       input.shift && !(held.tool == Tool::Select && !rooms),
                       input.space_pan,
                       held.tool == Tool::Select && rooms};
  }

  // A drag starts, follows the pointer, ends; or the press is a click.
  if (held.press && input.primary_down) {
    // A press stays a possible click until the pointer has gone far enough. Both points are
    // brought to zoom-free points first, so the distance needed does not depend on the zoom.
    if (!held.drag && input.pointer &&
        drag_begins(in_points(held.press->at, scene.zoom), in_points(*input.pointer, scene.zoom))) {
      const bool splitting = held.tool == Tool::Split && held.split &&
                             plan::pick::room_of(plan, held.split->room).has_value();
      // While a room is being split no drag starts, so the release reaches press_click, which cuts
      // the line. Holding space still pans.
      if (!splitting || held.press->space)
        held.drag = press_start(scene, held, *held.press, marks, out.edit);
    }
    // A drag begun just above gets its first move in this same call. If the pointer is missing,
    // the drag waits where it is.
    if (held.drag && input.pointer) {
      const PressUpdate update{scene,
                               *held.press,
                               marks,
                               press_plan_at(scene, *input.pointer),
                               press_plan_float(scene, *input.pointer),
                               *input.pointer};
      std::visit(update, held.drag->kind);
    }
  } else if (held.press && !input.primary_down) {
    // The held press is emptied before anything acts on it, and the local copy lives on until the
    // release or click is done.
    const Press press = *std::exchange(held.press, std::nullopt);
    if (held.drag) {
      // The drag leaves Held before its release runs, and the caller receives it with its final
      // state.
      out.finished = std::exchange(held.drag, std::nullopt);
      std::visit(PressRelease{scene, held, press, out.edit}, out.finished->kind);
    } else {
      press_click(scene, held, press, out.edit);
    }
  }

  // A middle-button pan ends with the button.
  if (held.drag && std::holds_alternative<drag::Pan>(held.drag->kind) && !input.middle_down &&
      !held.press)
    held.drag.reset();

  // Enter finishes the split line.
  if (scene.enter && scene.keyboard && held.split && held.split->start)
    if (const auto end = split_snap(scene, held))
      out.edit = edit::Split{held.split->start->x, held.split->start->y, end->at.x, end->at.y,
                             held.split->room};
  return out;
}

// The end the split line would have with the pointer where it is now. It snaps in the same way as
// a click in press_click, so finishing with Enter lands on the same point. Nothing comes back
// without the split tool, a room that still exists, or a pointer.
std::optional<plan::merge::SplitSnap> split_snap(const Scene& scene, const Held& held) {
  if (held.tool != Tool::Split || !held.split || !scene.input.pointer) return std::nullopt;
  const auto room = plan::pick::room_of(scene.plan, held.split->room);
  if (!room) return std::nullopt;
  const plan::View p = press_plan_at(scene, *scene.input.pointer);
  return plan::merge::snap_split(scene.plan, *room, p.x, p.y, held.split->start, scene.reach.snap,
                                 scene.input.alt);
}

// The cursor for a running drag, chosen from the drag and not from what lies under the pointer, so
// it holds steady when the pointer runs ahead of the thing it moves.
ui::Cursor drag_cursor(const plan::Plan& plan, const Drag& drag) {
  using C = ui::Cursor;
  return std::visit(
      [&](const auto& d) -> ui::Cursor {
        using D = std::decay_t<decltype(d)>;
        // Rebuilds a grab for the dragged item, so that the drag shows the cursor which cursor_for
        // gives for such a grab.
        const auto by = [&](plan::pick::Grab g) {
          return shape_of(plan::pick::cursor_for(plan, g));
        };
        if constexpr (std::is_same_v<D, drag::Pan> || std::is_same_v<D, drag::StartMove>)
          return C::Grabbing;
        else if constexpr (std::is_same_v<D, drag::Seam>)
          return d.across ? C::ResizeHorizontal : C::ResizeVertical;
        else if constexpr (std::is_same_v<D, drag::BoxSelect> || std::is_same_v<D, drag::Tape> ||
                           std::is_same_v<D, drag::NewBox> || std::is_same_v<D, drag::CornerMove>)
          return C::Crosshair;
        else if constexpr (std::is_same_v<D, drag::Rooms> || std::is_same_v<D, drag::PieceMove>)
          return C::Move;
        else if constexpr (std::is_same_v<D, drag::NotAllowed>)
          return C::NotAllowed;
        else if constexpr (std::is_same_v<D, drag::DoorSlide>)
          return by({Tag::Opening, 0, d.door, d.group, d.room});
        else if constexpr (std::is_same_v<D, drag::WindowSlide>)
          return by({Tag::Window, 0, d.window, d.group, d.room});
        else if constexpr (std::is_same_v<D, drag::OpeningEnd>)
          return by({d.window ? Tag::WindowEnd : Tag::OpeningEnd,
                     static_cast<std::uint8_t>(d.far ? 1 : 0), d.index, d.group, d.room});
        else if constexpr (std::is_same_v<D, drag::PieceSize>)
          return by({Tag::FurnitureCorner, d.corner, d.piece, d.group, d.room});
        else {
          // Stops the build when a new kind of drag has no branch above, instead of letting it be
          // treated as a wall.
          static_assert(std::is_same_v<D, drag::WallMove>);
          if (d.wall >= d.start.size()) return C::Crosshair;
          const plan::View a = d.start[d.wall];
          const plan::View b = d.start[(d.wall + 1) % d.start.size()];
          // The arrow points across the wall, so an upright wall gets the left and right one. A
          // slanted wall from (0, 0) to (10, 10) runs down to the right; the two tests below give
          // false and true, which differ, so it gets the arrow from upper right to lower left.
          if (a.x == b.x) return C::ResizeHorizontal;
          if (a.y == b.y) return C::ResizeVertical;
          // y grows downward: x falling as y grows runs from upper right to lower left.
          return (b.x < a.x) == (b.y > a.y) ? C::ResizeNwSe : C::ResizeNeSw;
        }
      },
      drag.kind);
}

// Works out what to show for the pointer as it rests: cursor, status words, tip, and the room,
// seam or item under it. It changes neither Held nor the plan. It asks the same questions as a
// press in interact, so what lights up is what a press would take.
Hover hover_of(const Scene& scene, const Held& held, const Marks& marks) {
  Hover out;
  const plan::Plan& plan = scene.plan;
  const Snapshot& input = scene.input;
  const Tool tool = held.tool;

  // The moving words, while rooms are moved or a press on a room that may move waits.
  if (held.drag) {
    if (const auto* rooms = std::get_if<drag::Rooms>(&held.drag->kind)) {
      // Without a press there is no pressed room. A group index one past the last stands for that,
      // since it matches no group.
      const plan::pick::RoomRef pressed =
          held.press ? plan::pick::RoomRef{held.press->grab.group, held.press->grab.room}
                     : plan::pick::RoomRef{plan.groups.size(), 0};
      out.status = moving_status(plan, rooms->groups, pressed, rooms);
    }
  } else if (held.press && tool == Tool::Select && held.press->grab.tag == Tag::Room) {
    const plan::pick::Grab& g = held.press->grab;
    const auto groups =
        moving_selection(plan.groups, held.selection, g.group, g.room, held.press->shift)
            .groups(plan);
    if (!scene.editor.can_move(groups))
      out.status = moving_status(plan, groups, {g.group, g.room}, nullptr);
  }

  if (held.drag) {
    out.cursor = drag_cursor(plan, *held.drag);
    return out;
  }
  // While a press waits to become a drag or a click, nothing new is looked up, so tips do not
  // flicker under a held button.
  if (held.press || !scene.free || !input.pointer) return out;

  const plan::View p = press_plan_at(scene, *input.pointer);
  const bool rooms = press_shown(scene, layer::rooms);
  if (!input.space_pan && (tool == Tool::Select || tool == Tool::Door || tool == Tool::Doorwall ||
                           tool == Tool::Window || tool == Tool::Furniture)) {
    const Found found = find_picks(plan, held.door, held.window, held.piece);
    out.grab = hit_test({plan, held.selection, found, marks, tool, scene.layers, scene.reach,
                         in_points(scene.camera, scene.zoom).scale},
                        p);
  }
  // With the rooms hidden no room is reported, though the item grab above may still be set.
  if (rooms) out.room = plan::pick::room_under(plan, held.selection, p);
  if (scene.seams_view && tool == Tool::Select && press_shown(scene, layer::seams) &&
      scene.layout) {
    if (const auto hit =
            layout::seam_at(*scene.layout, p.x, p.y, units::Length{scene.reach.edge})) {
      if (const auto* butt = std::get_if<layout::ButtHit>(&*hit))
        out.seam = SeamPress{SeamKind::Butt, butt->room, butt->fill, butt->index};
      else
        out.seam = SeamPress{SeamKind::Lines, std::get<layout::SeamLineHit>(*hit).room, 0, 0};
    }
  }

  const plan::pick::Grab& g = out.grab;
  const Tag tag = g.tag;
  if (input.space_pan) {
    // Space comes first and then the seam, in the order in which press_start would hand out the
    // drag.
    out.cursor = ui::Cursor::Grab;
  } else if (out.seam && out.seam->layout_room < scene.layout->size()) {
    const job::Axis way = (*scene.layout)[out.seam->layout_room].way;
    out.cursor = seam_moves_along(out.seam->kind, way) == job::Axis::x
                     ? ui::Cursor::ResizeHorizontal
                     : ui::Cursor::ResizeVertical;
  } else if (tool == Tool::Select) {
    // Empty floor shows the grabbing hand when the rooms are hidden, because a drag from there
    // pans and draws no box.
    out.cursor = tag == Tag::Nothing ? (rooms ? ui::Cursor::Default : ui::Cursor::Grab)
                                     : shape_of(plan::pick::cursor_for(plan, g));
  } else if (((tool == Tool::Door || tool == Tool::Doorwall || tool == Tool::Window) &&
              (tag == Tag::Opening || tag == Tag::Window || tag == Tag::OpeningEnd ||
               tag == Tag::WindowEnd)) ||
             (tool == Tool::Furniture && (tag == Tag::Furniture || tag == Tag::FurnitureCorner))) {
    out.cursor = shape_of(plan::pick::cursor_for(plan, g));
  } else {
    out.cursor = ui::Cursor::Crosshair;
  }
  // No tips while the canvas is ready to be panned.
  if (input.space_pan) return out;

  const plan::RoomShape* room = press_room(plan, g.group, g.room);
  if (tag == Tag::Leftover) {
    if (room) {
      // The first reason that fits is the one given: a room both locked and merged is reported as
      // locked.
      std::optional<plan::Refused> why;
      if (room->locked)
        why = plan::Refused::Locked;
      else if (room->merged)
        why = plan::Refused::MergedRoom;
      else if (!scene.editor.job.drawn_index(room->id))
        why = plan::Refused::MeasuredRoom;
      std::string said =
          why ? plan::leftover::leftover_stays_hover(why, room->name) : std::string();
      // Reached without words when nothing stands in the way, or when there are none for the
      // reason found. The general tip is shown then.
      if (said.empty())
        said =
            "Leftover wall: this room's floor is on both sides of it. Click it to pick it, "
            "then Delete takes it out.";
      out.tip = std::move(said);
    }
  } else if (tag == Tag::Nothing || tag == Tag::Room) {
    if (tag == Tag::Nothing)
      if (auto said = tool_tip(tool, scene.layers)) out.tip = std::string(*said);
    // The numbers of the one picked room are used if there are any, else those of the whole plan.
    // Either pointer may be null, which is why it is tested before use.
    const plan::marks::Marks* numbers =
        scene.room_marks && held.selection.one(plan) ? scene.room_marks : scene.marks;
    // The tool's own tip comes first; the words for a number fill in only where the tool has none.
    if (!out.tip && numbers) out.tip = number_tip(plan, *numbers, p);
  } else {
    const std::string piece = tag == Tag::Furniture && room && g.index < room->furniture.size()
                                  ? room->furniture[g.index].label()
                                  : std::string();
    out.tip = grab_tip(g, piece, scene.seams_view);
  }
  return out;
}

// Finds the words for the number under a plan point. The first shown mark whose box holds the
// point decides, and the edge counts as inside: with a centre at 100 and a half width of 12, x
// from 88 to 112 is a hit and 113 is not.
std::optional<std::string> number_tip(const plan::Plan& plan, const plan::marks::Marks& marks,
                                      plan::View p) {
  for (const plan::marks::MarkSpot& spot : marks.marks) {
    const auto [g, m] = spot.mark;
    // The spots were laid out apart from the plan passed in, so a mark that the plan does not have
    // is skipped.
    if (g >= plan.groups.size() || m >= plan.groups[g].marks.size()) continue;
    const plan::RunMark& mark = plan.groups[g].marks[m];
    if (mark.hidden) continue;
    // 128-bit differences, so that points far apart cannot overflow.
    const __int128 dx = __int128{p.x} - spot.centre.x, dy = __int128{p.y} - spot.centre.y;
    if ((dx < 0 ? -dx : dx) > spot.half.first || (dy < 0 ? -dy : dy) > spot.half.second) continue;
    // If this kind of mark has no words the search ends with nothing; marks further on are not
    // tried.
    if (auto words = mark_kind_words(static_cast<std::uint8_t>(mark.kind)))
      return std::string(*words);
    return std::nullopt;
  }
  return std::nullopt;
}

// Builds the plan as it would look if the drag ended now, on a copy, leaving the scene's plan as
// it is. Nothing comes back when the drag has changed nothing yet or is of a kind that has no
// preview, and the caller can then show the plan it already has.
std::optional<plan::Plan> preview_plan(const Scene& scene, const Drag& drag) {
  const plan::Plan& plan = scene.plan;
  const plan::Editor& editor = scene.editor;
  const auto shaped = [&](std::size_t group, const std::string& room,
                          const std::vector<plan::View>& now,
                          std::optional<plan::Plan> drawn) -> std::optional<plan::Plan> {
    (void)group;
    // The reshaped drawn plan is preferred. When there is none, the room is tried as a measured
    // one with the same corners.
    if (drawn) return drawn;
    return plan::al_edit::measured_reshaped(editor.job, plan, room, now, editor.values());
  };
  return std::visit(
      [&](const auto& d) -> std::optional<plan::Plan> {
        using D = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<D, drag::Rooms>) {
          if (d.snap.dx == 0 && d.snap.dy == 0) return std::nullopt;
          plan::Plan out = plan;
          plan::pick::shift_groups(out, d.groups, d.snap.dx, d.snap.dy);
          return out;
        } else if constexpr (std::is_same_v<D, drag::DoorSlide>) {
          if (!d.last || d.last->offset == d.start) return std::nullopt;
          plan::Plan out = plan;
          plan::set_door(out, {d.group, d.room}, d.door, d.last->offset);
          return out;
        } else if constexpr (std::is_same_v<D, drag::WindowSlide>) {
          const plan::RoomShape* room = press_room(plan, d.group, d.room);
          if (d.offset == d.start || !room || d.window >= room->windows.size()) return std::nullopt;
          plan::Plan out = plan;
          plan::windows::set_window_shape(out, {d.group, d.room}, d.window, d.offset,
                                          room->windows[d.window].width.v);
          return out;
        } else if constexpr (std::is_same_v<D, drag::OpeningEnd>) {
          if (d.from == d.start_from && d.width == d.start_width) return std::nullopt;
          plan::Plan out = plan;
          if (d.window)
            plan::windows::set_window_shape(out, {d.group, d.room}, d.index, d.from, d.width);
          else
            plan::windows::set_door_shape(out, {d.group, d.room}, d.index, d.from, d.width);
          return out;
        } else if constexpr (std::is_same_v<D, drag::PieceMove> ||
                             std::is_same_v<D, drag::PieceSize>) {
          const plan::RoomShape* room = press_room(plan, d.group, d.room);
          // These checks also cover the direct indexing below: the copy has the same groups, rooms
          // and pieces as the plan just checked.
          if (d.now == d.start || !room || d.piece >= room->furniture.size()) return std::nullopt;
          plan::Plan out = plan;
          auto& piece = out.groups[d.group].rooms[d.room].furniture[d.piece];
          piece.min = {d.now.x0, d.now.y0};
          piece.max = {d.now.x1, d.now.y1};
          return out;
        } else if constexpr (std::is_same_v<D, drag::WallMove>) {
          if (d.now == d.start) return std::nullopt;
          return shaped(d.group, d.room, d.now,
                        plan::edit::reshaped_wall(editor.job, plan, d.group, d.last));
        } else if constexpr (std::is_same_v<D, drag::CornerMove>) {
          if (d.now == d.start) return std::nullopt;
          return shaped(d.group, d.room, d.now,
                        plan::edit::reshaped(editor.job, plan, d.group, d.now));
        } else {
          return std::nullopt;
        }
      },
      drag.kind);
}

}  // namespace grimsell
