// Stands in for the job panel's heading and link row until the panel's row kit brings its own:
// the heading as muted strong words, the links as plain buttons after the label.
#include "grimsell/views/job_panel_links.hpp"

#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

namespace grimsell::jobpanel {

void number_heading(const controls::Kit& kit, std::string_view text) {
  controls::words(kit, kit.look.type_ramp.strong, kit.palette.muted, text);
  ImGui::Dummy({1.0f, kit.zoom.px(kit.look.space_1)});
}

std::optional<std::size_t> link_row(const controls::Kit& kit, std::string_view label,
                                    std::span<const LinkWords> links) {
  controls::words(kit, kit.look.type_ramp.body, kit.palette.ink, label, false);
  std::optional<std::size_t> clicked;
  for (std::size_t i = 0; i < links.size(); ++i) {
    ImGui::SameLine();
    if (ui::user_button(links[i].text, ui::Id{"panel link", i}).clicked) clicked = i;
    hover::tip(links[i].tip);
  }
  return clicked;
}

}  // namespace grimsell::jobpanel
