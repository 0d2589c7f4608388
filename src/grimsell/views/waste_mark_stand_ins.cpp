// Stands in for the job panel's waste-change mark until the cuts list brings its own: a small
// triangle, down and in ok-ink when the waste is less now, else up in warn-ink.
#include "grimsell/views/strip_rows.hpp"

namespace grimsell::jobpanel {

ui::Rect waste_mark(ImDrawList& list, const app::theme::Palette& palette, bool less, ImVec2 centre,
                    ui::Zoom zoom) {
  const float h = zoom.px(4.5f);
  const ImU32 colour = ui::colour_u32(less ? palette.ok_ink : palette.warn_ink);
  if (less)
    list.AddTriangleFilled({centre.x - h, centre.y - h / 2.0f}, {centre.x + h, centre.y - h / 2.0f},
                           {centre.x, centre.y + h}, colour);
  else
    list.AddTriangleFilled({centre.x - h, centre.y + h / 2.0f}, {centre.x + h, centre.y + h / 2.0f},
                           {centre.x, centre.y - h}, colour);
  return ui::Rect{{centre.x - h, centre.y - h}, {2.0f * h, 2.0f * h}};
}

}  // namespace grimsell::jobpanel
