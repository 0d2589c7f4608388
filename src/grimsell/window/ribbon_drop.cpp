// The folded ribbon's drop list: a click on a tab of the folded ribbon drops that tab's groups
// over the top of the plan, in rows that fit the window. A command picked in it is carried out
// and closes it; a press outside it, its tab row and any open button menu closes it, and so does
// Escape while the keys are the window's.
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/window/ribbon.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell {

namespace {

bool ribbon_drop_inside(const ui::Rect& r, ImVec2 at) {
  return at.x >= r.min.x && at.x <= r.min.x + r.size.x && at.y >= r.min.y &&
         at.y <= r.min.y + r.size.y;
}

}  // namespace

void Viewer::ribbon_drop_ui(ui::Window& window, const app::theme::Palette& palette) {
  if (!ribbon_drop) return;
  if (!ribbon_folded_now || *ribbon_drop != ribbon_tab || !ribbon_rect) {
    ribbon_drop.reset();
    return;
  }
  const ui::Zoom z = window.zoom();
  const controls::Kit kit{look, palette, z, installed};
  const ui::Rect r = *ribbon_rect;
  const ui::Rect tab_row{r.min, {r.size.x, z.px(30.0f)}};
  const ImVec2 band(r.min.x, r.min.y + z.px(30.0f));
  const float band_w = z.pt(r.size.x);
  const std::vector<chrome::RGroup> groups = ribbon_groups(*ribbon_drop, now());
  const chrome::Rows rows = chrome::drop_rows(kit, groups, band_w - 20.0f);
  // The box's width from the groups' widths, so that it is painted under them.
  float reach = 0.0f;
  for (const auto& [first, last] : rows) {
    float w = 10.0f;
    for (std::size_t i = first; i < last; ++i) w += chrome::group_w(kit, groups[i]);
    reach = std::max(reach, w);
  }
  const float box_w = std::min(band_w, std::max(200.0f, reach + 10.0f));
  const float box_h = 90.0f * static_cast<float>(rows.size());
  const ui::Rect box{{band.x, band.y}, {z.px(box_w), z.px(box_h)}};

  ImGui::SetNextWindowPos(band);
  ImGui::SetNextWindowSize({box.size.x, box.size.y});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::Begin("ribbon drop", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoNav);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 end(box.min.x + box.size.x, box.min.y + box.size.y);
  list.AddRectFilled(band, end, ui::colour_u32(palette.panel));
  const float rule = z.px(palette.stroke_rule);
  list.AddRect({band.x + rule / 2.0f, band.y + rule / 2.0f},
               {end.x - rule / 2.0f, end.y - rule / 2.0f}, ui::colour_u32(palette.border), 0.0f,
               ImDrawFlags_None, rule);
  std::optional<shared::Act> picked;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const float top = band.y + z.px(90.0f * static_cast<float>(row));
    ImGui::SetCursorScreenPos({band.x + z.px(10.0f), top});
    for (std::size_t i = rows[row].first; i < rows[row].second; ++i)
      if (auto act =
              chrome::ribbon_group(kit, groups[i], top, top + z.px(90.0f), ribbon_menu_escape))
        picked = act;
  }
  ImGui::End();
  ImGui::PopStyleVar(2);

  if (picked) {
    ribbon_drop.reset();
    tab_by_hand = true;
    act(window, *picked);
    return;
  }
  const ImGuiIO& io = ImGui::GetIO();
  const bool pressed = std::ranges::any_of(io.MouseClicked, [](bool b) { return b; });
  if (pressed && ImGui::IsMousePosValid(&io.MousePos)) {
    const std::optional<chrome::OpenList> menu = chrome::open_list();
    const bool in_menu = menu && menu->frame == ImGui::GetFrameCount() &&
                         ribbon_drop_inside(menu->rect, io.MousePos);
    if (!ribbon_drop_inside(box, io.MousePos) && !ribbon_drop_inside(tab_row, io.MousePos) &&
        !in_menu)
      ribbon_drop.reset();
  }
  // An Escape that shut a button's menu in it leaves the drop open.
  if (escape_ok && !ribbon_menu_escape && ui::events().seen(ui::key(ui::Key::Escape)))
    ribbon_drop.reset();
}

}  // namespace grimsell
