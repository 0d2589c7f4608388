#include "grimsell/canvas/canvas.hpp"

#include "app/grid.hpp"
#include "app/look.hpp"
#include "grimsell/canvas/drawing.hpp"
#include "grimsell/canvas/fit.hpp"
#include "grimsell/canvas/input.hpp"
#include "grimsell/canvas/pen.hpp"
#include "grimsell/ui/cursor.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/pointer.hpp"
#include "grimsell/ui/text.hpp"
#include "plan/edit/pick.hpp"
#include "plan/plan.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell {

namespace {

// The canvas's text measurer: the plan's texts as the frame's fonts set them, in whole points.
struct CanvasMeasurer {
  const ui::Fonts& fonts;
  const app::theme::Look& look;
  ui::Zoom zoom;
  plan::draw::TextSize operator()(std::string_view text, const plan::draw::TextLook& how) const {
    return ui::plan_text_size(fonts, look, text, how, zoom);
  }
};

// A pan drag (middle button, or the primary with Space held) lasts while its button is held; it
// is remembered under the canvas's id in the toolkit's memory, so that a press that began over
// the legend never pans.
constexpr const char* canvas_pan_key = "plan canvas pan";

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
  // 1. The pane's space, sensing presses of the primary and middle buttons.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  const ImVec2 size{std::max(avail.x, 1.0f), std::max(avail.y, 1.0f)};
  ImGui::InvisibleButton("plan canvas", size,
                         ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonMiddle);
  const bool hovered = ImGui::IsItemHovered();
  const bool active = ImGui::IsItemActive();
  const ImGuiID pan_id = ImGui::GetID(canvas_pan_key);
  const ui::Rect rect{{at.x, at.y}, {size.x, size.y}};

  CanvasMeasurer measurer{in.fonts, in.look, in.zoom};
  const plan::draw::Measure measure(measurer);

  // 2, 3. Fit when needed; keep the view near the plan.
  if (needs_fit(in.camera, rect))
    fit_to_plan(in.camera, in.plan, measure, in.numbers, rect, in.legend_reserve);
  keep_near(in.camera, rect.size, app::grid::extent(in.plan.groups));

  // 4. The frame's input.
  const Snapshot input = snapshot(in.sizing, in.tool, in.typing_length);
  const bool free = pointer_free(hovered, input.pointer, in.legend);

  // 5. Pans: the middle button, or the primary with Space held, pressed over the plan.
  ImGuiStorage& memory = *ImGui::GetStateStorage();
  bool panning = memory.GetBool(pan_id, false);
  if (!active) panning = false;
  if (free && (input.middle_pressed || (input.primary_pressed && input.space_pan))) panning = true;
  if (panning && !input.middle_down && !(input.primary_down && input.space_pan)) panning = false;
  memory.SetBool(pan_id, panning);
  const std::optional<ui::Vec> pan = panning ? std::optional<ui::Vec>(input.moved) : std::nullopt;
  steer(in.camera, steering_of(ui::scrolls().all(), free, input.pointer, rect.min, pan));

  // 6. The camera of the frame.
  const Camera camera = in.camera;
  const Fraction zoom = zoom_fraction(camera);

  // 11. The pointer's shape over the plan.
  if (panning)
    ui::set_cursor(ui::Cursor::Grabbing);
  else if (free && input.space_pan)
    ui::set_cursor(ui::Cursor::Grab);

  // 12. The plan.
  const std::optional<RoomAt> one = in.selection.one(in.plan);
  const std::vector<RoomAt> emphasised = in.selection.rooms(in.plan);
  const DrawingAsk ask{.committed = in.plan,
                       .preview = nullptr,
                       .revision = in.revision,
                       .zoom = zoom,
                       .pixels_per_point = in.pixels_per_point,
                       .numbers = in.numbers,
                       .seams_cuts = in.seams_cuts,
                       .layers = in.layers,
                       .one_room = one,
                       .pattern = in.pattern,
                       .measure = measure};
  const FrameDrawing drawing = frame_drawing(ask, in.caches);

  // 6 of the drawing: the start point's and the "0"s' sentences where the hover gave none.
  if (in.hover_tip) {
    hover::tip(*in.hover_tip);
  } else if (free && !panning) {
    if (auto tip = label_tip(drawing.drawing, in.plan.groups,
                             plan_from_screen(camera, rect.min, *input.pointer)))
      hover::tip(*tip);
  }

  ImDrawList& painter = *ImGui::GetWindowDrawList();
  painter.PushClipRect(at, {at.x + size.x, at.y + size.y}, true);
  const Pen pen{camera, painter, in.look, in.palette, in.fonts, in.zoom, rect};
  const Lights lights{emphasised, in.lit_rooms, in.lit_shapes, std::nullopt};
  paint_base(pen, drawing, in.plan, lights, in.layers, in.pixels_per_point, in.caches);
  painter.PopClipRect();
  in.numbers_hidden = drawing.hidden_numbers;
  return std::nullopt;
}

}  // namespace grimsell
