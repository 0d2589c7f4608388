// What lies under the pointer: the picks the job window keeps found again in the plan, the start
// mark and box-corner ghosts of the one picked room, and the grab a press or the hover takes,
// with the Contents layers and the tool deciding what may be grabbed.
#pragma once

#include "grimsell/canvas/camera.hpp"
#include "grimsell/canvas/records.hpp"
#include "grimsell/canvas/start_marks.hpp"
#include "grimsell/canvas/tool.hpp"
#include "job/merge.hpp"
#include "plan/edit/pick.hpp"
#include "plan/furniture.hpp"
#include "plan/view.hpp"
#include "plan/windows.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace plan {
class Editor;
}

namespace grimsell {

struct Pen;

// A door or window by its room and its index there.
struct OpeningAt {
  plan::pick::RoomRef room;
  std::size_t index = 0;
  friend bool operator==(const OpeningAt&, const OpeningAt&) = default;
};

// The picks of a door, window and furniture piece as found in this frame's plan.
struct Found {
  std::optional<OpeningAt> door;
  std::optional<OpeningAt> window;
  std::optional<plan::furniture::PieceAt> piece;
  friend bool operator==(const Found&, const Found&) = default;
};
// The door by `DoorPick::find`; the window by the first of every room's windows, in group and
// room order, with the same record, index and kind; the piece by `furniture_at`.
Found find_picks(const plan::Plan& plan, const std::optional<DoorPick>& door,
                 const std::optional<plan::windows::WindowRef>& window,
                 const std::optional<plan::furniture::FurnitureRef>& piece);

// The start mark of the one picked room: the start's corner and point, the two directions its
// numbers grow in, and the corner of the room's box it stands on when it is outside the room.
struct StartMarkAt {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t corner = 0;
  plan::View at;
  std::pair<std::int64_t, std::int64_t> x_dir{1, 0};
  std::pair<std::int64_t, std::int64_t> y_dir{0, 1};
  std::optional<job::box_corner::BoxCorner> box;
  friend bool operator==(const StartMarkAt&, const StartMarkAt&) = default;

  // Where the mark's badge stands on the pen's screen (`badge_centre`).
  ui::Vec ring(const Pen& pen) const;
};

// The start mark and the ghosts of the one picked room, found each frame.
struct Marks {
  std::optional<StartMarkAt> start;
  std::vector<Ghost> ghosts;
  friend bool operator==(const Marks&, const Marks&) = default;
};

// How far the start badge of a mark on one of the room's corners sits from the corner, along each
// of its directions: 24 points at the scale, in sixteenths.
std::int64_t badge_step(float scale);
// Where the badge of a mark is grabbed: the start point of a mark on a box corner, else the
// start point moved `badge_step` along each direction.
plan::View badge_spot(const StartMarkAt& mark, float scale);

// The start mark and ghosts shown for the one picked room: only with the Select tool, the rooms
// and dimensions shown, outside the Seams view, for a room that isn't locked, merged or stairs.
// A mark on a corner stands when the room's box's smaller side takes 110 points and its badge
// lies in the room; a mark off the corners stands on the box corner it is at (or none). The
// ghosts are the box corners no corner reaches, but the mark's own, while the editor would let
// the start go on a box corner.
Marks start_marks_of(const plan::Plan& plan, const plan::Editor& editor,
                     const plan::pick::Selection& selection, Tool tool, std::uint16_t layers,
                     bool seams_view, float scale);

// What a hit test reads.
struct HitAsk {
  const plan::Plan& plan;
  const plan::pick::Selection& selection;
  const Found& found;
  const Marks& marks;
  Tool tool = Tool::Select;
  std::uint16_t layers = 0;  // a set bit hides a Contents layer
  Reach reach;
  float scale = 1.0f;  // the frame's camera scale
};

// The grab at plan point `p`: a picked piece's corners, a picked window's or door's ends, then
// what `plan::pick::grab_at` finds, kept to the shown layers and the tool, and the start mark and
// ghosts of the one picked room over a corner or side only when no farther.
plan::pick::Grab hit_test(const HitAsk& ask, plan::View p);

}  // namespace grimsell
