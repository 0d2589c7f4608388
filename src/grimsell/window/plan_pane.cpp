// The plan pane: what the canvas needs for the frame, the canvas itself, and what lies over it.
// Without an editor the pane says why there's no plan instead.
#include "grimsell/window/viewer.hpp"

#include "grimsell/canvas/canvas.hpp"
#include "grimsell/canvas/fit.hpp"
#include "grimsell/canvas/pieces_ahead.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/ui.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/ui/wrap.hpp"
#include "grimsell/window/bar.hpp"
#include "grimsell/window/empty_plan.hpp"
#include "grimsell/window/sides.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"
#include "plan/floors.hpp"
#include "report/pattern.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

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

// A text style's font and its size in pixels; the toolkit's current font without fonts.
struct PlanPaneFont {
  ImFont* font = nullptr;
  float size = 0.0f;
};
PlanPaneFont plan_pane_font(const ui::Installed* installed, const app::theme::Font& style,
                            ui::Zoom zoom) {
  if (installed == nullptr || installed->fonts.baked.empty())
    return {ImGui::GetFont(), ImGui::GetFontSize()};
  // Measured at the size the toolkit draws the bake at, so that the row holds its texts.
  ImFont* font = installed->fonts.nearest(style.family, style.size).font;
  (void)zoom;
  return {font, font->FontSize};
}
ImVec2 plan_pane_measure(const PlanPaneFont& f, std::string_view words, float wrap) {
  return ui::wrapped_size(*f.font, f.size, words, wrap);
}

// One text of the tool row at `at` (pixels), wrapped at `wrap` when it is positive.
void plan_pane_row_text(const PlanPaneFont& f, ImVec2 at, std::string_view words,
                        app::theme::Rgba colour, float wrap) {
  ImGui::SetCursorScreenPos(at);
  ImGui::PushFont(f.font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(colour));
  // The wrap position pushed here is the row's; the toolkit's own wrapped text would wrap at the
  // window's edge instead, past where the way back is drawn.
  if (wrap > 0.0f) ImGui::PushTextWrapPos(at.x + wrap - ImGui::GetWindowPos().x);
  ui::text(words, false);
  if (wrap > 0.0f) ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

}  // namespace

std::optional<ToolLine> Viewer::tool_line_laid(const ui::Rect& pane, ui::Zoom zoom) const {
  const job::settings::Values defaults{};
  const job::settings::Values values = editor ? editor->values() : defaults;
  const auto words =
      toolrow::words(tool, sizing.has_value(), editor ? values.door : units::Length{576},
                     editor ? values.double_door : units::Length{1152});
  if (!words) return std::nullopt;
  const app::theme::Type& type = look.type_ramp;
  const PlanPaneFont strong = plan_pane_font(installed, type.strong, zoom);
  const PlanPaneFont body = plan_pane_font(installed, type.body, zoom);
  const PlanPaneFont small = plan_pane_font(installed, type.small, zoom);
  const float inset = zoom.px(look.space_3), gap = zoom.px(look.space_2);
  const float w = pane.size.x - 2 * inset;
  const ImVec2 name = plan_pane_measure(strong, words->first, 0.0f);
  const ImVec2 back = plan_pane_measure(small, toolrow::back, 0.0f);
  const float wrap = std::max(zoom.px(120.0f), w - zoom.px(24.0f) - name.x - back.x - 3 * gap);
  const ImVec2 sentence = plan_pane_measure(body, words->second, wrap);
  ToolLine line;
  line.box.min = {pane.min.x + inset, pane.min.y + inset};
  line.box.size = {std::min(zoom.px(24.0f) + name.x + sentence.x + back.x + 3 * gap, w),
                   std::max(name.y, sentence.y) + zoom.px(14.0f)};
  line.wrap = wrap;
  line.name = words->first;
  line.sentence = std::move(words->second);
  line.back = toolrow::back;
  return line;
}

namespace {

// Whether the laid room's carpet still fits it: the room at its place in the plan it was laid
// from is there now, with the same id and outline. A room not shown on the plan fits.
bool plan_pane_room_fits(const layout::RoomLay& room, const std::vector<plan::Group>& laid,
                         const std::vector<plan::Group>& now) {
  if (!room.at) return true;
  const auto shape_in = [&](const std::vector<plan::Group>& groups) -> const plan::RoomShape* {
    const auto [g, r] = *room.at;
    if (g >= groups.size() || r >= groups[g].rooms.size()) return nullptr;
    return &groups[g].rooms[r];
  };
  const plan::RoomShape* was = shape_in(laid);
  const plan::RoomShape* is = shape_in(now);
  return was && is && was->id == is->id && was->outline == is->outline;
}

}  // namespace

