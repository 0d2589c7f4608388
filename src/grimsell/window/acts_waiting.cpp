// The commands the window hands to its other parts, and the menus' words that wait on them
// (acts_waiting.hpp).
#include "grimsell/window/acts_waiting.hpp"

#include "grimsell/shared/acts.hpp"
#include "grimsell/views/seam_edits.hpp"
#include "grimsell/window/view_tabs.hpp"
#include "grimsell/window/viewer.hpp"
#include "report/pattern.hpp"

namespace grimsell::chrome::waiting {

void add_point(Viewer& v) { v.ask(RoomAsk::AddPoint); }
void delete_point(Viewer& v) { v.ask(RoomAsk::DeletePoint); }
void edit_customer(Viewer& v) { v.edit_customer(); }
void cut_hole(Viewer& v, ui::Window& window) { v.hole_act_in(window, false); }
void needs_look(Viewer& v) { v.primary_act(chrome::NextStep::Check); }
// The Seams view's reset: the picked room laid as the layout lays it by itself.
void reset_carpet(Viewer& v) { v.seams_act(SeamsAsk{SeamsAsk::Reset{}}); }
void carpet_on_job(Viewer& v, bool on) { v.carpet_ask(CarpetAsk{CarpetAsk::Job{on}}); }

HoleSays hole_says(const Viewer& v) {
  if (!v.editor) return {std::string(shared::file_didnt_open)};
  if (v.quote_view() || v.order_view()) return {std::string(shared::plan_first)};
  const HoleNow now = v.hole_now();
  if (const auto* off = std::get_if<hole::Off>(&now)) return {off->why};
  return {std::nullopt, std::holds_alternative<hole::Cut>(now)};
}

bool pattern_has_rooms(const Viewer& v) {
  return v.pattern_grids && !v.pattern_grids->grids.empty();
}

}  // namespace grimsell::chrome::waiting
