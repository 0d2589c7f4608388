// The canvas's request of one frame: at most one change to the job, which the job window applies
// with the plan editor after the canvas returns, as one named undo step. A later request of the
// same frame replaces an earlier one. Indexes are into the plan the canvas saw (groups, rooms,
// openings, pieces) or the carpet layout's rooms; lengths and points are sixteenths of an inch;
// screen points are the toolkit's.
#pragma once

#include "grimsell/canvas/seam_kind.hpp"
#include "grimsell/canvas/tool.hpp"
#include "grimsell/ui/window.hpp"
#include "job/merge.hpp"
#include "plan/view.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace grimsell {

namespace edit {

// Rooms moved by a drag: every room of the groups.
struct MoveGroups {
  std::int64_t dx = 0;
  std::int64_t dy = 0;
  std::vector<std::size_t> groups;
  friend bool operator==(const MoveGroups&, const MoveGroups&) = default;
};
// A door let go at its new spot along its wall (the offset the door drag last gave).
struct PlaceDoor {
  std::size_t door = 0;
  std::int64_t spot = 0;
  std::size_t group = 0;
  std::size_t room = 0;
  friend bool operator==(const PlaceDoor&, const PlaceDoor&) = default;
};
// A box drawn with the Box tool; the size box opens at `screen`, where it was let go.
struct DrawBox {
  ui::Vec screen;
  std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend bool operator==(const DrawBox&, const DrawBox&) = default;
};
// A room's outline after a corner drag.
struct SetCorners {
  std::string room;
  std::vector<plan::View> outline;
  friend bool operator==(const SetCorners&, const SetCorners&) = default;
};
struct DragWall {
  std::size_t wall = 0;
  std::int64_t dx = 0;
  std::int64_t dy = 0;
  std::string room;
  friend bool operator==(const DragWall&, const DragWall&) = default;
};
// The room's numbers count from this corner.
struct StartCorner {
  std::size_t corner = 0;
  std::string room;
  friend bool operator==(const StartCorner&, const StartCorner&) = default;
};
// The room's numbers count from this corner of its box, outside the room.
struct BoxStartCorner {
  job::box_corner::BoxCorner corner{};
  std::string room;
  friend bool operator==(const BoxStartCorner&, const BoxStartCorner&) = default;
};
struct Split {
  std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::string room;
  friend bool operator==(const Split&, const Split&) = default;
};
// A click with the Door, Doorwall or Window tool: an opening on the wall nearest the press.
struct AddOnWall {
  Tool kind = Tool::Door;  // the Door, Doorwall or Window tool
  std::int64_t x = 0, y = 0;
  std::int64_t reach = 0;  // how far a wall is looked for
  friend bool operator==(const AddOnWall&, const AddOnWall&) = default;
};
struct SlideWindow {
  std::size_t window = 0;
  std::int64_t offset = 0;  // from the wall's start
  std::size_t group = 0;
  std::size_t room = 0;
  friend bool operator==(const SlideWindow&, const SlideWindow&) = default;
};
// Whether an opening whose end is dragged is a door or a window.
enum class OpeningKind : std::uint8_t { Door, Window };
// A door's or window's end dragged: its new start along the wall and its width.
struct DragOpeningEnd {
  OpeningKind kind = OpeningKind::Door;
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t opening = 0;
  std::int64_t from = 0;
  std::int64_t width = 0;
  friend bool operator==(const DragOpeningEnd&, const DragOpeningEnd&) = default;
};
// A click with the Stairs tool.
struct DropFlight {
  std::int64_t reach = 0;  // the snap reach
  std::int64_t x = 0, y = 0;
  friend bool operator==(const DropFlight&, const DropFlight&) = default;
};
struct MoveFurniture {
  std::size_t piece = 0;
  std::size_t group = 0;
  std::size_t room = 0;
  std::int64_t x0 = 0, y0 = 0;  // the piece's box's new first corner
  friend bool operator==(const MoveFurniture&, const MoveFurniture&) = default;
};
struct SizeFurniture {
  std::size_t piece = 0;
  std::size_t group = 0;
  std::size_t room = 0;
  std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend bool operator==(const SizeFurniture&, const SizeFurniture&) = default;
};
// A click with the Furniture tool: the furniture list opens at `screen`.
struct FurnishAt {
  ui::Vec screen;
  std::int64_t x = 0, y = 0;
  friend bool operator==(const FurnishAt&, const FurnishAt&) = default;
};
// A sentence for the message line.
struct Say {
  std::string sentence;
  friend bool operator==(const Say&, const Say&) = default;
};
// Seams dragged by whole inches: a fill's butt or the room's seams.
struct SeamDrag {
  std::int64_t distance = 0;
  SeamKind kind = SeamKind::Lines;
  std::size_t layout_room = 0;
  std::size_t fill = 0;
  std::size_t butt = 0;
  friend bool operator==(const SeamDrag&, const SeamDrag&) = default;
};
// A click with the By-wall tool.
struct WallsClick {
  bool shift = false;
  std::int64_t x = 0, y = 0;
  friend bool operator==(const WallsClick&, const WallsClick&) = default;
};

}  // namespace edit

using Edit =
    std::variant<edit::MoveGroups, edit::PlaceDoor, edit::DrawBox, edit::SetCorners, edit::DragWall,
                 edit::StartCorner, edit::BoxStartCorner, edit::Split, edit::AddOnWall,
                 edit::SlideWindow, edit::DragOpeningEnd, edit::DropFlight, edit::MoveFurniture,
                 edit::SizeFurniture, edit::FurnishAt, edit::Say, edit::SeamDrag, edit::WallsClick>;

}  // namespace grimsell
