/*
 * Draws the focus ring of one field and folds what the field did into the form's running flags.
 */
#include "grimsell/ui/field_seen.hpp"

#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/events.hpp"
#include "grimsell/ui/look.hpp"

#include <imgui.h>

namespace grimsell::controls {

void field_seen(const Kit& kit, FieldsSeen& seen, const ImVec2& min, const ImVec2& max, bool active,
                bool lost, bool changed) {
  const ui::Zoom z = kit.zoom;
  const app::theme::Palette& p = kit.palette;
  if (active)
    ring(*ImGui::GetWindowDrawList(), min, max, z.px(static_cast<float>(p.focus_gap)),
         ImGui::GetStyle().FrameRounding, z.px(static_cast<float>(p.focus_ring)),
         ui::colour_u32(p.accent));
  if (active || lost) {
    // Escape and Enter answered the field: the window doesn't also act on them.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) seen.escape = true;
    ui::take_key(ImGuiKey_Escape);
    ui::take_enter();
  }
  // These flags are only ever raised here, so the order of the fields doesn't matter; a
  // `FieldsSeen` carried over into the next frame would keep its old answers.
  seen.focus = seen.focus || active;
  seen.lost = seen.lost || lost;
  seen.changed = seen.changed || changed;
}

}  // namespace grimsell::controls
