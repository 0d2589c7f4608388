#include "grimsell/canvas/canvas.hpp"

#include "app/grid.hpp"
#include "app/look.hpp"
#include "grimsell/canvas/drawing.hpp"
#include "grimsell/canvas/emphasis.hpp"
#include "grimsell/canvas/fit.hpp"
#include "grimsell/canvas/input.hpp"
#include "grimsell/canvas/overlays.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/canvas/pieces_ahead.hpp"
#include "grimsell/canvas/press.hpp"
#include "grimsell/canvas/start_marks.hpp"
#include "grimsell/canvas/tape_paint.hpp"
#include "grimsell/canvas/text_sizes.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/pointer.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/ui/widgets.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"
#include "plan/plan.hpp"

#include <imgui.h>

#include <algorithm>
#include <memory>
#include <variant>

namespace grimsell {

namespace {

// The tape measure while the Measure tool is on; its words replace the hover's status words.
void canvas_tape(const Pen& pen, CanvasInputs& in, const Drag* drag, const Snapshot& input,
                 std::int64_t reach, const LabelBoxes& labels) {
  if (in.held.tool != Tool::Measure) return;
  // The tape's chips keep clear of the plan's labels, of the scale bar painted this frame and of
  // the tool row over the plan.
  const std::span<const ScreenBox> label_boxes = labels.get();
  std::vector<ScreenBox> taken(label_boxes.begin(), label_boxes.end());
  if (in.scale_bar && *in.scale_bar) taken.push_back(**in.scale_bar);
  if (const std::optional<ui::Rect>& row = in.tool_row)
    taken.push_back({row->min.x, row->min.y, row->min.x + row->size.x, row->min.y + row->size.y});
  std::optional<plan::View> at;
  if (input.pointer) at = plan_from_screen(pen.camera, pen.view.min, *input.pointer);
  const TapeFrame frame{.plan = in.editor.plan,
                        .revision = in.editor.revision,
                        .drag = drag,
                        .pointer = input.pointer,
                        .at = at,
                        .reach = reach,
                        .free = input.alt,
                        .boxes = taken};
  if (auto words = paint_tape_step(pen, in.held.tape, frame)) in.hover_status = *std::move(words);
}

}  // namespace

bool pointer_free(bool hovered, std::optional<ui::Vec> pointer,
                  const std::optional<ui::Rect>& legend) {
  if (!hovered || !pointer) return false;
  if (!legend) return true;
  const ui::Vec p = *pointer;
  const bool over = p.x >= legend->min.x && p.x < legend->min.x + legend->size.x &&
                    p.y >= legend->min.y && p.y < legend->min.y + legend->size.y;
  return !over;
}

std::optional<Edit> canvas(CanvasInputs& in) {
  const plan::Plan& plan = in.editor.plan;
  Held& held = in.held;
  Camera& cam = held.camera;

  // 1. The pane's space, sensing presses of the primary and middle buttons.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  const ImVec2 size{std::max(avail.x, 1.0f), std::max(avail.y, 1.0f)};
  ImGui::InvisibleButton("plan canvas", size,
                         ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonMiddle);
  const bool hovered = ImGui::IsItemHovered();
  const ui::Rect rect{{at.x, at.y}, {size.x, size.y}};

  if (!in.caches.text_sizes) in.caches.text_sizes = std::make_shared<TextSizes>();
  KeptMeasurer measurer(in.fonts, in.look, in.zoom, *in.caches.text_sizes);
  const plan::draw::Measure measure(measurer);

  // 2, 3. Fit when needed, unless a worker makes the fit; keep the view near the plan. Before the
  // first fit there is no view to show the plan in, and the frame shows none.
  if (needs_fit(cam, rect)) {
    if (!in.fit_held) {
      // The walls the fits drew serve the frame's drawing at the fitted zoom.
      auto walls = std::make_shared<plan::draw::WallsDrawn>();
      fit_to_plan(cam, plan, measure, in.numbers, rect, in.legend_reserve, in.zoom, walls.get());
      const Fraction fitted = zoom_fraction(in_points(cam, in.zoom));
      const plan::draw::Setup setup = plan::draw::Setup::screen();
      const WallsKey key{
          in.editor.plan_revision,
          plan::draw::wall_look(plan, fitted.first, fitted.second, setup.thin, setup.thin_band)};
      if (!in.caches.walls || !(in.caches.walls->key == key))
        in.caches.walls = Cached<WallsKey, std::shared_ptr<plan::draw::WallsDrawn>>{key, walls};
    } else if (!(cam.scale > 0.0f)) {
      in.hovered_room.reset();
      in.hover_tip.reset();
      in.hover_status.clear();
      in.numbers_hidden = 0;
      return std::nullopt;
    }
  }
  keep_near(cam, rect.size, app::grid::extent(plan.groups));

  // 4. The frame's input.
  const bool typing_length = held.editing && !held.editing->typed.empty();
  const Snapshot input = snapshot(in.sizing, held.tool, typing_length);
  const bool free = pointer_free(hovered, input.pointer, in.legend);

  // 5. A middle-button pan starts over the plan; a pan drag moves the view with the pointer.
  if (input.middle_pressed && free && !held.drag) {
    held.drag = Drag{drag::Pan{}};
    held.press.reset();
  }
  const bool panning = held.drag && std::holds_alternative<drag::Pan>(held.drag->kind);
  Steering steering = steering_of(ui::scrolls().all(), hovered, input.pointer, rect.min,
                                  panning ? std::optional<ui::Vec>(input.moved) : std::nullopt);
  steering.text_zoom = in.zoom.factor;
  steer(cam, steering);

  // 6. The camera of the frame and the lengths its zoom gives. The plan's drawing, its marks and
  // the pointer's reach work in points, which the text size makes larger on the screen.
  const Camera camera = cam;
  const Camera points = in_points(camera, in.zoom);
  const Fraction zoom = zoom_fraction(points);
  const Reach reach = reach_of(points, input.alt);
  // The screen's pixels per point of the plan's drawing, which the text size changes too: the
  // drawings kept between frames were placed for it.
  const float drawn_per_point = in.pixels_per_point * in.zoom.factor;

  // 8. The start mark and ghosts of the one picked room.
  const Marks marks = start_marks_of(plan, in.editor, held.selection, held.tool, in.layers,
                                     in.seams_view, points.scale);

  // 9, 10. Presses, drags and clicks.
  // The running numbers placed for this zoom and plan, for the hover's words on them.
  const MarksKey marks_key{zoom, in.editor.plan_revision};
  const plan::marks::Marks* numbers_marks =
      !in.numbers && in.caches.marks && in.caches.marks->key == marks_key ? &in.caches.marks->value
                                                                          : nullptr;
  const plan::marks::Marks* room_marks = nullptr;
  if (const auto one = held.selection.one(plan);
      numbers_marks && one && in.caches.room_marks &&
      in.caches.room_marks->key == RoomMarksKey{marks_key, *one})
    room_marks = &in.caches.room_marks->value;
  const bool enter = in.keyboard && held.tool == Tool::Split && held.split && held.split->start &&
                     ui::take_enter();
  const Scene scene{plan,
                    in.editor,
                    in.seams_view ? in.layout : nullptr,
                    held.tool,
                    in.layers,
                    in.seams_view,
                    in.keyboard,
                    enter,
                    camera,
                    rect.min,
                    {rect.min.x + rect.size.x / 2, rect.min.y + rect.size.y / 2},
                    reach,
                    input,
                    free,
                    in.refusal,
                    numbers_marks,
                    room_marks,
                    in.zoom};
  Outcome outcome = interact(scene, held, marks);

  // 11. What the pointer is over: the shape, the tip, the hovered room and the status words.
  const Hover over = hover_of(scene, held, marks);
  in.hovered_room = over.room;
  in.hover_tip = over.tip;
  in.hover_status = over.status;
  if (held.drag)
    ui::set_cursor(drag_cursor(plan, *held.drag));
  else if (free)
    ui::set_cursor(input.space_pan ? ui::Cursor::Grab : over.cursor);

  // 12. The plan as the drag leaves it, painted.
  const Drag* shown_drag = held.drag          ? &*held.drag
                           : outcome.finished ? &*outcome.finished
                                              : nullptr;
  std::optional<plan::Plan> preview;
  if (shown_drag) preview = preview_plan(scene, *shown_drag);
  const plan::Plan& drawn = preview ? *preview : plan;

  const auto* rooms_move = shown_drag ? std::get_if<drag::Rooms>(&shown_drag->kind) : nullptr;
  const bool shape_drag =
      shown_drag && (std::holds_alternative<drag::WallMove>(shown_drag->kind) ||
                     std::holds_alternative<drag::CornerMove>(shown_drag->kind));
  std::optional<RoomAt> one;
  if (!rooms_move) one = held.selection.one(drawn);
  std::optional<plan::marks::Shift> shift;
  if (rooms_move) {
    const std::int64_t dx = rooms_move->seen ? rooms_move->seen->dx : rooms_move->snap.dx;
    const std::int64_t dy = rooms_move->seen ? rooms_move->seen->dy : rooms_move->snap.dy;
    shift = plan::marks::Shift{rooms_move->groups, {dx, dy}};
  }
  // A measured room's reshape places its group's numbers again.
  std::optional<std::size_t> reshaped;
  if (preview && shape_drag) {
    const std::size_t g = std::visit(
        [](const auto& d) -> std::size_t {
          if constexpr (requires { d.group; })
            return d.group;
          else
            return 0;
        },
        shown_drag->kind);
    if (g < drawn.groups.size() && !drawn.groups[g].section.empty()) reshaped = g;
  }
  // The badge stands in for the start's plain arrows, dot and "0" over the picked room.
  std::optional<Badge> badge;
  if (marks.start && !rooms_move && !shape_drag)
    badge = Badge{marks.start->at, marks.start->x_dir, marks.start->y_dir, marks.start->group};

  const DrawingAsk ask{.committed = plan,
                       .preview = preview ? &*preview : nullptr,
                       .revision = in.editor.plan_revision,
                       .zoom = zoom,
                       .pixels_per_point = drawn_per_point,
                       .numbers = in.numbers,
                       .seams_cuts = in.seams_view && in.layout != nullptr,
                       .layers = in.layers,
                       .one_room = one,
                       .move = shift,
                       .reshaped = reshaped,
                       .pattern = in.pattern,
                       .badge = badge,
                       .measure = measure};
  const FrameDrawing drawing = frame_drawing(ask, in.caches);

  // The hover's tip, else the start's and the "0"s' sentences. They keep back while a typed entry
  // is open: the pointer that opened it rests where it shows (a box dragged out leaves it on the
  // box's corner, by the size box), and a tip would cover what is typed and the refusal of it.
  ui::Response plan_item = ui::last_item();
  plan_item.tip_yields = in.entry_open;
  if (in.hover_tip) {
    plan_item.tip(*in.hover_tip);
  } else if (free && !held.drag && !held.press) {
    if (auto tip = label_tip(drawing.drawing, drawn.groups,
                             plan_from_screen(camera, rect.min, *input.pointer)))
      plan_item.tip(*tip);
  }

  // The rooms drawn emphasised: a box being dragged out, the rooms a move takes, or the picked.
  std::vector<RoomAt> emphasised;
  bool move_list = false;  // the emphasised rooms are those a room move takes
  bool box_changes_pick = false;
  const auto* boxing = held.drag ? std::get_if<drag::BoxSelect>(&held.drag->kind) : nullptr;
  if (boxing && !(in.layers & layer_bit::rooms)) {
    plan::pick::Selection working = boxing->add ? held.selection : plan::pick::Selection{};
    working.add_box(drawn, boxing->from, boxing->to);
    emphasised = working.rooms(drawn);
    box_changes_pick = emphasised != held.selection.rooms(drawn);
  } else if (rooms_move) {
    emphasised = rooms_of_groups(drawn.groups, rooms_move->groups);
    move_list = true;
  } else if (held.press && !held.drag && held.tool == Tool::Select &&
             held.press->grab.tag == plan::pick::Grab::Tag::Room) {
    const plan::pick::Selection moving =
        moving_selection(drawn.groups, held.selection, held.press->grab.group,
                         held.press->grab.room, held.press->shift);
    std::vector<std::size_t> groups;
    for (const RoomAt& r : moving.rooms(drawn)) groups.push_back(r.first);
    emphasised = rooms_of_groups(drawn.groups, groups);
    move_list = true;
  } else {
    emphasised = held.selection.rooms(drawn);
  }

  ImDrawList& painter = *ImGui::GetWindowDrawList();
  painter.PushClipRect(at, {at.x + size.x, at.y + size.y}, true);
  const Pen pen{camera, painter, in.look, in.palette, in.fonts, in.zoom, rect};
  const Lights lights{emphasised, in.lit_rooms, in.lit_shapes, over.room};
  // The layers in their order: the plan; the rooms worked on; the rooms a move would change; the
  // Seams view's; then the overlays.
  paint_base(pen, drawing, drawn, lights, in.layers, in.pixels_per_point, in.caches);
  const EmphasisAsk emphasis{
      .drawn = drawn,
      .rooms = emphasised,
      .move = move_list,
      .numbers = in.numbers,
      .layers = in.layers,
      .zoom = zoom,
      .pattern = in.pattern,
      .frame = drawing.drawing,
      .measure = measure,
      .revision = preview ? std::nullopt : std::optional(in.editor.plan_revision),
      .pixels_per_point = drawn_per_point};
  paint_emphasised(pen, emphasis, in.lit_shapes, &in.caches);
  if (rooms_move && rooms_move->seen) paint_move_changed(pen, drawn, rooms_move->seen->changed);
  const SeamsAsk seams{.drawn = drawn,
                       .cuts = in.seams_view ? in.cuts : nullptr,
                       .preview = preview.has_value(),
                       .layers = in.layers,
                       .frame = drawing,
                       .key = {in.layout_revision, in.editor.plan_revision, zoom, drawn_per_point},
                       .stale = !in.layout_current,
                       .measure = measure,
                       .text_zoom = in.zoom};
  paint_seams_layers(pen, seams, in.caches);

  // Over the plan: what belongs to the moment.
  const LabelBoxes boxes(pen, drawing.drawing.items);
  const std::optional<plan::merge::SplitSnap> split_at = split_snap(scene, held);
  OverlayScene overlay{.pen = pen,
                       .shown = drawn,
                       .editor = in.editor,
                       .drag = shown_drag,
                       .hover = over.grab,
                       .layers = in.layers,
                       .seams_view = in.seams_view,
                       .layout = in.seams_view ? in.layout : nullptr,
                       .seam_mark = in.seam_mark,
                       .layout_current = in.layout_current,
                       .selection = held.selection,
                       .door = held.door,
                       .window = held.window,
                       .piece = held.piece,
                       .leftover = held.leftover,
                       .editing = held.editing,
                       .split = held.split,
                       .split_at = split_at ? &*split_at : nullptr,
                       .box_changes_pick = box_changes_pick,
                       .boxes = boxes,
                       .marks = &marks,
                       .size_box = in.size_box,
                       .legend = in.legend,
                       .drag_held = held.drag.has_value(),
                       .pointer = input.pointer,
                       .scale_bar = in.scale_bar,
                       .snap_chip = in.snap_chip,
                       .caches = &in.caches};
  paint_overlays(overlay);

  canvas_tape(pen, in, held.drag ? &*held.drag : nullptr, input, reach.edge, boxes);
  paint_compass(overlay);
  painter.PopClipRect();
  in.numbers_hidden = drawing.hidden_numbers;
  return std::move(outcome.edit);
}

}  // namespace grimsell
