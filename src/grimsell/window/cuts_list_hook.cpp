// The window's side of the cuts list: the record it draws from, and what it asked carried out
// once it is drawn.
#include "grimsell/views/cuts_list.hpp"
#include "grimsell/window/viewer.hpp"
#include "layout/records.hpp"
#include "plan/edit/editor.hpp"

#include <fmt/core.h>

namespace grimsell {

void Viewer::seams_cuts(const app::theme::Palette& palette, bool stale, bool wide) {
  const controls::Kit kit{look, palette, installed ? installed->zoom : ui::Zoom{}, installed};
  static const std::optional<job::Layout> no_record;
  jobpanel::CutsSeen seen{rolls_shown, editor ? editor->job.layout : no_record, roll_waste};
  if (hovered_room) seen.room_cuts = cuts_of_room(hovered_room->first, hovered_room->second);
  seen.strip_hover = strip_hover.cut;
  seen.stale = stale;
  seen.wide = wide;
  seen.seam_rules = editor && has_carpet() && layout && !layout->groups.empty();

  const jobpanel::CutsAsked asked = jobpanel::cuts_list(kit, seen);
  if (asked.hovered) hovered_cut = asked.hovered;
  if (asked.seam_rules && !settings.open) toggle_settings();
  if (asked.picked) pick_cut(*asked.picked);
  if (asked.copied) message = fmt::format("Copied {}", *asked.copied);
}

}  // namespace grimsell
