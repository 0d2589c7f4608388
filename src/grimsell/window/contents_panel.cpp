// The Contents panel at the left of the plan views, top down: its head, the layer switches, the
// "Rooms" head, the rooms table and the totals pinned under it. The totals' values keep clear of
// the table's scroll bar by what the table needed last frame, so a table that starts or stops
// scrolling moves them on the next frame, which it asks for.
#include "app/words.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/memory.hpp"
#include "grimsell/window/contents.hpp"
#include "grimsell/window/panel_frames.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace grimsell {

namespace {

constexpr float contents_panel_row = 26.0f;  // points: a table row, a total, the header
constexpr float contents_panel_layer = 28.0f;

ui::Zoom contents_panel_zoom(const ui::Installed* installed) {
  return installed != nullptr ? installed->zoom : ui::Zoom{};
}

// A line of words in "body" after `gap` points, indented 12, in `muted`: what the table says
// in place of its rows.
void contents_panel_empty(const controls::Kit& kit, const char* words, float gap) {
  ImGui::Dummy({1.0f, kit.zoom.px(gap)});
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + kit.zoom.px(12.0f));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.muted));
  ui::text(words, false);
  ImGui::PopStyleColor();
}

// The header row across the table: "Room", "Floor" and "SF" over their columns.
void contents_panel_header(const controls::Kit& kit, const chrome::Columns& columns) {
  const app::theme::Palette& p = kit.palette;
  const ui::Zoom z = kit.zoom;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const float h = z.px(contents_panel_row);
  ImGui::Dummy({w, h});
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const auto [font, size] = controls::font_of(kit, kit.look.type_ramp.body);
  const float top = at.y + (h - size) / 2.0f;
  const ImU32 muted = ui::colour_u32(p.muted);
  list.AddText(font, size, {at.x + z.px(columns.name), top}, muted, "Room");
  list.AddText(font, size, {at.x + z.px(columns.floor), top}, muted, "Floor");
  const float sf_w = font->CalcTextSizeA(size, FLT_MAX, 0.0f, "SF").x;
  list.AddText(font, size, {at.x + w - z.px(12.0f) - sf_w, top}, muted, "SF");
  const float rule = z.px(static_cast<float>(p.stroke_rule));
  list.AddLine({at.x, at.y + h - rule / 2.0f}, {at.x + w, at.y + h - rule / 2.0f},
               ui::colour_u32(p.row_border), rule);
  for (const char* word : {"Room", "Floor", "SF"}) ui::note(ui::Role::Text, word);
}

}  // namespace

void Viewer::flip_layer(Layer layer) {
  const std::uint16_t bit = bit_of(layer);
  const bool hiding = (layers & bit) == 0;
  layers ^= bit;
  if (!hiding) return;
  switch (layer) {
  case Layer::Rooms:
    // The name being typed goes in before the room it names stops being picked; the other
    // entries on the plan are closed unapplied, as nothing they work on shows.
    commit_rename();
    unpick();
    editing.reset();
    sizing.reset();
    door_typed.reset();
    flight_field.reset();
    break;
  case Layer::Doors:
    door_pick.reset();
    door_typed.reset();
    break;
  case Layer::Windows: window_pick.reset(); break;
  case Layer::Furniture:
    furniture_pick.reset();
    furnish_at.reset();
    break;
  default: break;
  }
}

