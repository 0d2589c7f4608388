// The job window's spine: the top bar's title row, the Quote and Work order area, the plan views'
// central panel with the photo beside it and the plan above the roll strip or the cuts table,
// the settings pane's frame, and the commands that change what the window shows (the strip's
// fold, the plan's numbers, the ribbon's fold and the text size).
#include "app/edition.hpp"
#include "app/progress.hpp"
#include "grimsell/canvas/camera.hpp"
#include "grimsell/services/autosave.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/keys.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/panels.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/sides.hpp"
#include "grimsell/window/view_tabs.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace grimsell {

namespace {

// Words laid out on one line in the current font, in points.
float width_of(std::string_view words, ui::Zoom zoom) {
  return zoom.pt(ImGui::CalcTextSize(words.data(), words.data() + words.size()).x);
}

// A child area over exactly the rectangle (pixels) of the current window.
void begin_child_at(const char* id, const ui::Rect& r) {
  ImGui::SetCursorScreenPos({r.min.x, r.min.y});
  ImGui::BeginChild(id, {std::max(r.size.x, 1.0f), std::max(r.size.y, 1.0f)}, false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                        ImGuiWindowFlags_NoBackground);
}

}  // namespace

void Viewer::title_row(const app::theme::Palette& palette, ui::Zoom zoom) {
  const std::string k = ui::shown(ui::typed('z', ui::ctrl));
  const bool job_dirty = editor && editor->dirty();
  const std::string t = job_dirty ? fmt::format("{} \u2022", top.title) : top.title;
  const std::vector<shared::Menu<>> menu_list = job_menus();
  // Each title with its 8-point margins, and the bar's own inset at both ends.
  const ImGuiStyle& look_now = ImGui::GetStyle();
  float menus = 2.0f * zoom.pt(std::max(look_now.WindowPadding.x, look_now.ItemSpacing.x));
  for (const shared::Menu<>& m : menu_list) menus += width_of(m.title, zoom) + 16.0f;
  const controls::Kit kit{look, palette, zoom, installed};
  const float wordmark = chrome::wordmark_w(kit);
  std::string s = job_dirty ? "Unsaved changes" : "Saved";
  if (job_dirty && autosave.failure) {
    std::string words = autosave::failing_words(*autosave.failure).short_text;
    while (!words.empty() && words.back() == '.') words.pop_back();
    if (!words.empty()) s = std::move(words);
  }
  const std::string h =
      top.measured ? fmt::format("{}\n{}\n{}\nClick to edit the customer.", t, *top.measured, s)
                   : fmt::format("{}\n{}\nClick to edit the customer.", t, s);

  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 room = ImGui::GetContentRegionAvail();
  const float bar = zoom.pt(room.x);
  // The title area counts the word mark's 22-point mark and its 2-point gap itself.
  const float title_w = zoom.px(sides::title_area(
      bar, wordmark - 24.0f, menus, chrome::title_w(kit, t, look.type_ramp.job_title)));
  const float button = zoom.px(36.0f);
  const float middle = at.y + room.y / 2.0f;
  // Right to left: the title at the right edge, a 12-point gap, Redo, then Undo.
  float x = at.x + room.x - title_w;
  ImGui::SetCursorScreenPos({x, at.y});
  const ui::Response title =
      chrome::title_label(kit, t, look.type_ramp.job_title, zoom.pt(title_w), zoom.pt(room.y));
  title.tip(h);
  if (title.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  x -= zoom.px(12.0f) + button;
  const bool redo_on = can_redo();
  ImGui::SetCursorScreenPos({x, middle - button / 2.0f});
  const bool redo_clicked =
      arrow_button(kit, look.radius_sm, false, redo_on, fmt::format("Redo (Shift+{})", k)).clicked;
  x -= zoom.px(2.0f) + button;
  const bool undo_on = can_undo();
  ImGui::SetCursorScreenPos({x, middle - button / 2.0f});
  const bool undo_clicked =
      arrow_button(kit, look.radius_sm, true, undo_on, fmt::format("Undo ({})", k)).clicked;
  // Left: the wordmark, then 14 points on, the menu bar, its pick carried out once the frame's top
  // bar is drawn.
  ImGui::SetCursorScreenPos({at.x, middle - zoom.px(11.0f)});
  chrome::wordmark(kit);
  ImGui::SetCursorScreenPos({at.x + zoom.px(wordmark + 14.0f), at.y});
  ImGui::BeginChild("menus", {zoom.px(menus), room.y}, false,
                    ImGuiWindowFlags_MenuBar | ImGuiWindowFlags_NoScrollbar |
                        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
  menu_open = false;
  menu_pick = shared::menu_bar<shared::Act>(look, palette, installed, zoom.factor, menu_list,
                                            &menu_open, std::exchange(menu_escape, false),
                                            std::exchange(menu_keyed, std::nullopt));
  ImGui::EndChild();
  // The rule along the bar's bottom.
  const float rule = static_cast<float>(palette.stroke_rule);
  const float bottom = ImGui::GetWindowPos().y + ImGui::GetWindowSize().y - zoom.px(rule) / 2.0f;
  ImGui::GetWindowDrawList()->AddLine({ImGui::GetWindowPos().x, bottom},
                                      {ImGui::GetWindowPos().x + ImGui::GetWindowSize().x, bottom},
                                      ui::colour_u32(palette.border), zoom.px(rule));
  if (undo_clicked && undo_on) undo();
  if (redo_clicked && redo_on) redo();
  // A click on the title opens the customer form, as its tip says.
  if (title.clicked) edit_customer();
}

void Viewer::views_area(ui::Window& window, const app::theme::Palette& palette, ui::Zoom zoom) {
  const ui::Rect r = ui::begin_central("views", palette.page, {}, zoom);
  ImGui::SetCursorScreenPos({r.min.x, r.min.y});
  ImGui::BeginChild("view tabs", {r.size.x, std::min(zoom.px(34.0f), r.size.y)}, false,
                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                        ImGuiWindowFlags_NoScrollWithMouse);
  view_tabs(window, palette);
  ImGui::EndChild();
  const float inset = zoom.px(std::round(std::clamp(look.space_3, -128.0f, 127.0f)));
  const float top_y = r.min.y + zoom.px(34.0f);
  const ui::Rect inner{{r.min.x + inset, top_y + inset},
                       {std::max(r.size.x - 2 * inset, 0.0f),
                        std::max(r.min.y + r.size.y - top_y - 2 * inset, 0.0f)}};
  begin_child_at("view body", inner);
  // A tab of the row above may have left these screens this frame: the body then stays empty
  // until the next frame draws the plan, rather than building the Work order's pages for it.
  if (quote_view()) {
    quote_screen(palette);
  } else if (order_view()) {
    work_order_screen(palette);
  }
  ImGui::EndChild();
  ui::end_panel();
  if (opening_area) ask_opening(opening_area->first, opening_area->second, palette, zoom);
}

void Viewer::central_panel(ui::Window& window, const app::theme::Palette& palette, ui::Zoom zoom,
                           float w) {
  // The photo takes only the room the tabs' row leaves, as wide as the row's words are now.
  sheet.tabs_width = chrome::tabs_need(controls::Kit{look, palette, zoom, installed}, facts());
  const sides::Photo photo = sides::photo(w, sheet.tabs_width);
  sheet.folded = !photo.fits;
  if (sheet.loaded() && !sheet.collapsed && !sheet.folded) {
    const ui::Rect pane = ui::begin_panel(
        ui::Panel::resizable("photo", ui::Side::Left, photo.fallback, photo.least, photo.most)
            .filled(palette.panel)
            .ruled(palette.border),
        zoom);
    sheet_side(controls::Kit{look, palette, zoom, installed}, pane);
    ui::end_panel();
  }
  const ui::Rect r = ui::begin_central("plan central", palette.plan, {}, zoom);
  ImGui::SetCursorScreenPos({r.min.x, r.min.y});
  ImGui::BeginChild("view tabs", {r.size.x, std::min(zoom.px(34.0f), r.size.y)}, false,
                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                        ImGuiWindowFlags_NoScrollWithMouse);
  view_tabs(window, palette);
  ImGui::EndChild();
  const float tabs = std::min(zoom.px(34.0f), r.size.y);
  plan_area({{r.min.x, r.min.y + tabs}, {r.size.x, r.size.y - tabs}}, palette, zoom);
  ui::end_panel();
}

void Viewer::plan_area(const ui::Rect& r, const app::theme::Palette& palette, ui::Zoom zoom) {
  const bool cuts = seams_view() && cuts_view() && !quote_view() && !order_view();
  float below = 0.0f;
  if (cuts) {
    below = zoom.px(sides::cuts_dock(zoom.pt(r.size.y)));
  } else {
    below = zoom.px(std::max(held_strip_h(zoom.pt(r.size.y) / 2.0f), 20.0f));
  }
  below = std::min(below, r.size.y);
  const ui::Rect plan{r.min, {r.size.x, r.size.y - below}};
  const ui::Rect rest{{r.min.x, r.min.y + plan.size.y}, {r.size.x, below}};
  begin_child_at(cuts ? "cuts" : "strip", rest);
  // The strip's hovers live for one frame (none while the cuts table takes its place); another
  // frame follows when they changed.
  const strip::StripHover hover_was = strip_hover;
  strip_hover = {};
  if (cuts) {
    cuts_dock(palette);
  } else {
    strip_body(controls::Kit{look, palette, zoom, installed});
  }
  if (strip_hover != hover_was) pane_repaint = true;
  ImGui::EndChild();
  ImGui::GetWindowDrawList()->AddRectFilled({plan.min.x, plan.min.y},
                                            {plan.min.x + plan.size.x, plan.min.y + plan.size.y},
                                            ui::colour_u32(palette.plan));
  begin_child_at("plan pane", plan);
  plan_pane(palette, zoom);
  ImGui::EndChild();
  // The Seams and Cuts views' openings are made meanwhile, so that switching to one is quick.
  ask_opening(r, plan, palette, zoom);
}

void Viewer::settings_side(ui::Window& window, const app::theme::Palette& palette) {
  if (!settings.open) return;
  ui::begin_panel(ui::Panel::exactly("settings", ui::Side::Left, 360)
                      .filled(palette.panel)
                      .ruled(palette.border)
                      .inside({24, 20}),
                  window.zoom());
  settings_panel(controls::Kit{look, palette, window.zoom(), installed});
  ui::end_panel();
}

void Viewer::toggle_strip() {
  strip_shut = !strip_shut;
  ui::memory().set(seams_view() ? remembered::strip_seams : remembered::strip, strip_shut);
}

void Viewer::view_numbers() {
  if (!editor) return;
  const bool walls_now = editor->job.numbers.value_or(job::Numbers::running) == job::Numbers::walls;
  if (wall_lengths != walls_now) editor->set_numbers(wall_lengths);
}

void Viewer::fit_again() {
  camera.fitted = false;
  // Asked for, the fit is no longer the user's move away from it: panned or zoomed while it is
  // made, the view stays where they put it.
  camera.moved = false;
  refit_waits = true;
}

void Viewer::set_text_size(app::shop::TextSize size) {
  if (size == text_size) return;
  const auto zoom = [](app::shop::TextSize s) {
    return ui::zoom_levels[static_cast<std::size_t>(s)];
  };
  // A fitted plan is fitted again; one the user placed keeps its place and grows with the words.
  if (camera.fitted_rect) {
    camera.fitted = false;
    refit_waits = true;
  } else
    follow_text_size(camera, zoom(size) / zoom(text_size));
  text_size = size;
  text_size_coming = true;
  auto [words, failed] = viewmenu::saved_words(own_folder, size);
  if (failed) {
    fail(std::move(words));
  } else {
    message = std::move(words);
  }
}

}  // namespace grimsell
