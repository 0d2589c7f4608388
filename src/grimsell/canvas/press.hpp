// The primary button on the plan: a press records what it grabbed; five points of travel make it
// a drag, which follows the pointer every frame while the button is down; letting go ends the drag
// with at most one request, or, when the pointer never went that far, is a click the tool
// handles. The canvas frame fills a `Scene` and a `Held` once a frame and calls `interact`,
// `hover_of` and `preview_plan` in that order.
#pragma once

#include "grimsell/canvas/camera.hpp"
#include "grimsell/canvas/edit.hpp"
#include "grimsell/canvas/hit.hpp"
#include "grimsell/canvas/input.hpp"
#include "grimsell/canvas/records.hpp"
#include "grimsell/canvas/tape.hpp"
#include "grimsell/canvas/tool.hpp"
#include "grimsell/ui/cursor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/furniture.hpp"
#include "plan/refused.hpp"
#include "plan/split_line.hpp"
#include "plan/view.hpp"
#include "plan/windows.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plan {
class Editor;
namespace leftover {
struct Leftover;
}
}  // namespace plan
namespace plan::marks {
struct Marks;
}
namespace layout {
struct RoomLay;
}

namespace grimsell {

// What the frame's presses, drags and hover read; borrowed for the call.
struct Scene {
  const plan::Plan& plan;
  const plan::Editor& editor;
  const std::vector<layout::RoomLay>* layout = nullptr;  // the Seams view's layout, else none
  Tool tool = Tool::Select;
  std::uint16_t layers = 0;  // a set bit hides a Contents layer
  bool seams_view = false;
  bool keyboard = false;  // the plan has the keyboard (no prompt, dialog or field takes keys)
  bool enter = false;     // Enter was pressed this frame
  Camera camera;          // the frame's copy
  ui::Vec canvas_min;
  ui::Vec canvas_centre;
  Reach reach;
  Snapshot input;
  bool free = false;  // the pointer is over the canvas and off the legend
  // The sentence for a refusal, from the job window; none for a refusal it has no words for.
  std::optional<std::string> (*refusal)(plan::Refused) = nullptr;
  // The placed running numbers, while the numbers view shows them and they are cached: the whole
  // plan's, and the one picked room's.
  const plan::marks::Marks* marks = nullptr;
  const plan::marks::Marks* room_marks = nullptr;
  ui::Zoom zoom{};  // the text size's: sizes in points are this many times as many pixels
};

// The job window's view state the canvas changes in place.
struct Held {
  plan::pick::Selection& selection;
  std::optional<DoorPick>& door;
  std::optional<plan::windows::WindowRef>& window;
  std::optional<plan::furniture::FurnitureRef>& piece;
  std::optional<plan::leftover::Leftover>& leftover;
  std::optional<Press>& press;
  std::optional<Drag>& drag;
  std::optional<Editing>& editing;
  std::optional<SplitLine>& split;
  Tool& tool;
  Camera& camera;
  measure::Tape& tape;
};

// What a frame's presses and drags leave: the request (a later one of the frame replaces an
// earlier one) and the drag let go this frame, whose preview still shows until the request is
// applied.
struct Outcome {
  std::optional<Edit> edit;
  std::optional<Drag> finished;
};

// The Split tool's pointer snapped to the split line's room (from the line's start when it has
// one), for the line drawn under the pointer and for Enter; none without the tool, a line whose
// room is on the plan, or the pointer.
std::optional<plan::merge::SplitSnap> split_snap(const Scene& scene, const Held& held);

// A click in Select with the rooms shown, by what the press grabbed: a corner sets the room's
// start there, a side becomes the typed wall, a ghost sets the start on its box corner, a start
// mark on a box corner says it stands there already; rooms, doors and bare floor pick by the
// selection's click (repeat clicks step through stacked rooms).
std::optional<Edit> click(const plan::Plan& plan, plan::pick::Selection& selection,
                          std::optional<Editing>& editing, const Press& press);

// Runs the frame's press, drag start, drag update, release or click, the end of a middle-button
// pan and Enter on the split line.
Outcome interact(const Scene& scene, Held& held, const Marks& marks);

// The pointer over the canvas with no press or drag: what it would grab, the room under it (for
// the hover fill), the seam under it in the Seams view, the shape to show and the tip; and, while
// rooms are pressed or moved, the moving words for the status hint (empty otherwise).
struct Hover {
  plan::pick::Grab grab;
  std::optional<plan::pick::RoomRef> room;
  std::optional<SeamPress> seam;
  ui::Cursor cursor = ui::Cursor::Default;
  std::optional<std::string> tip;
  std::string status;
};
Hover hover_of(const Scene& scene, const Held& held, const Marks& marks);

// What kind of running number the first shown one whose box holds `p` is, in words.
std::optional<std::string> number_tip(const plan::Plan& plan, const plan::marks::Marks& marks,
                                      plan::View p);

// The shape shown while a drag runs.
ui::Cursor drag_cursor(const plan::Plan& plan, const Drag& drag);

// The plan as it will be after the drag's request, painted in place of the plan; none when the
// drag changes nothing yet.
std::optional<plan::Plan> preview_plan(const Scene& scene, const Drag& drag);

}  // namespace grimsell
