// The window's side of the roll strip panel: its height, the layout refreshed before it is drawn,
// the record it draws from, and what it asked carried out after it.
#include "grimsell/views/strip_panel.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/editor.hpp"
#include "report/hard.hpp"

#include <algorithm>

namespace grimsell {

namespace {

std::size_t strip_panel_hook_with_cuts(const std::vector<strip::RollShown>& rolls) {
  return static_cast<std::size_t>(std::ranges::count_if(
      rolls, [](const strip::RollShown& roll) { return !roll.strip.cuts.empty(); }));
}

}  // namespace

float Viewer::held_strip_h(float offer) const { return held_strip_h(offer, strip_shut); }

float Viewer::held_strip_h(float offer, bool shut) const {
  if (shut || !editor || !has_carpet()) return 20.0f;
  return strip::held_height(strip_panel_hook_with_cuts(rolls_shown), offer);
}

void Viewer::strip_body(const controls::Kit& kit) {
  // The header counts the rolls as they stood before this frame's refresh.
  const std::size_t title_cuts = strip_panel_hook_with_cuts(rolls_shown);
  refresh_layout();

  strip::ShowFacts show;
  show.editor = editor != nullptr;
  show.carpet = editor && has_carpet();
  show.has_rooms = editor && (!editor->plan.groups.empty() || !editor->solved.flights.empty());
  show.stale = !layout_current();
  show.strip_made = first_strip != nullptr;

  // The rolls with a cut: the shown rolls themselves when every one has a cut (no copy a frame),
  // else the copies `rolls_now` makes.
  std::vector<strip::RollShown> copied_rolls;
  const std::vector<strip::RollShown>* drawn = &copied_rolls;
  if (editor && has_carpet()) {
    if (std::ranges::none_of(rolls_shown,
                             [](const strip::RollShown& r) { return r.strip.cuts.empty(); }))
      drawn = &rolls_shown;
    else
      copied_rolls = rolls_now();
  }

  static const std::optional<job::Layout> no_record;
  strip::StripSeen seen{*drawn, editor ? editor->job.layout : no_record, roll_waste};
  seen.title_cuts = title_cuts;
  seen.shut = strip_shut;
  seen.show = show;
  seen.offer_carpet = editor && !has_carpet();
  // The rows drawn: the hovered room's cuts are looked up only for them.
  const bool rows_drawn = !strip::showing(show).message && !drawn->empty();
  if (editor && !rows_drawn) {
    const std::optional<job::Layout>& held = editor->job.layout;
    seen.no_carpet_product = held && !held->products.empty() && held->product() == nullptr;
    seen.no_product_rooms = !report::hard::no_product_rooms(editor->job, editor->plan).empty();
  }
  if (hovered_room && editor) {
    const auto& groups = editor->plan.groups;
    if (hovered_room->first < groups.size() &&
        hovered_room->second < groups[hovered_room->first].rooms.size()) {
      const plan::RoomShape& room = groups[hovered_room->first].rooms[hovered_room->second];
      seen.room_name = room.name;
      seen.room_id = room.id;
      if (rows_drawn) seen.room_cuts = cuts_of_room(hovered_room->first, hovered_room->second);
    }
  }
  seen.hovered_cut = hovered_cut;
  if (drawn->size() > 1) seen.sy = laid_from ? carpet_sy() : std::string("0.00 SY");

  const strip::StripAsked asked = strip::strip_panel(kit, seen, strip_hover);
  if (asked.fold) toggle_strip();
  if (asked.carpet_on) carpet_ask(CarpetAsk{CarpetAsk::Job{true}});
  if (asked.click.kind != strip::ClickOn::Nothing) strip_click(asked.click.kind, asked.click.index);
}

}  // namespace grimsell
