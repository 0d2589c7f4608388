// The nearest baked font for a text style.
#include "grimsell/shared/text_styles.hpp"

#include <imgui.h>

namespace grimsell::shared {

ImFont* Styles::font(const app::theme::Font& style) const {
  if (installed == nullptr || installed->fonts.baked.empty()) return ImGui::GetFont();
  return installed->fonts.nearest(style.family, style.size).font;
}

}  // namespace grimsell::shared
