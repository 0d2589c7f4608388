// The job window's side of the carpet to order: the layout brought up to date, what the section
// is shown, and what it asked carried out; in the Properties panel's short form, the cuts off the
// roll in the Seams view, or the way to turn carpet on.
#include "grimsell/ui/controls.hpp"
#include "grimsell/views/carpet_section.hpp"
#include "grimsell/views/layout_current.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/records.hpp"
#include "layout/rolls.hpp"

#include <imgui.h>

#include <fmt/core.h>

namespace grimsell {

std::string Viewer::carpet_sy() const {
  if (rolls_shown.size() >= 2 && laid_from) return laid_from->rolls.sy_text();
  return layout ? layout->sy_text() : std::string();
}

void Viewer::carpet_section(const app::theme::Palette& palette, bool for_properties) {
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  refresh_layout();
  const bool stale = !layout_current();
  const bool carpet = has_carpet();

  if (for_properties) {
    if (seams_view() && !cuts_view() && editor && carpet && layout) {
      if (layout->groups.empty()) return;
      controls::words(kit, look.type_ramp.strong, palette.ink, "Cuts off the roll");
      seams_cuts(palette, stale, false);
    }
    if (!editor || carpet) return;
    if (jobpanel::carpet_off_row(kit)) carpet_ask(CarpetAsk{CarpetAsk::Job{true}});
    return;
  }

  if (!editor) return;
  const bool cut_groups = layout && !layout->groups.empty();
  const jobpanel::CarpetAsked asked =
      jobpanel::carpet_to_order(kit,
                                {.editor = *editor,
                                 .layout = layout.get(),
                                 .rolls = rolls_shown,
                                 .total = carpet && cut_groups ? carpet_sy() : std::string(),
                                 .stale = stale,
                                 .carpet = carpet,
                                 .details = !seams_view() || (!cuts_view() && something_picked()),
                                 .now = ImGui::GetTime()},
                                sy_shown);
  if (asked.repaint) pane_repaint = true;
  if (asked.copied) message = fmt::format("Copied {}", *asked.copied);
}

}  // namespace grimsell
