// The Trash note box: what a delete from the home screen left outside the Trash, shown over the
// home screen until the user closes it.
#include "grimsell/shell/shell.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/modal.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

#include <algorithm>

namespace grimsell::shell {

void Shell::bin_note_box() {
  if (!bin_note) return;
  // Taken before the box, so that neither the box nor anything under it sees the Enter too.
  const bool enter = ui::take_enter();
  const ui::Zoom zoom = installed.zoom;
  const app::theme::Palette& p = ui::shown_palette(look, installed);
  if (!ui::begin_box("bin note", {ui::box_width(zoom, 300, 420), std::nullopt}, zoom)) return;

  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(p.ink));
  ImGui::PushFont(installed.heading);
  ui::text(bin_note->heading, true);
  ImGui::PopFont();
  ImGui::PushFont(installed.body);
  for (const std::string& line : bin_note->lines) {
    ImGui::Dummy(ImVec2(0, zoom.px(ui::gap(look.space_1))));
    ui::text(line, true);
  }
  ImGui::PopFont();
  ImGui::PopStyleColor();
  ImGui::Dummy(ImVec2(0, zoom.px(ui::gap(look.space_4))));

  const ImGuiStyle& style = ImGui::GetStyle();
  const float height = zoom.px(32.0f);
  const float pad = std::max(0.0f, (height - ImGui::GetFontSize()) / 2);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                      ImVec2(zoom.px(ui::gap(look.space_4)), style.ItemSpacing.y));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(style.FramePadding.x, pad));
  // Enter was taken before the box and closes it, as OK does; Tab rings OK.
  static constexpr const char* buttons[] = {"OK"};
  ui::box_row_keys(buttons);
  const bool ok = controls::primary("OK", true, p);
  hover::tip_key("Close this", "Enter or Esc");
  ImGui::PopStyleVar(2);

  const bool close = ok || enter || ui::box_dismissed();
  ui::end_box(close);
  if (close) bin_note.reset();
}

}  // namespace grimsell::shell