layout::Layout stale_layout(const layout::Layout& held, const std::vector<plan::Group>& laid,
                            const std::vector<plan::Group>& now) {
  layout::Layout copy = held;
  for (layout::RoomLay& room : copy.rooms) {
    if (plan_pane_room_fits(room, laid, now)) continue;
    room.pieces.clear();
    room.seams.clear();
    room.checks.clear();
    room.butts.clear();
  }
  return copy;
}

const report::pattern::PatternGrid* Viewer::pattern_on_plan() const {
  if (!pattern_shown || !pattern_grids || pattern_grids->grids.empty()) return nullptr;
  return pattern_grids.get();
}

bool Viewer::layout_current() const {
  return layout && editor && layout_at == editor->revision &&
         layout->settings.values == editor->values();
}

const layout::Layout* Viewer::layout_to_paint(std::unique_ptr<layout::Layout>& stale) {
  stale.reset();
  if (editor && layout_current()) {
    seam_mark.reset();
  } else if (seams_view() && layout && editor) {
    // Out of date with every room where it was laid (a seam moved, a setting changed): shown as
    // it is, with nothing to trim and nothing copied, frame after frame until the next one comes.
    const std::vector<plan::Group>& now = editor->plan.groups;
    if (!std::ranges::all_of(layout->rooms, [&](const layout::RoomLay& room) {
          return plan_pane_room_fits(room, laid_groups, now);
        }))
      stale = std::make_unique<layout::Layout>(stale_layout(*layout, laid_groups, now));
  }
  if (!seams_view()) return nullptr;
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

namespace {

// The slot's newest opening once its worker made it, kept until it is taken or a newer one comes.
void keep_made(Viewer::OpeningSlot& slot) {
  if (std::optional<std::shared_ptr<SeamsOpening>> made = slot.making->take())
    slot.made = std::move(*made);
}

// The opening the slot's worker is making: asked, and neither made nor given up.
bool opening_on_its_way(Viewer::OpeningSlot& slot) {
  if (!slot.making || !slot.asked) return false;
  keep_made(slot);
  if (slot.made && slot.made->key == *slot.asked) return false;
  return slot.making->busy();
}

}  // namespace

OpeningKey Viewer::opening_key(ui::Vec canvas, float legend, ui::Zoom zoom) const {
  return {editor->plan_revision,
          layout_current() ? std::optional<std::uint64_t>(layout_at) : std::nullopt,
          canvas,
          legend,
          zoom,
          pixels_per_point};
}

void Viewer::ask_opening(const ui::Rect& area, const ui::Rect& plan_box,
                         const app::theme::Palette& palette, ui::Zoom zoom) {
  if (!editor || !has_carpet() || !pane_rect || installed == nullptr ||
      installed->fonts.baked.empty())
    return;
  // The Seams view's plan area over its own roll strip, the Cuts view's over the cuts table.
  const bool shut = ui::memory().get_or(remembered::strip_seams, false);
  const float below[] = {zoom.px(std::max(held_strip_h(zoom.pt(area.size.y) / 2.0f, shut), 20.0f)),
                         zoom.px(sides::cuts_dock(zoom.pt(area.size.y)))};
  // The toolkit sizes a child area in whole pixels, rounded down.
  const auto whole = [](float size) { return std::floor(std::max(size, 1.0f)); };
  opening_area = {area, plan_box};
  // Copied once for both views' openings when both are asked in one frame.
  std::shared_ptr<const plan::Plan> plan;
  std::shared_ptr<const layout::Layout> laid;
  for (std::size_t view = 0; view < openings.size(); ++view) {
    // The view showing opened already.
    if (current_tab() == (view == 0 ? shared::Tab::Seams : shared::Tab::Cuts)) continue;
    OpeningSlot& slot = openings[view];
    if (!slot.making)
      slot.making =
          std::make_unique<Newest<std::shared_ptr<SeamsOpening>>>(default_work_runs(), "opening");
    // Made in this frame it would only move the work from the switch's frame to this one.
    if (slot.making->runs() == WorkRuns::Inline) return;
    // The pane inside the view's plan area as this frame's lies inside its area.
    const float under = std::min(below[view], area.size.y);
    const ui::Rect pane{
        {pane_rect->min.x, pane_rect->min.y},
        {std::max(whole(area.size.x) - (whole(plan_box.size.x) - pane_rect->size.x), 0.0f),
         std::max(whole(area.size.y - under) - (whole(plan_box.size.y) - pane_rect->size.y),
                  0.0f)}};
    // The legend's room as the view's pane will keep it, laid out again only when the pane, the
    // tool row over it, the job or the text size changed: a change of half a pixel or less keeps
    // the one held.
    const OpeningLegendFor legend_for{pane, tool_row, editor->revision, zoom};
    if (!(slot.legend_for == legend_for)) {
      slot.legend_for = legend_for;
      slot.legend = 0.0f;
      if (const std::optional<plan_legend::Legend> legend = legend_laid(pane, palette, zoom)) {
        const plan_legend::Box points{zoom.pt(pane.min.x), zoom.pt(pane.min.y),
                                      zoom.pt(pane.min.x + pane.size.x),
                                      zoom.pt(pane.min.y + pane.size.y)};
        slot.legend = zoom.px(plan_legend::reserve(*legend, points));
      }
    }
    const float reserve =
        std::fabs(slot.legend - legend_reserve) <= 0.5f ? legend_reserve : slot.legend;
    const OpeningKey key =
        opening_key({std::max(pane.size.x, 1.0f), std::max(pane.size.y, 1.0f)}, reserve, zoom);
    // The last one made stays until its successor comes: while the layout is being made, the
    // fit and the drawing of one made without it still serve.
    keep_made(slot);
    if (slot.asked == key) continue;
    slot.asked = key;
    if (slot.made && slot.made->key == key) continue;  // made before the view last showed
    ask_made(slot, key, plan, laid, {});
  }
}

void Viewer::ask_made(OpeningSlot& slot, const OpeningKey& key,
                      std::shared_ptr<const plan::Plan>& plan,
                      std::shared_ptr<const layout::Layout>& laid, std::function<void()> wake) {
  if (!marks_text || !marks_text->of(installed->fonts, look, key.zoom))
    marks_text = std::make_shared<const TextCopy>(installed->fonts, look, key.zoom);
  if (!plan) plan = std::make_shared<const plan::Plan>(editor->plan);
  if (key.layout && !laid) laid = std::make_shared<const layout::Layout>(*layout);
  slot.making->ask(
      [plan, laid, text = marks_text, key] {
        return std::make_shared<SeamsOpening>(make_opening(*plan, laid.get(), text, key));
      },
      std::move(wake));
}

bool Viewer::take_opening(const ui::Rect& canvas, ui::Zoom zoom) {
  OpeningSlot& slot = openings[cuts_view() ? 1 : 0];
  // A refit waits while the camera does (a switch lets it go); panned or zoomed meanwhile, the
  // user's view stays and the fit that comes is left, as on a resize.
  if (refit_waits && camera.moved) camera.fitted = true;
  if (camera.fitted) refit_waits = false;
  if (!slot.making || !editor || installed == nullptr) {
    slot.asked.reset();
    return false;
  }
  // A resize of the view as it was fitted, or its refit, keeps the old view until the worker's
  // fit comes.
  const bool resized = refit_waits || (camera.fitted && needs_fit(camera, canvas));
  const OpeningKey key = opening_key(canvas.size, legend_reserve, zoom);
  keep_made(slot);
  if (slot.made) {
    const std::shared_ptr<SeamsOpening> taken = std::exchange(slot.made, nullptr);
    if (needs_fit(camera, canvas) &&
        grimsell::take_opening(std::move(*taken), key, installed->fonts, look, canvas, camera,
                               canvas_caches)) {
      slot.asked.reset();
      refit_waits = false;
      return false;
    }
    // Made for this canvas but measured with fonts since changed: asked once more. One made for
    // an earlier plan, canvas or text size is left; the one asked for now is on its way.
    OpeningKey fitted = key;
    fitted.layout = taken->key.layout;
    if (taken->key == fitted) slot.asked.reset();
  }
  // Once the view is left its opening is asked again. Made in this frame the fit would only
  // move from the canvas into the same frame.
  if (!resized || slot.making->runs() == WorkRuns::Inline) {
    slot.asked.reset();
    return false;
  }
  if (slot.asked != key) {
    slot.asked = key;
    std::shared_ptr<const plan::Plan> plan;
    std::shared_ptr<const layout::Layout> laid;
    ask_made(slot, key, plan, laid, ctx);
  }
  // A worker that gave up answers nothing: the canvas fits as it would without one.
  if (!slot.making->busy()) {
    slot.asked.reset();
    return false;
  }
  return true;
}

bool Viewer::fit_off_thread(const ui::Rect& canvas, ui::Zoom zoom) {
  FitSlot& slot = plan_fit;
  // Panned or zoomed while a refit is made, the user's view stays, as in the carpet views.
  if (refit_waits && camera.moved) camera.fitted = true;
  if (camera.fitted) refit_waits = false;
  if (!editor || installed == nullptr || !needs_fit(camera, canvas)) {
    slot.asked.reset();
    slot.made.reset();
    return false;
  }
  if (!slot.making)
    slot.making = std::make_unique<Newest<std::shared_ptr<FitAhead>>>(default_work_runs(), "fit");
  // Made in this frame it would only move the fit from the canvas into the same frame.
  if (slot.making->runs() == WorkRuns::Inline) return false;
  const FitKey key{editor->plan_revision, wall_lengths, canvas.size,
                   legend_reserve,        zoom,         pixels_per_point};
  for (int tries = 0; tries < 2; ++tries) {
    if (slot.asked != key) {
      slot.asked = key;
      if (!marks_text || !marks_text->of(installed->fonts, look, zoom))
        marks_text = std::make_shared<const TextCopy>(installed->fonts, look, zoom);
      slot.making->ask(
          [plan = std::make_shared<const plan::Plan>(editor->plan), text = marks_text, key] {
            return std::make_shared<FitAhead>(make_fit_ahead(*plan, text, key));
          },
          ctx);
    }
    if (std::optional<std::shared_ptr<FitAhead>> made = slot.making->take())
      slot.made = std::move(*made);
    if (!slot.made) {
      // A worker that gave up answers nothing: the canvas fits as it would without one.
      if (!slot.making->busy()) {
        slot.asked.reset();
        return false;
      }
      return true;
    }
    const std::shared_ptr<FitAhead> taken = std::exchange(slot.made, nullptr);
    const bool for_key = taken->key == key;
    if (take_fit_ahead(std::move(*taken), key, installed->fonts, look, canvas, camera,
                       canvas_caches)) {
      slot.asked.reset();
      refit_waits = false;
      return false;
    }
    // Made for this key with fonts since changed: asked once more. One for an earlier plan,
    // canvas or text size is left; the one asked for now is on its way.
    if (!for_key) return true;
    slot.asked.reset();
  }
  return true;
}

bool Viewer::wait_for_opening(bool cuts, std::function<void()> open) {
  if (switch_settling) return false;
  switch_waits.reset();
  const shared::Tab from = current_tab();
  if (!editor || from == (cuts ? shared::Tab::Cuts : shared::Tab::Seams)) return false;
  OpeningSlot& slot = openings[cuts ? 1 : 0];
  if (!slot.making || slot.making->runs() == WorkRuns::Inline || !opening_on_its_way(slot))
    return false;
  switch_waits =
      SwitchWaits{cuts, from, std::move(open), std::chrono::steady_clock::now() + opening_wait};
  pane_repaint = true;
  return true;
}

void Viewer::open_when_made(bool cuts, std::function<void()> open) {
  if (!wait_for_opening(cuts, open)) open();
}

void Viewer::switch_when_opened() {
  if (!switch_waits) return;
  // Another view was opened meanwhile.
  if (!editor || current_tab() != switch_waits->from) {
    switch_waits.reset();
    return;
  }
  if (opening_on_its_way(openings[switch_waits->cuts ? 1 : 0]) &&
      std::chrono::steady_clock::now() < switch_waits->until) {
    pane_repaint = true;
    return;
  }
  const std::function<void()> open = std::exchange(switch_waits, std::nullopt)->open;
  switch_settling = true;
  open();
  switch_settling = false;
}

void Viewer::plan_pane(const app::theme::Palette& palette, ui::Zoom zoom) {
  if (!editor) {
    tool_row.reset();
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
  if (tool != Tool::Measure) tape.drop_in_hand();

  // The plan has the keys unless a prompt, a dialog, a text field, a side panel or an open list
  // takes them this frame.
  const bool plan_keys =
      !modal_open() && !typed && !ui::typing() && !keyboard_in_panel() && !ui::list_open();

  // The carpet shown in the Seams view; an out-of-date layout is trimmed of the rooms that changed
  // since, never laid out again here.
  std::unique_ptr<layout::Layout> stale;
  const layout::Layout* laid_now = layout_to_paint(stale);

  // The rooms lit this frame: the roll strip's hovered piece or cut, else the cuts list's
  // hovered cut, then those the legend's row pointed at last frame; in the Seams view the
  // hovered cut's pieces instead of their rooms.
  const PlanLights lit = plan_lights();

  // The tool row's box as last drawn, which the legend keeps clear of. With the Measure tool it
  // is laid out before the canvas too, so that the tape's chips keep clear of this frame's row.
  const std::optional<ui::Rect> row_was = tool_row;
  const auto row_now = [&] { return tool_line_laid(*pane_rect, zoom); };
  if (tool == Tool::Measure) {
    const std::optional<ToolLine> row = row_now();
    tool_row = row ? std::optional<ui::Rect>(row->box) : std::nullopt;
  }

  // The legend, laid out before the canvas so that the plan's fit leaves it room at the foot.
  const std::optional<plan_legend::Legend> shown_legend = legend_laid(*pane_rect, palette, zoom);
  const plan_legend::Box pane_points{zoom.pt(at.x), zoom.pt(at.y),
                                     zoom.pt(at.x + pane_rect->size.x),
                                     zoom.pt(at.y + pane_rect->size.y)};
  const float reserve =
      shown_legend ? zoom.px(plan_legend::reserve(*shown_legend, pane_points)) : 0.0f;
  if (std::fabs(reserve - legend_reserve) > 0.5f) {
    legend_reserve = reserve;
    if (camera.fitted && !camera.moved) {
      camera.fitted = false;
      refit_waits = true;
    }
  }

  // The By-wall drawing learns the pointer and the other rooms before the canvas's click.
  walls_track(*pane_rect);

  const auto hover_was = std::tie(hovered_room, hover_tip, hover_status);
  const std::tuple<std::optional<plan::pick::RoomRef>, std::optional<std::string>, std::string>
      before = hover_was;
  CanvasInputs in{.look = look,
                  .palette = palette,
                  .fonts = installed->fonts,
                  .zoom = zoom,
                  .pixels_per_point = pixels_per_point,
                  .editor = *editor,
                  .numbers = wall_lengths || seams_view(),
                  .seams_view = seams_view(),
                  .layout = laid_now ? &laid_now->rooms : nullptr,
                  .layers = layers,
                  .lit_rooms = lit.rooms,
                  .lit_shapes = lit.shapes,
                  .pattern = pattern_on_plan(),
                  .legend = legend_box,
                  .legend_reserve = legend_reserve,
                  .tool_row = tool == Tool::Measure ? tool_row : std::nullopt,
                  .keyboard = plan_keys,
                  .sizing = sizing.has_value(),
                  .entry_open = typed,
                  .seam_mark = seam_mark ? std::optional<drag::Seam>(drag::Seam{
                                               .hit = {seam_mark->kind, seam_mark->layout_room,
                                                       seam_mark->fill, seam_mark->butt},
                                               .from = {},
                                               .distance = seam_mark->distance,
                                               .across = seam_mark->axis == job::Axis::x})
                                         : std::nullopt,
                  .layout_current = layout_current(),
                  .cuts = laid_now,
                  .layout_revision = layout ? std::optional(layout_at) : std::nullopt,
                  .refusal = static_cast<std::optional<std::string> (*)(plan::Refused)>(&refusal),
                  .held = {selection, door_pick, window_pick, furniture_pick, leftover_pick, press,
                           drag, editing, split, tool, camera, tape},
                  .caches = canvas_caches,
                  .numbers_hidden = numbers_hidden,
                  .hovered_room = hovered_room,
                  .hover_tip = hover_tip,
                  .hover_status = hover_status,
                  .size_box = sizing ? &*sizing : nullptr,
                  .scale_bar = &scale_bar,
                  .snap_chip = &snap_chip};
  // The rectangle the canvas takes below.
  const ImVec2 canvas_at = ImGui::GetCursorScreenPos();
  const ImVec2 canvas_room = ImGui::GetContentRegionAvail();
  const ui::Rect canvas_rect{{canvas_at.x, canvas_at.y},
                             {std::max(canvas_room.x, 1.0f), std::max(canvas_room.y, 1.0f)}};
  // A text size chosen in this frame takes effect with the next frame's fonts: a fit asked now
  // would be made at the old size for nothing, and the one needed would wait behind it.
  const bool size_coming = std::exchange(text_size_coming, false) &&
                           zoom != ui::Zoom{ui::zoom_levels[static_cast<std::size_t>(text_size)]};
  if (size_coming)
    in.fit_held = needs_fit(camera, canvas_rect);
  else
    in.fit_held =
        seams_view() ? take_opening(canvas_rect, zoom) : fit_off_thread(canvas_rect, zoom);
  // While the fit for a new text size is on its way the plan stays as it was drawn, at the old
  // size, as on a resize, rather than drawn and labelled once more at the new size only for the
  // fit to replace it.
  if (in.fit_held && camera.scale > 0.0f && drawn_zoom) in.zoom = *drawn_zoom;
  const std::optional<Edit> edit = canvas(in);
  if (camera.scale > 0.0f) drawn_zoom = in.zoom;
  if (hover_was != before) pane_repaint = true;
  // The status bar shows the canvas's moving or measuring words, else the By-wall tool's sentence.
  if (!hover_status.empty())
    tool_hint = hover_status;
  else if (walls && walls->said && !walls->said->empty())
    tool_hint = walls->said;
  else
    tool_hint.reset();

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

  // The By-wall drawing kept in view and painted over the plan.
  walls_follow(*pane_rect);
  walls_paint(*pane_rect, palette, zoom);

  // The furniture list while a Furniture tool click waits for a piece.
  furnish_ui(palette, zoom);

  // The empty plan's card, until a room is being drawn.
  if (editor->plan.groups.empty() && !drag && !sizing && !walls) {
    const controls::EmptyClicks asked =
        empty_plan::card(controls::Kit{look, palette, zoom, installed}, *pane_rect);
    if (asked.first) pick_draw();
    if (asked.second) start_walls();
  }

  // The tool row over the plan: what the tool in hand does and the way back.
  const std::optional<ToolLine> row = row_now();
  tool_row.reset();
  if (row) {
    tool_row = row->box;
    const ui::Rect& b = row->box;
    const ImVec2 b0{b.min.x, b.min.y}, b1{b.min.x + b.size.x, b.min.y + b.size.y};
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled(b0, b1, ui::colour_u32(palette.panel), zoom.px(6.0f));
    list.AddRect(b0, b1, ui::colour_u32(palette.border), zoom.px(6.0f), ImDrawFlags_None,
                 zoom.px(palette.stroke_rule));
    const app::theme::Type& type = look.type_ramp;
    const PlanPaneFont strong = plan_pane_font(installed, type.strong, zoom);
    const PlanPaneFont body = plan_pane_font(installed, type.body, zoom);
    const PlanPaneFont small = plan_pane_font(installed, type.small, zoom);
    const float gap = zoom.px(look.space_2);
    const float top = b.min.y + zoom.px(7.0f);
    float x = b.min.x + zoom.px(12.0f);
    plan_pane_row_text(strong, {x, top}, row->name, palette.ink, 0.0f);
    x += plan_pane_measure(strong, row->name, 0.0f).x + gap;
    plan_pane_row_text(body, {x, top}, row->sentence, palette.ink, row->wrap);
    x += plan_pane_measure(body, row->sentence, row->wrap).x + 2 * gap;
    const float line = body.size;  // the sentence's first line
    const float back_h = plan_pane_measure(small, row->back, 0.0f).y;
    plan_pane_row_text(small, {x, top + (line - back_h) / 2.0f}, row->back, palette.muted, 0.0f);
  }
  if (tool_row != row_was) pane_repaint = true;
}

}  // namespace grimsell
