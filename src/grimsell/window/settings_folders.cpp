// The settings pane's "Folders" group: where this desk keeps its jobs, and whether the products
// and shop settings are this computer's own or a shared folder's. The group changes no folder
// itself: it leaves a request that the shell carries out after the frame, with its own dialogs.
#include "grimsell/services/path_line.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/value_field.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/window/settings_pane.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace grimsell::settings {

namespace {

// What the folder buttons ask the shell for.
constexpr services::FolderAsk settings_folders_jobs{services::FolderAsk::Which::Jobs};
constexpr services::FolderAsk settings_folders_shared{services::FolderAsk::Which::Shared};
constexpr services::FolderAsk settings_folders_own{services::FolderAsk::Which::StopSharing};

void settings_folders_gap(const controls::Kit& kit, float points) {
  const float rounded = std::round(points * 32.0f) / 32.0f;
  if (rounded > 0.0f) ImGui::Dummy({0.0f, kit.zoom.px(rounded)});
}

// A row's label in the body style and `ink`, with its tip.
void settings_folders_label(const controls::Kit& kit, std::string_view words,
                            std::string_view tip) {
  ImFont* font = controls::font_of(kit, kit.look.type_ramp.body).font;
  if (font != nullptr) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(kit.palette.ink));
  ui::text(words, false);
  ImGui::PopStyleColor();
  if (font != nullptr) ImGui::PopFont();
  ui::last_item().tip(tip);
}

void settings_folders_path(const controls::Kit& kit, const std::string& text) {
  services::path_line(controls::font_of(kit, kit.look.type_ramp.small).font, kit.palette, text);
}

bool settings_folders_button(const char* label, std::string_view tip) {
  const bool clicked = ui::button(label);
  ui::last_item().tip(tip);
  return clicked;
}

}  // namespace

void folders_group(Viewer& viewer, const controls::Kit& kit) {
  const app::theme::Look& lk = kit.look;
  settings_folders_label(kit, "Jobs folder", jobs_folder_help);
  settings_folders_gap(kit, 2.0f);
  settings_folders_path(kit, viewer.jobs_folder.string());
  settings_folders_gap(kit, lk.space_2);
  if (settings_folders_button("Change folder...", "Pick the folder your jobs are kept in"))
    viewer.requests.emplace_back(settings_folders_jobs);

  settings_folders_gap(kit, lk.space_2);
  settings_folders_label(kit, "Products and shop settings", shop_folder_help);
  settings_folders_gap(kit, 2.0f);
  settings_folders_path(kit, std::string(shop_folder_help));
  settings_folders_gap(kit, lk.space_2);

  const bool shared = viewer.store.has_value();
  const std::array segs{
      controls::Seg{.label = "This computer",
                    .name = "This computer",
                    .tip = "Keep the products and shop settings on this computer",
                    .off_reason = {},
                    .enabled = true},
      controls::Seg{
          .label = "Shared folder",
          .name = "Shared folder",
          .tip = "Pick a folder every desk in the shop uses for the products and shop settings",
          .off_reason = {},
          .enabled = true}};
  const controls::SegStyle style{&lk.type_ramp.body, lk.stroke_control, kit.palette.field_border};
  const std::size_t current = shared ? 1 : 0;
  const std::optional<std::size_t> picked = controls::segmented_in(
      kit, segs, current, kit.zoom.pt(ImGui::GetContentRegionAvail().x), lk.control_h, style);
  if (picked && *picked != current) {
    if (*picked == 1) {
      // The shell's dialog decides what comes next: nothing of the store is drawn meanwhile.
      viewer.requests.emplace_back(settings_folders_shared);
      return;
    }
    viewer.requests.emplace_back(settings_folders_own);
  }
  if (!viewer.store) return;

  settings_folders_gap(kit, lk.space_2);
  settings_folders_path(kit, viewer.store->folder.string());
  if (const std::optional<std::string> line = viewer.store->line()) {
    settings_folders_gap(kit, lk.space_2);
    field::why_line(kit, lk.type_ramp.small, *line);
    ui::note(ui::Role::Text, *line);
  }
  settings_folders_gap(kit, lk.space_2);
  if (settings_folders_button("Pick another...", "Pick another shared folder"))
    viewer.requests.emplace_back(settings_folders_shared);
}

}  // namespace grimsell::settings
