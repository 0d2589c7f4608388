// One frame of the job window, in its fixed order: keys before drawing, prompts before keys, and
// the plan pane last among the panels, so that the panels drawn before it can leave it their
// requests for the same frame. The order is behaviour: a step reads what the steps before it
// changed in this frame.
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/focus.hpp"
#include "grimsell/ui/keyboard_item.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/panels.hpp"
#include "grimsell/views/seam_edits.hpp"
#include "grimsell/window/sides.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>

#include <fmt/core.h>

namespace grimsell {

namespace {

constexpr std::uint16_t frame_rooms_layer = 1u << 0;
constexpr std::uint16_t seams_layer = 1u << 2;
constexpr std::uint16_t doors_layer = 1u << 3;
constexpr std::uint16_t windows_layer = 1u << 6;
constexpr std::uint16_t furniture_layer = 1u << 9;

app::theme::Rgba rgba(job::Rgb c) { return {c.r, c.g, c.b, 255}; }

// The window's content area in points.
ui::Vec content(ui::Zoom zoom) {
  const ImVec2 size = ImGui::GetMainViewport()->WorkSize;
  return {zoom.pt(size.x), zoom.pt(size.y)};
}

}  // namespace

void Viewer::seam_keys(bool typed) {
  if (!seams_view() || quote_view() || order_view() || typed || modal_open() || ui::focused() ||
      keyboard_in_panel())
    return;
  ui::Events& events = ui::events();
  if (events.take(ui::typed('l'))) flip_lay();
  // Every Alt+arrow press is taken here, also when it only says the seams are hidden, so that
  // the plain-arrow nudge of the picked rooms doesn't see it too.
  std::vector<SeamKey> keys;
  const struct {
    ui::Key key;
    int sign;
    job::Axis axis;
  } arrows[] = {{ui::Key::Left, -1, job::Axis::x},
                {ui::Key::Right, 1, job::Axis::x},
                {ui::Key::Up, -1, job::Axis::y},
                {ui::Key::Down, 1, job::Axis::y}};
  for (const auto& a : arrows) {
    while (events.take(ui::key(a.key, ui::alt | ui::shift))) keys.push_back({a.sign * 192, a.axis});
    while (events.take(ui::key(a.key, ui::alt))) keys.push_back({a.sign * 16, a.axis});
  }
  if (keys.empty()) return;
  if (layers & seams_layer) {
    message = "The seams are hidden: tick Seams in Contents first.";
    return;
  }
  seam_nudge(keys);
}

const app::theme::Palette& Viewer::shown_palette() const {
  return installed != nullptr ? ui::shown_palette(look, *installed) : look.light;
}

void Viewer::drop_picks() {
  selection.clear();
  door_pick.reset();
  window_pick.reset();
  furniture_pick.reset();
  leftover_pick.reset();
  flight_pick.reset();
  cut_pick.reset();
}

void Viewer::keep_picks() {
  if (!editor) return;
  if (!selection.ids().empty()) {
    door_pick.reset();
    window_pick.reset();
    flight_pick.reset();
  }
  if (!door_pick) door_typed.reset();
  if (window_pick && (!selection.ids().empty() || door_pick || (layers & windows_layer)))
    window_pick.reset();
  if (furniture_pick &&
      (!selection.ids().empty() || door_pick || window_pick || (layers & furniture_layer)))
    furniture_pick.reset();
  if (leftover_pick && (!selection.ids().empty() || door_pick || window_pick || furniture_pick ||
                        (layers & frame_rooms_layer)))
    leftover_pick.reset();
  // A furniture click names its room by place in the plan: after any change it may name another.
  if (furnish_at && (tool != Tool::Furniture || (layers & furniture_layer) ||
                     furnish_at->revision != editor->revision))
    furnish_at.reset();
  selection.prune(editor->plan);
  // The typed wall follows the one picked room: kept while it stays picked, made afresh for
  // another, gone with none.
  if (const auto one = selection.one(editor->plan)) {
    const std::string& id = editor->plan.groups[one->first].rooms[one->second].id;
    if (!editing || editing->room != id) editing = Editing{id, std::nullopt, {}, true};
  } else {
    editing.reset();
  }
  if (tool != Tool::Split || selection.ids().size() != 1) split.reset();
  keep_cut_pick();
}

void Viewer::show(ui::Window& window) {
  shown_in = &window;
  const ui::Zoom zoom = window.zoom();
  pixels_per_point = window.frame().pixels_per_point;
  window_focused = window.frame().focused;
  // 1. The doors lit on the plan: the panels drawn later in the frame light them again.
  lit_doors.clear();
  // 2. A pick brings its layer back.
  if (!selection.ids().empty() || flight_pick)
    layers &= static_cast<std::uint16_t>(~frame_rooms_layer);
  if (door_pick) layers &= static_cast<std::uint16_t>(~doors_layer);
  // 3. The text size keys.
  if (!order_view())
    if (const auto size = viewmenu::keyed(text_size); size && *size != text_size)
      set_text_size(*size);
  // 4. The frame's palette, with the job's colours.
  // Dark mode is the toolkit's theme shown, switched for the run from the View menu.
  app::theme::Palette palette = shown_palette();
  if (editor) {
    const job::Job& job = editor->job;
    if (const auto c = job.carpet_rgb())
      palette = app::theme::Palette::with_carpet(palette, rgba(*c));
    if (const auto c = job.hard_rgb()) palette = app::theme::Palette::with_hard(palette, rgba(*c));
    palette = app::theme::Palette::with_products(palette, job.layout ? &*job.layout : nullptr,
                                                 palette.room_fill_hard);
  }
  // 5. The work order's picture of the sheet is let go unless the sheet prints last.
  if (!sheet_last || print_pages != report::Pages::All || sheet_page_off())
    views::forget_sheet_texture();
  // 6-7. The top texts, and autosave.
  if (editor) top.sync(editor->job);
  sheet_keep_turn();
  autosave_step(window);
  // An opener that ended badly is said, and a Print or Save as PDF whose pages were made
  // meanwhile is carried out.
  print_poll();
  // 8. The window title.
  const std::string title = dirty() ? fmt::format("{} \u2022", top.window_title) : top.window_title;
  if (title != title_sent) {
    window.set_title(title);
    title_sent = title;
  }
  // 9. A close asked for while there are unsaved changes waits behind the prompt.
  if (window.frame().close_requested && dirty() && !closing) {
    window.cancel_close();
    pending_go = services::Go::quit();
  }
  // 10. One prompt a frame, the first that applies.
  if (autosave.offer) {
    recover_prompt(window);
  } else if (pending_go) {
    this->window(window);
  } else if (differs) {
    differs_prompt(window);
  }
  // 11-14. Typed fields, the Seams view's layout and keys, the shortcuts. The library picker,
  // while open, takes the keys.
  typed = fields();
  switch_when_opened();
  if (seams_view()) refresh_layout();
  if (!picker_tab) {
    seam_keys(typed);
    keys(window);
  }
  // 15. The plan's numbers follow the job's own setting.
  if (editor)
    wall_lengths = editor->job.numbers.value_or(job::Numbers::running) == job::Numbers::walls;
  // Again, as the keys may have changed the plan (L, the seam nudges, Undo): Escape, the outcome,
  // the pick upkeep and the panels drawn before the plan pane (the ribbon's carpet way among
  // them) then read the layout of the plan as the keys left it, laid at once where it is laid
  // inline, and a run for the plan before the keys is called off now rather than a frame later.
  if (seams_view()) refresh_layout();
  // 16-17. Escape, and the editor's outcome sentence.
  escape();
  outcome();
  // 18. Pick upkeep.
  keep_picks();
  // 19. Which pages print, as the user left them for this job.
  print_pages = ui::memory().get_or(ui::Memory::key(remembered::print_pages, top.path.string()),
                                    report::Pages::All);
  // 20. Without carpet there is no Seams view.
  if (editor && !has_carpet()) view.plan = window::PlanView::Plan;
  // 21. The ribbon's tab follows the view, unless the change came by hand.
  const shared::Tab kind = current_tab();
  if (kind != view_kind) {
    if (!tab_by_hand) {
      switch (kind) {
      case shared::Tab::Plan: ribbon_tab = shared::RibbonTab::Draw; break;
      case shared::Tab::Seams:
      case shared::Tab::Cuts: ribbon_tab = shared::RibbonTab::Layout; break;
      case shared::Tab::Quote:
      case shared::Tab::WorkOrder: ribbon_tab = shared::RibbonTab::Print; break;
      }
      ribbon_drop.reset();
    }
    view_kind = kind;
  }
  tab_by_hand = false;
  // 22. The background.
  {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    const app::theme::Rgba c = palette.page;
    ImGui::GetBackgroundDrawList()->AddRectFilled(
        vp->WorkPos, ImVec2(vp->WorkPos.x + vp->WorkSize.x, vp->WorkPos.y + vp->WorkSize.y),
        IM_COL32(c.r, c.g, c.b, 255));
  }
  const ui::Vec area = content(zoom);
  // 23. The top bar.
  ui::begin_panel(
      ui::Panel::exactly("title", ui::Side::Top, 32).filled(palette.panel).inside({12, 0}), zoom);
  title_row(palette, zoom);
  ui::end_panel();
  if (const std::optional<shared::Act> picked = std::exchange(menu_pick, std::nullopt))
    act(window, *picked);
  // 24-26. The ribbon's height; the strip's and Contents' states as last left.
  const bool folded = ribbon_folded.value_or(area.y < 900.0f);
  ribbon_folded_now = folded;
  strip_shut = seams_view() ? ui::memory().get_or(remembered::strip_seams, false)
                            : ui::memory().get_or(remembered::strip, true);
  contents_shut = ui::memory().get_or(remembered::contents, area.x < 1400.0f);
  // 27-28. The ribbon, and the status bar's strip. The bar is drawn after the plan: the
  // pointer's place, the tool's hint and the hidden numbers it shows are the plan's of this frame.
  ui::begin_panel(
      ui::Panel::exactly("ribbon", ui::Side::Top, folded ? 30.0f : 120.0f).filled(palette.panel),
      zoom);
  ribbon(window, palette);
  ui::end_panel();
  const ui::Panel status_panel =
      ui::Panel::exactly("status", ui::Side::Bottom, 26).filled(palette.panel);
  const ui::Rect status_at = ui::take_panel(status_panel, zoom);

  std::optional<ui::Rect> toasts_over;
  if (quote_view() || order_view()) {
    // 29. The Quote and Work order views, where no tool hints.
    tool_hint.reset();
    settings_side(window, palette);
    views_area(window, palette, zoom);
    if (std::exchange(pane_repaint, false)) window.repaint_after(0.0);
  } else {
    // 30. The plan views: a form asked for in Properties opens the panel again.
    if (properties_shut && (product_open || customer_open || notes_ui.open)) {
      properties_shut = false;
      ui::memory().set(remembered::properties, false);
    }
    const float w = area.x;
    const sides::Left left = settings.open   ? sides::Left::Settings
                             : contents_shut ? sides::Left::Strip
                                             : sides::Left::Contents;
    if (settings.open) {
      settings_side(window, palette);
    } else if (contents_shut) {
      ui::begin_panel(ui::Panel::exactly("contents strip", ui::Side::Left, 30)
                          .filled(palette.panel)
                          .ruled(palette.border),
                      zoom);
      shut_strip(0, palette);
      ui::end_panel();
    } else {
      ui::begin_panel(ui::Panel::exactly("contents", ui::Side::Left, sides::widths(w).contents)
                          .filled(palette.panel)
                          .ruled(palette.border),
                      zoom);
      left_panel(palette);
      ui::end_panel();
    }
    const sides::Range range = sides::inspector(w, left);
    float right = 30.0f;
    photo_lit.clear();  // the Needs-a-look row under the pointer sets it again
    // The cuts list's row under the pointer sets it again, for the strip and the plan.
    hovered_cut.reset();
    if (properties_shut) {
      ui::begin_panel(ui::Panel::exactly("properties strip", ui::Side::Right, 30)
                          .filled(palette.panel)
                          .ruled(palette.border),
                      zoom);
      shut_strip(1, palette);
      ui::end_panel();
    } else {
      ui::begin_panel(ui::Panel::resizable("inspector", ui::Side::Right, range.fallback,
                                           range.least, range.most)
                          .filled(palette.panel)
                          .ruled(palette.border),
                      zoom);
      right_column(palette, range.most);
      ui::end_panel();
      right = std::clamp(ui::kept_size("inspector").value_or(range.fallback), range.least,
                         std::max(range.least, range.most));
    }
    central_panel(window, palette, zoom,
                  std::max(w - sides::left_width(left, sides::widths(w)) - right, 0.0f));
    toasts_over = pane_rect;
    if (std::exchange(pane_repaint, false)) window.repaint_after(0.0);
  }
  // The status bar in the strip it took, with what the plan and the views worked out this frame.
  ui::begin_taken(status_panel, status_at, zoom);
  status_bar(window, palette);
  ui::end_panel();
  // 31. The overlays.
  ribbon_drop_ui(window, palette);
  library_picker(palette);
  key_sheet(window, palette);
  north_dialog(palette);
  kind_ask_box(palette);
  toast_ui(window, palette, toasts_over);
  // 32. Whether a value field is being typed in, for the next frame's Escape: the library
  // picker's search box is none.
  field_typed = ui::typing() && !ui::typing_in("library picker");
}

}  // namespace grimsell
