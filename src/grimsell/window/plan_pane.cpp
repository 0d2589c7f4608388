// The plan pane: what the canvas needs for the frame, the canvas itself, and what lies over it.
// Without an editor the pane says why there's no plan instead.
#include "grimsell/window/viewer.hpp"

#include "grimsell/canvas/canvas.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/refusal.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "plan/floors.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace grimsell {

namespace {

// The load problems, each on its own wrapped line under the sentence that says what they are.
void plan_pane_problems(const std::vector<std::string>& problems,
                        const app::theme::Palette& palette) {
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {16, 16});
  ImGui::BeginChild("no plan", {0, 0}, false, ImGuiWindowFlags_AlwaysUseWindowPadding);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.ink));
  ui::text(
      "The measured numbers don't add up here, so there's no plan yet. Fix these in the job "
      "file:",
      true);
  ImGui::PopStyleColor();
  ImGui::BeginChild("problems", {0, 0}, false);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.warn_text));
  for (const std::string& s : problems) ui::text(s, true);
  ImGui::PopStyleColor();
  ImGui::EndChild();
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

}  // namespace

layout::Layout stale_layout(const layout::Layout& held, const std::vector<plan::Group>& laid,
                            const std::vector<plan::Group>& now) {
  const auto shape_in = [](const std::vector<plan::Group>& groups,
                           std::pair<std::size_t, std::size_t> at) -> const plan::RoomShape* {
    if (at.first >= groups.size() || at.second >= groups[at.first].rooms.size()) return nullptr;
    return &groups[at.first].rooms[at.second];
  };
  layout::Layout copy = held;
  for (layout::RoomLay& room : copy.rooms) {
    if (!room.at) continue;  // not shown on the plan
    const plan::RoomShape* was = shape_in(laid, *room.at);
    const plan::RoomShape* is = shape_in(now, *room.at);
    if (was && is && was->id == is->id && was->outline == is->outline) continue;
    room.pieces.clear();
    room.seams.clear();
    room.checks.clear();
    room.butts.clear();
  }
  return copy;
}

bool Viewer::layout_current() const {
  return layout && editor && layout_at == editor->revision &&
         layout->settings.values == editor->values();
}

const layout::Layout* Viewer::layout_to_paint(std::unique_ptr<layout::Layout>& stale) {
  stale.reset();
  if (editor && layout_current()) {
    seam_mark.reset();
  } else if (seams_view && layout && editor) {
    stale =
        std::make_unique<layout::Layout>(stale_layout(*layout, laid_groups, editor->plan.groups));
  }
  if (!seams_view) return nullptr;
  return stale ? stale.get() : layout.get();
}

void Viewer::bring_into_view(const ui::Rect& pane) {
  const std::optional<std::string> id = std::exchange(into_view, std::nullopt);
  if (!id || !editor || !camera.fitted) return;
  const plan::Plan& plan = editor->plan;
  const auto room = plan::pick::room_of(plan, *id);
  if (!room) return;
  float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const auto polygon : plan::pick::polygons_of(plan.groups[room->first].rooms[room->second]))
    for (const plan::View& p : polygon) {
      const ui::Vec s = screen_from_plan(camera, pane.min, p);
      x0 = std::min(x0, s.x);
      y0 = std::min(y0, s.y);
      x1 = std::max(x1, s.x);
      y1 = std::max(y1, s.y);
    }
  if (!(x0 <= x1 && y0 <= y1)) return;  // no floor polygons
  const float tx0 = pane.min.x + 24, ty0 = pane.min.y + 24;
  const float tx1 = pane.min.x + pane.size.x - 24, ty1 = pane.min.y + pane.size.y - 24;
  if (x0 >= tx0 && y0 >= ty0 && x1 <= tx1 && y1 <= ty1) return;
  if (x1 - x0 > tx1 - tx0 || y1 - y0 > ty1 - ty0) {
    camera.fitted = false;
    return;
  }
  camera.offset.x += (tx0 + tx1) / 2 - (x0 + x1) / 2;
  camera.offset.y += (ty0 + ty1) / 2 - (y0 + y1) / 2;
  camera.fitted_rect.reset();
}

