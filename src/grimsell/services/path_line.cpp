/*
 * Draws the text in the palette's muted colour, pushing a font only when one is given and popping
 * each push before it returns.
 */
#include "grimsell/services/path_line.hpp"

#include "grimsell/ui/look.hpp"
#include "grimsell/ui/widgets.hpp"

#include <imgui.h>

namespace grimsell::services {

void path_line(ImFont* style, const app::theme::Palette& palette, const std::string& text) {
  if (style) ImGui::PushFont(style);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::colour(palette.muted));
  ui::text(text, true);
  ImGui::PopStyleColor();
  if (style) ImGui::PopFont();
}

}  // namespace grimsell::services
