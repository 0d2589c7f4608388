// What the canvas keeps between frames, held by the job window and changed by the canvas in place:
// the picked door, the pointer's press, the drag in progress, the Split tool's line, the typed
// wall of a room's shape and the size box. Only the job changes through the canvas's request;
// these are view state.
#pragma once

#include "grimsell/canvas/seam_kind.hpp"
#include "grimsell/ui/window.hpp"
#include "job/merge.hpp"
#include "plan/door_drag.hpp"
#include "plan/edit/pick.hpp"
#include "plan/edit/snap_move.hpp"
#include "plan/snap_kind.hpp"
#include "plan/view.hpp"
#include "plan/wall_drag.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace plan {
struct Group;
struct Plan;
}  // namespace plan

namespace grimsell {

// The picked door, found again in the plan each frame: its room's id, the id under which the job
// keeps the door (a merged room's part, for the doors of its parts), its index there and the offset
// its merged room adds along the wall, whether it is a drawn room's door or a measured room's
// opening, and whether it is the job's measure (a measured opening the user didn't add).
struct DoorPick {
  std::string room;
  std::string record;
  std::int64_t index = 0;
  std::int64_t corner_offset = 0;
  bool drawn = false;
  bool measured = false;
  friend bool operator==(const DoorPick&, const DoorPick&) = default;

