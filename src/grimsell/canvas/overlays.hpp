// What the canvas paints over the plan for the moment, after the plan's own layers: the dragged
// seam, lock marks, height tags, the hovered and picked door, leftover wall, window and piece, a
// box being drawn or dragged out, the Split tool's line, the picked room's handles, the start
// badge and what a drag snapped to. The order is fixed: later items lie on top. The label boxes
// they keep clear of are measured once a frame, on first need.
#pragma once

#include "app/theme.hpp"
#include "grimsell/canvas/records.hpp"
#include "grimsell/canvas/tags.hpp"
#include "plan/draw/draw_items.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace layout {
struct RoomLay;
}
namespace plan {
class Editor;
struct Plan;
}  // namespace plan
namespace plan::leftover {
struct Leftover;
}
namespace plan::merge {
struct SplitSnap;
}

namespace grimsell {

struct Caches;
struct Marks;
struct Pen;

// The screen boxes of the drawing's labels (as the pen sets them, turned ones on their side) and
// of its joist lines (grown by 2), in the drawing's order.
std::vector<ScreenBox> label_boxes(const Pen& pen, std::span<const plan::draw::Item> items);

// The label boxes of the frame's drawing, measured on the first call and kept for the frame.
class LabelBoxes {
public:
  LabelBoxes(const Pen& pen, std::span<const plan::draw::Item> items) : pen_(pen), items_(items) {}
  std::span<const ScreenBox> get() const;
  bool built() const { return boxes_.has_value(); }

private:
  const Pen& pen_;
  std::span<const plan::draw::Item> items_;
  mutable std::optional<std::vector<ScreenBox>> boxes_;
};

// What the overlays read of the frame; borrowed for the call.
struct OverlayScene {
  const Pen& pen;
  const plan::Plan& shown;  // the preview plan when the drag built one, else the editor's
  const plan::Editor& editor;
  const Drag* drag = nullptr;  // running (started this frame or before), or let go this frame
  plan::pick::Grab hover{};
  std::uint16_t layers = 0;
  bool seams_view = false;
  const std::vector<layout::RoomLay>* layout = nullptr;  // the Seams view's layout
  // The last seam drag while the new layout isn't in, and whether the painted layout is current.
  std::optional<drag::Seam> seam_mark{};
  bool layout_current = true;
  const plan::pick::Selection& selection;
  const std::optional<DoorPick>& door;
  const std::optional<plan::windows::WindowRef>& window;
  const std::optional<plan::furniture::FurnitureRef>& piece;
  const std::optional<plan::leftover::Leftover>& leftover;
  const std::optional<Editing>& editing;
  const std::optional<SplitLine>& split;
  const plan::merge::SplitSnap* split_at = nullptr;  // the Split tool's snapped point
  bool box_changes_pick = false;  // a box being dragged out would pick other rooms
  const LabelBoxes& boxes;
  // The boxes the room-notes markers took, which the height tags keep clear of.
  std::vector<ScreenBox> notes_boxes{};
  // The start mark and box-corner ghosts of the one picked room.
  const Marks* marks = nullptr;
  const Sizing* size_box = nullptr;  // the open size box
  std::optional<ui::Rect> legend{};  // where the plan pane drew its product legend last frame
  bool drag_held = false;            // the drag still runs: it wasn't let go this frame
  std::optional<ui::Vec> pointer{};  // where the pointer is, when the toolkit knows
  // The job window's slots for the scale bar's box and the snap chip's lines, when handed.
  std::optional<ScreenBox>* scale_bar = nullptr;
  std::vector<ChipLine>* snap_chip = nullptr;
  Caches* caches = nullptr;  // what the canvas keeps between frames, when handed
};

// The colour with each of its premultiplied channels, alpha too, times p, rounded half up and
// held to 0..255.
app::theme::Rgba colour_at(app::theme::Rgba colour, float p);

// Test hook: while set, each overlay item that paints notes its name here, in painting order, as
// does the frame's drawing when it takes the pattern's repeat lines.
inline std::vector<std::string>* overlay_trace = nullptr;
void overlay_note(std::string_view name);

// The overlays from the dragged seam to the compass, in order. The room notes are asked for only
// out of the Seams view with the Subfloor layer shown, the height tags only with Heights shown.
void paint_overlays(OverlayScene& scene);

// The items, in painting order; each paints nothing when it has nothing to show.
void paint_dragged_seam(const OverlayScene& scene);
void paint_lock_marks(const OverlayScene& scene);
// The markers of room problems and notes; the boxes they took.
std::vector<ScreenBox> paint_room_notes(const OverlayScene& scene);
void paint_height_tags(const OverlayScene& scene);
void paint_door_lights(const OverlayScene& scene);
void paint_leftover_lights(const OverlayScene& scene);
void paint_window_light(const OverlayScene& scene);
void paint_piece_grips(const OverlayScene& scene);
void paint_box_drag(const OverlayScene& scene);
void paint_split(const OverlayScene& scene);
void paint_room_edit(const OverlayScene& scene);
void paint_start_badge(const OverlayScene& scene);
void paint_snap_feedback(const OverlayScene& scene);
// The compass, when the job says where north is: after the tape measure, last over the plan.
void paint_compass(const OverlayScene& scene);

// Lock marks: the first spot along the diagonals from the room's box corner inside the screen
// outline and clear of the label boxes; the box corner + 10 when none is.
ui::Vec clear_spot(std::span<const ui::Vec> outline, std::span<const ScreenBox> boxes,
                   ui::Zoom zoom = {});
void lock_mark(const Pen& pen, ui::Vec at);

}  // namespace grimsell
