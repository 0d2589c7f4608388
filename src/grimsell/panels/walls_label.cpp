// The By-wall tool's words beside the pointer: a filled rounded box with the text inside it.
#include "grimsell/panels/walls_label.hpp"

#include "grimsell/ui/recorder.hpp"
#include "grimsell/ui/text.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace grimsell::walls {

void label(ImDrawList& painter, const app::theme::Look& look, const ui::Installed* installed,
           ui::Vec at, app::theme::Rgba fill, app::theme::Rgba ink, std::string_view text,
           const ui::Rect& inside) {
  const app::theme::LayoutJob job = app::theme::Font::job(look.type_ramp.body, text, ink);
  // Without installed fonts (a window with no look's faces) the toolkit's own font sets it.
  ImVec2 size{0.0f, 0.0f};
  if (!text.empty())
    size = installed ? ui::measure(installed->fonts, job, installed->zoom)
                     : ImGui::CalcTextSize(text.data(), text.data() + text.size());
  // Below and right of the point; near the area's right or bottom edge it goes to the other
  // side of the point instead, so that nothing over the plan (the side panels) hides it.
  const float w = size.x + 18.0f, h = size.y + 10.0f;
  const float right = inside.min.x + inside.size.x, bottom = inside.min.y + inside.size.y;
  float x = at.x + 16.0f, y = at.y + 16.0f;
  if (x + w > right) x = std::max(at.x - 16.0f - w, inside.min.x);
  if (y + h > bottom) y = std::max(at.y - 16.0f - h, inside.min.y);
  const ImVec2 min{x, y};
  const ImVec2 max{min.x + w, min.y + h};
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

}  // namespace grimsell::walls
