// What lies at a point of the plan, and the rooms the user has picked. The canvas asks these on
// every pointer move and click: which rooms hold a point, smallest first; which room a click
// means; what the pointer would grab (a corner or wall of the one picked room, a door, a window,
// a furniture piece, a leftover wall, a room) and the pointer shape to show for it; which rooms a
// dragged box touches. The selection keeps room ids, never indexes, because the plan is rebuilt
// after every edit: every question is answered against the current plan by looking the ids up
// again, and ids no room bears any more are skipped until `prune` drops them.
//
// Everything here is exact integer work on plan points (sixteenths, y downward): distances are
// compared squared in 128 bits, with no square root and no floating point. A room is named by
// the pair (group index, room index) into the plan it was taken from. Nothing here changes the
// plan or the job, and nothing keeps state between calls but the selection itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/plan.hpp"
#include "plan/view.hpp"

namespace plan::pick {

// (group index, room index) into a plan's groups and that group's rooms.
using RoomRef = std::pair<std::size_t, std::size_t>;

// What the pointer would take hold of. `grab_at` answers Nothing, Room, LockedRoom, Opening,
// Corner, Side, Window, Furniture and Leftover; the canvas builds the others from its own grips.
// `second` is the end flag (0 the first end, 1 the second) of OpeningEnd and WindowEnd and the
// corner (0 to 3) of FurnitureCorner and BoxCorner; `index` is the corner, wall, opening, window,
// piece, start mark or leftover wall within the room; `group` and `room` name the room.
struct Grab {
  enum class Tag : std::uint8_t {
    Nothing,
    Room,        // a room that is not locked
    LockedRoom,  // a locked room
    Opening,     // a door, doorway or opening
    Corner,      // a corner of the one picked room
    Side,        // the wall of the one picked room from corner `index` to the next
    MeasuredCorner,
    MeasuredSide,
    Window,
    OpeningEnd,
    WindowEnd,
    Furniture,
    FurnitureCorner,
    StartMark,
    BoxCorner,  // a corner of the room's bounding box that lies outside the room
    Leftover,   // a leftover wall of a room
  };
  Tag tag = Tag::Nothing;
  std::uint8_t second = 0;
  std::size_t index = 0;
  std::size_t group = 0;
  std::size_t room = 0;
  friend bool operator==(const Grab&, const Grab&) = default;
};

// The pointer shape for a grab; the canvas shows each as the window system's pointer of the same
// name. Stored by value: never reorder.
enum class Cursor : std::uint8_t {
  Grab,      // open hand
  Grabbing,  // closed hand; the canvas shows it while dragging, never `cursor_for`
  Move,
  ResizeHorizontal,  // left-right
  ResizeVertical,    // up-down
  ResizeNeSw,        // upper right to lower left
  ResizeNwSe,        // upper left to lower right
  Crosshair,
  Default,  // the ordinary arrow
  NotAllowed,
  PointingHand,
};

class Selection;

// A room's floor polygons and their summed size (`polygons_of`, `twice_size`) are declared in
// floors.hpp, where the drawing reads them too.

// Every room whose floor holds the point (edges included, not strictly inside a hole), smallest
// `twice_size` first; equal sizes keep plan order.
std::vector<RoomRef> rooms_at(const Plan& plan, View point);

// The room a click at the point means: the first room of `rooms_at` that is picked, else the
// smallest; none over bare floor.
std::optional<RoomRef> room_under(const Plan& plan, const Selection& selection, View point);

// The first room in plan order whose id is exactly `id`.
std::optional<RoomRef> room_of(const Plan& plan, std::string_view id);

// The rooms, in plan order, one of whose floor polygons touches the box from `min` to `max`.
std::vector<RoomRef> rooms_touching(const Plan& plan, View min, View max);

// For a measured room (not drawn, not merged) with corners: the first outline corner lying on
// its group's zero point; none otherwise, and for a pair the plan doesn't hold.
std::optional<std::size_t> measured_corner(const Plan& plan, RoomRef room);

// What the pointer at `point` takes hold of; the radii are in sixteenths (the canvas passes 9 and
// 8 screen points at its zoom, rounded, at least 1). The first of these wins: a corner, then a
// wall midpoint, of the one picked room (when it is not locked, merged or stairs); a door or
// window (locked rooms' skipped, and doors whose spot is measured); furniture, the piece drawn
// last first; a leftover wall; the room under the point; else Nothing.
Grab grab_at(const Plan& plan, const Selection& selection, View point, std::int64_t corner_radius,
             std::int64_t edge_radius);

// The pointer to show for a grab. A grab that names nothing on the plan gets Default.
Cursor cursor_for(const Plan& plan, const Grab& grab);

// Whether the point lies within `radius` of the segment a-b. Differences saturate at the 64-bit
// limits; the squared cross product and radius-times-length are held at the largest 128-bit
// value rather than overflowing.
bool near_segment(View a, View b, View point, std::int64_t radius);

// The last click on the plan: the rooms under it, smallest first, and which of them it picked.
struct Cycle {
  std::vector<std::string> stack{};
  std::int64_t x = 0;  // whole screen points
  std::int64_t y = 0;
  std::size_t index = 0;  // stack.size() for the step that picks none
  bool added = false;     // the click put stack[index] into the picked ids
  friend bool operator==(const Cycle&, const Cycle&) = default;
};

// The rooms picked on the plan, by id, in the order they were picked, never the same id twice.
// Pure data: it never changes the job and takes no part in undo.
class Selection {
public:
  // Appends the id unless it is already picked; the last click stays.
  void join(std::string_view id);
  // Forgets the last click, then joins.
  void add(std::string_view id);
  // Takes the id out.
  void leave(std::string_view id);
  // Exactly these ids, repeats dropped; the last click forgotten.
  void set(std::span<const std::string> ids);
  void clear();
  // Every room of the plan, in plan order.
  void all(const Plan& plan);
  // Keeps the ids some room of the plan bears, in their order; forgets the last click when one
  // was dropped.
  void prune(const Plan& plan);
  // A click at screen point (x, y), plan point `point`. It toggles the smallest room under the
  // point; clicking again within 3 screen points on the same stack of rooms steps through them,
  // then to none, then round again. Over bare floor it clears the selection.
  void click(const Plan& plan, std::int64_t x, std::int64_t y, View point);
  // Joins every room the box with corners a and b (either way round) touches, in plan order.
  void add_box(const Plan& plan, View a, View b);