  // The pick of door `door` of room (group, room); none when an index is out of range or the door
  // has no record (the plan made it up).
  static std::optional<DoorPick> of(std::span<const plan::Group> groups, std::size_t group,
                                    std::size_t room, std::size_t door);
  // Where the picked door is in this plan: (group, room, door), by the room's id and then the
  // first door with the same record, index and kind; none when the room or the door is gone.
  std::optional<std::pair<plan::pick::RoomRef, std::size_t>> find(const plan::Plan& plan) const;
};

// The seam a press went down on, in the Seams view: a fill's butt or the room's seam lines; the
// carpet layout's room, and the fill and butt of a butt.
struct SeamPress {
  SeamKind kind = SeamKind::Lines;
  std::size_t layout_room = 0;
  std::size_t fill = 0;
  std::size_t butt = 0;
  friend bool operator==(const SeamPress&, const SeamPress&) = default;
};

// A press of the primary button on the plan that hasn't become a drag or a click yet.
struct Press {
  std::optional<SeamPress> seam;
  plan::pick::Grab grab;
  ui::Vec at;          // on the screen
  plan::View plan_at;  // on the plan, as the camera stood at the press
  bool shift = false;  // Shift was held (not in Select with the rooms hidden)
  bool space = false;  // Space panned
  bool box = false;    // Select with the rooms shown: a drag on bare floor picks by a box
  friend bool operator==(const Press&, const Press&) = default;
};

// A snapped point with its kind and the guides painted with it.
struct Snapped {
  plan::View at;
  std::optional<plan::SnapKind> kind;
  std::vector<std::pair<plan::View, plan::View>> guides;
  friend bool operator==(const Snapped&, const Snapped&) = default;
};

namespace drag {

// The view follows the pointer (the middle button, Space, or a press that can't pick by a box).
struct Pan {
  friend bool operator==(const Pan&, const Pan&) = default;
};
// A carpet seam moved across or down, by whole inches.
struct Seam {
  SeamPress hit;
  plan::View from;
  std::int64_t distance = 0;
  bool across = false;  // x; else y
  friend bool operator==(const Seam&, const Seam&) = default;
};
struct BoxSelect {
  bool add = false;  // keep the picked rooms and add the box's
  plan::View from;
  plan::View to;
  friend bool operator==(const BoxSelect&, const BoxSelect&) = default;
};
// The tape measure; the tape keeps its own ends.
struct Tape {
  plan::View from;
  friend bool operator==(const Tape&, const Tape&) = default;
};
// Rooms moved: the moved groups, how the move snapped, where the press went down, and the rooms
// the last preview found changed by the move (for the (dx, dy) it was made for).
struct Rooms {
  struct Seen {
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    std::vector<plan::pick::RoomRef> changed;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  std::vector<std::size_t> groups;
  plan::line_up::MoveSnap snap;
  ui::Vec at;
  std::optional<Seen> seen;
  friend bool operator==(const Rooms&, const Rooms&) = default;
};
// A press on something that can't be dragged.
struct NotAllowed {
  friend bool operator==(const NotAllowed&, const NotAllowed&) = default;
};
struct DoorSlide {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t door = 0;
  std::int64_t grab = 0;  // from the door's spot to the press, along the wall
  std::int64_t start = 0;
  std::optional<plan::DoorDrag> last;  // carries the current spot
  friend bool operator==(const DoorSlide&, const DoorSlide&) = default;
};
struct WindowSlide {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t window = 0;
  std::int64_t grab = 0;
  std::int64_t start = 0;
  std::int64_t offset = 0;
  friend bool operator==(const WindowSlide&, const WindowSlide&) = default;
};
struct OpeningEnd {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t index = 0;
  bool window = false;
  bool far = false;  // the far end is held
  std::int64_t start_from = 0;
  std::int64_t start_width = 0;
  std::int64_t from = 0;
  std::int64_t width = 0;
  friend bool operator==(const OpeningEnd&, const OpeningEnd&) = default;
};
// A furniture piece's box: its least and greatest corner.
struct Box {
  std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend bool operator==(const Box&, const Box&) = default;
};
struct PieceMove {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t piece = 0;
  Box start;
  Box now;
  plan::View from;
  friend bool operator==(const PieceMove&, const PieceMove&) = default;
};
struct PieceSize {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t piece = 0;
  std::uint8_t corner = 0;  // 0 (x0, y0), 1 (x1, y0), 2 (x1, y1), 3 (x0, y1)
  Box start;
  Box now;
  friend bool operator==(const PieceSize&, const PieceSize&) = default;
};
// A box drawn with the Box tool.
struct NewBox {
  Snapped now;
  plan::View from;
  friend bool operator==(const NewBox&, const NewBox&) = default;
};
// A wall of the room whose shape is being edited.
struct WallMove {
  std::string room;
  std::vector<plan::View> start;
  std::size_t wall = 0;
  std::size_t group = 0;
  ui::Vec at;
  std::vector<plan::View> now;
  plan::edit::WallDrag last;
  std::int64_t dx = 0;
  std::int64_t dy = 0;
  std::optional<plan::SnapKind> kind;
  std::vector<std::pair<plan::View, plan::View>> guides;
  bool settle = false;  // a drawn room: slivers settle and the wall lines up with its neighbours
  friend bool operator==(const WallMove&, const WallMove&) = default;
};
// A corner of the room whose shape is being edited.
struct CornerMove {
  std::string room;
  std::vector<plan::View> start;
  std::size_t corner = 0;
  std::size_t group = 0;
  std::vector<plan::View> now;
  Snapped snapped;
  friend bool operator==(const CornerMove&, const CornerMove&) = default;
};
// A corner of the room's outline, by index, where a start mark may be let go; the other spot is a
// corner of the room's box.
struct OutlineCorner {
  std::size_t index = 0;
  friend bool operator==(const OutlineCorner&, const OutlineCorner&) = default;
};
using StartSpot = std::variant<OutlineCorner, job::box_corner::BoxCorner>;
// The start mark carried to another corner.
struct StartMove {
  std::size_t group = 0;
  std::size_t room = 0;
  std::string id;
  StartSpot start;
  std::optional<StartSpot> now;
  std::optional<ui::Vec> pointer;
  friend bool operator==(const StartMove&, const StartMove&) = default;
};

}  // namespace drag

// The drag in progress.
struct Drag {
  using Kind = std::variant<drag::Pan, drag::Seam, drag::BoxSelect, drag::Tape, drag::Rooms,
                            drag::NotAllowed, drag::DoorSlide, drag::WindowSlide, drag::OpeningEnd,
                            drag::PieceMove, drag::PieceSize, drag::NewBox, drag::WallMove,
                            drag::CornerMove, drag::StartMove>;
  Kind kind;

  Drag();
  Drag(Kind);
  Drag(const Drag&);
  Drag(Drag&&) noexcept;
  Drag& operator=(const Drag&);
  Drag& operator=(Drag&&) noexcept;
  ~Drag();
  friend bool operator==(const Drag&, const Drag&);
};

// The Split tool's line across the one picked room: its first end, once set.
struct SplitLine {
  std::string room;
  std::optional<plan::View> start;
  friend bool operator==(const SplitLine&, const SplitLine&) = default;
};

// The one picked room whose walls can be typed: the room, the wall chosen and the text typed.
struct Editing {
  std::string room;
  std::optional<std::size_t> wall;
  std::string typed;
  bool moves_end = true;  // a typed length moves the wall's end corner; else its start corner
  friend bool operator==(const Editing&, const Editing&) = default;
};

// A size being typed for a new box or hole: the room it sizes, where the box opened and the
// editor's undo and redo step counts when it opened.
struct Sizing {
  std::string typed;
  bool hole = false;
  std::string pending;
  ui::Vec at;
  std::size_t undo_len = 0;
  std::size_t redo_len = 0;
  friend bool operator==(const Sizing&, const Sizing&) = default;
};

}  // namespace grimsell