void Viewer::plan_pane(const app::theme::Palette& palette, ui::Zoom zoom) {
  if (!editor) {
    plan_pane_problems(problems, palette);
    return;
  }
  // The space left in the panel. (Looked up by name the pane is never found: the toolkit names a
  // child area after its parent.)
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 room = ImGui::GetContentRegionAvail();
  pane_rect = ui::Rect{{at.x, at.y}, {std::max(room.x, 0.0f), std::max(room.y, 0.0f)}};
  bring_into_view(*pane_rect);
  if (installed == nullptr || installed->fonts.baked.empty())
    return;  // nothing to set the plan's texts in

  // The tape measure lives with the job window, so the pane lets go of a tape being laid when
  // another tool than Measure is chosen, as the canvas's frame would.
  if (tool != 1) tape.drop_in_hand();

  // The plan has the keys unless a prompt, a dialog or a text field takes them this frame.
  const bool plan_keys = !pending_go && !differs && !autosave.offer && !keys_open &&
                         !shell_box_up && !picker_tab && !typed && !ui::typing();

  // The carpet shown in the Seams view; an out-of-date layout is trimmed of the rooms that changed
  // since, never laid out again here.
  std::unique_ptr<layout::Layout> stale;
  const layout::Layout* laid_now = layout_to_paint(stale);

  // The rooms lit this frame: those the legend's row pointed at last frame.
  const std::vector<RoomAt> lit = flash;

  // The legend, laid out before the canvas so that the plan's fit leaves it room at the foot.
  const std::optional<plan_legend::Legend> shown_legend = legend_laid(*pane_rect, palette, zoom);
  const plan_legend::Box pane_points{zoom.pt(at.x), zoom.pt(at.y),
                                     zoom.pt(at.x + pane_rect->size.x),
                                     zoom.pt(at.y + pane_rect->size.y)};
  const float reserve =
      shown_legend ? zoom.px(plan_legend::reserve(*shown_legend, pane_points)) : 0.0f;
  if (std::fabs(reserve - legend_reserve) > 0.5f) {
    legend_reserve = reserve;
    if (camera.fitted && !camera.moved) camera.fitted = false;
  }

  const auto hover_was = std::tie(hovered_room, hover_tip, hover_status);
  const std::tuple<std::optional<plan::pick::RoomRef>, std::optional<std::string>, std::string>
      before = hover_was;
  CanvasInputs in{.look = look,
                  .palette = palette,
                  .fonts = installed->fonts,
                  .zoom = zoom,
                  .pixels_per_point = pixels_per_point,
                  .editor = *editor,
                  .numbers = wall_lengths || seams_view,
                  .seams_view = seams_view,
                  .layout = laid_now ? &laid_now->rooms : nullptr,
                  .layers = layers,
                  .lit_rooms = lit,
                  .lit_shapes = {},
                  .pattern = nullptr,
                  .legend = legend_box,
                  .legend_reserve = legend_reserve,
                  .keyboard = plan_keys,
                  .sizing = sizing.has_value(),
                  .seam_mark = seam_mark ? std::optional<drag::Seam>(drag::Seam{
                                               .hit = {seam_mark->kind, seam_mark->layout_room,
                                                       seam_mark->fill, seam_mark->butt},
                                               .from = {},
                                               .distance = seam_mark->distance,
                                               .across = seam_mark->axis == 0})
                                         : std::nullopt,
                  .layout_current = layout_current(),
                  .cuts = laid_now,
                  .layout_revision = layout ? std::optional(layout_at) : std::nullopt,
                  .refusal = static_cast<std::optional<std::string> (*)(plan::Refused)>(&refusal),
                  .selection = selection,
                  .door = door_pick,
                  .window = window_pick,
                  .piece = furniture_pick,
                  .leftover = leftover_pick,
                  .press = press,
                  .drag = drag,
                  .editing = editing,
                  .split = split,
                  .tool = tool,
                  .camera = camera,
                  .tape = tape,
                  .caches = canvas_caches,
                  .numbers_hidden = numbers_hidden,
                  .hovered_room = hovered_room,
                  .hover_tip = hover_tip,
                  .hover_status = hover_status,
                  .size_box = sizing ? &*sizing : nullptr,
                  .scale_bar = &scale_bar,
                  .snap_chip = &snap_chip};
  const std::optional<Edit> edit = canvas(in);
  if (hover_was != before) pane_repaint = true;

  // The legend over the plan; the light of a row no longer pointed at goes off on the next frame.
  const std::vector<RoomAt> lit_before = std::exchange(flash, {});
  legend_box.reset();
  legend_ui(shown_legend, palette, zoom);
  if (flash != lit_before) pane_repaint = true;

  // The canvas's request, as one editor command.
  if (edit) {
    apply(*edit);
    pane_repaint = true;
  }

  // The furniture list while a Furniture tool click waits for a piece.
  furnish_ui(palette, zoom);

  // The empty plan's card.
  if (editor->plan.groups.empty() && !drag && !sizing && !walls) {
    ImGui::SetCursorScreenPos({at.x + std::max(room.x - 380, 0.0f) / 2, at.y + room.y / 2 - 10});
    ui::text("No rooms yet", false);
  }
}

}  // namespace grimsell