  bool contains(std::string_view id) const;
  // The picked rooms in pick order; ids no room bears are skipped.
  std::vector<RoomRef> rooms(const Plan& plan) const;
  // The one picked room, when `rooms` yields exactly one.
  std::optional<RoomRef> one(const Plan& plan) const;
  // The groups that move and turn with the picked rooms, a merged room's part groups included:
  // ascending, no repeats.
  std::vector<std::size_t> groups(const Plan& plan) const;

  const std::vector<std::string>& ids() const { return ids_; }
  const std::optional<Cycle>& cycle() const { return cycle_; }

  friend bool operator==(const Selection&, const Selection&) = default;

private:
  std::vector<std::string> ids_{};
  std::optional<Cycle> cycle_{};
};

// The plan cut down to the listed rooms, each in its group (every group stays, run and start
// marks emptied), for drawing the picked rooms on their own. Unlisted rooms whose boxes come
// within a wall thickness of a listed room's box come back in `neighbours`, as context.
Plan only_rooms(const Plan& plan, std::span<const RoomRef> rooms);

// The properties panel's heading for several picked rooms: "3 rooms · 123.45 SF", with stair
// flights counted apart ("2 rooms and 1 flight · ..."). Pairs naming no room are skipped.
std::string selection_total(const Plan& plan, std::span<const RoomRef> rooms);

}  // namespace plan::pick
