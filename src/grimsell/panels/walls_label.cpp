// The By-wall tool's words beside the pointer: a filled rounded box with the text inside it.
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"
#include "grimsell/window/viewer.hpp"

#include <imgui.h>

#include <string>

namespace grimsell {

void Viewer::walls_label(ImDrawList& painter, ui::Vec at, app::theme::Rgba fill,
                         app::theme::Rgba ink, std::string_view text) const {
  const app::theme::LayoutJob job = app::theme::Font::job(look.type_ramp.body, text, ink);
  // Without installed fonts (a window with no look's faces) the toolkit's own font sets it.
  ImVec2 size{0.0f, 0.0f};
  if (!text.empty())
    size = installed ? ui::measure(installed->fonts, job, installed->zoom)
                     : ImGui::CalcTextSize(text.data(), text.data() + text.size());
  const ImVec2 min{at.x + 16.0f, at.y + 16.0f};
  const ImVec2 max{min.x + size.x + 18.0f, min.y + size.y + 10.0f};
  painter.AddRectFilled(min, max, ui::colour_u32(fill), 7.0f);
  const ImVec2 words{min.x + 9.0f, min.y + 5.0f};
  if (!text.empty()) {
    if (installed)
      ui::paint(painter, installed->fonts, words, job, installed->zoom);
    else
      painter.AddText(words, ui::colour_u32(ink), text.data(), text.data() + text.size());
  }
  if (ui::recorder)
    ui::recorder->push_back(
        {std::string(text), ui::Rect{{min.x, min.y}, {max.x - min.x, max.y - min.y}}});
}

}  // namespace grimsell