void Viewer::rooms_table(const app::theme::Palette& palette) {
  const controls::Kit kit{look, palette, contents_panel_zoom(installed), installed};
  if (!editor) {
    contents_panel_empty(kit, "No plan yet.", 8.0f);
    return;
  }
  const float width = kit.zoom.pt(std::max(ImGui::GetContentRegionAvail().x, 1.0f));
  const chrome::Columns columns = chrome::columns_of(width);
  contents_panel_header(kit, columns);
  const plan::Plan& plan = editor->plan;
  if (plan.groups.empty()) {
    contents_panel_empty(kit, "No rooms yet.", 8.0f);
    return;
  }
  const job::Layout* laid_out = editor->job.layout ? &*editor->job.layout : nullptr;
  std::optional<std::string> clicked;
  int index = 0;
  for (const plan::Group& group : plan.groups) {
    for (const plan::RoomShape& room : group.rooms) {
      ImGui::PushID(index++);
      const ui::Response r = chrome::table_row(
          kit, app::jobs::ui_title(room.name), chrome::floor_word(plan, laid_out, room.id),
          chrome::without_sf(room.area_text), columns, selection.contains(room.id),
          fmt::format("Room {}", room.id));
      ImGui::PopID();
      if (r.clicked) clicked = room.id;
    }
  }
  if (!clicked) return;
  door_pick.reset();
  window_pick.reset();
  furniture_pick.reset();
  cut_pick.reset();
  const ImGuiIO& io = ImGui::GetIO();
  if (io.KeyShift || io.KeyCtrl) {  // Ctrl is the command key here, as on the plan
    if (selection.contains(*clicked))
      selection.leave(*clicked);
    else
      selection.add(*clicked);
  } else {
    const std::string only[] = {*clicked};
    selection.set(only);
  }
  into_view = *clicked;
}

void Viewer::left_panel(const app::theme::Palette& palette) {
  const ui::Zoom z = contents_panel_zoom(installed);
  const controls::Kit kit{look, palette, z, installed};
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0.0f});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});

  // 1. The head, whose button shuts the panel from the next frame on.
  if (chrome::panel_head(kit, "Contents", chrome::head_contents)) set_contents_shut(true);
  // 2. The totals, for the room they take at the foot.
  ImGui::Dummy({1.0f, z.px(4.0f)});
  const std::vector<chrome::TotalRow> totals =
      editor ? chrome::total_rows(editor->plan, has_carpet()) : std::vector<chrome::TotalRow>{};
  const float totals_h = contents_panel_row * static_cast<float>(totals.size());

  // 3-4. The layer switches, in a scroll area of their own when the panel is short. The panel's
  // areas are one to the keyboard: the arrows go on from the layers to the rooms and totals.
  const float avail = z.pt(ImGui::GetContentRegionAvail().y);
  const float list_h =
      std::min(contents_panel_layer * layer_count, std::max(avail - (totals_h + 66.0f), 28.0f));
  std::optional<Layer> flipped;
  ImGui::BeginChild("contents layers", {0.0f, z.px(list_h)}, false, ImGuiWindowFlags_NavFlattened);
  for (const Layer layer : chrome::layer_order)
    if (chrome::layer_row(kit, layer, (layers & bit_of(layer)) == 0)) flipped = layer;
  ImGui::EndChild();
  if (flipped) flip_layer(*flipped);

  // 5. The rooms' head.
  ImGui::Dummy({1.0f, z.px(6.0f)});
  chrome::panel_head(kit, "Rooms", chrome::head_plain);

  // 6. The totals keep clear of a scroll bar the table needed last frame.
  const std::string scroll_key = ui::Memory::key(remembered::rooms_scroll, "contents");
  const float bar = ImGui::GetStyle().ScrollbarSize;
  const float reserve = ui::memory().get_or(scroll_key, false) ? z.pt(bar) : 0.0f;

  // 8. The table over what the totals leave.
  const float table_h = std::max(ImGui::GetContentRegionAvail().y - z.px(totals_h), 1.0f);
  ImGui::BeginChild("rooms table", {0.0f, table_h}, false, ImGuiWindowFlags_NavFlattened);
  rooms_table(palette);
  const float content = ImGui::GetCursorPosY();
  const float visible = ImGui::GetWindowHeight();
  ImGui::EndChild();

  // 7. The totals, pinned under it.
  if (!totals.empty()) {
    ImGui::BeginChild("rooms total", {0.0f, z.px(totals_h)}, false,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                          ImGuiWindowFlags_NavFlattened);
    chrome::rooms_total(kit, totals, reserve);
    ImGui::EndChild();
  }

  // 9. A change in whether the table scrolls moves the totals on the next frame.
  const bool scrolls = content > visible + z.px(0.5f);
  if (scrolls != ui::memory().get_or(scroll_key, false)) {
    ui::memory().set(scroll_key, scrolls);
    pane_repaint = true;
  }
  ImGui::PopStyleVar(2);
}

}  // namespace grimsell
