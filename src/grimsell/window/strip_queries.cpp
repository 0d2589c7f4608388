// The job window's questions about the rolls on show: which cuts there are, in the job's
// numbering, which of them cover a plan room, what a click on a cut or a piece picks on the plan,
// and what the plan lights this frame: the strip's rooms and pieces, and the doors of rows under
// the pointer.
#include "grimsell/views/cut_pieces.hpp"
#include "grimsell/views/strip_model.hpp"
#include "grimsell/views/strip_words.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/door_drag.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/pick.hpp"

#include <algorithm>

namespace grimsell {

std::vector<strip::RollShown> Viewer::rolls_now() const {
  std::vector<strip::RollShown> out;
  for (const strip::RollShown& roll : rolls_shown)
    if (!roll.strip.cuts.empty()) out.push_back(roll);
  return out;
}

std::vector<std::pair<std::size_t, const report::strip::StripCut*>> Viewer::all_cuts() const {
  std::vector<std::pair<std::size_t, const report::strip::StripCut*>> out;
  for (std::size_t p = 0; p < rolls_shown.size(); ++p)
    for (const report::strip::StripCut& cut : rolls_shown[p].strip.cuts) out.emplace_back(p, &cut);
  return out;
}

std::vector<std::size_t> Viewer::cuts_of_room(std::size_t group, std::size_t room) const {
  if (!editor || !layout) return {};
  const plan::Plan& plan = editor->plan;
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return {};
  const std::string& id = plan.groups[group].rooms[room].id;
  const auto found =
      std::ranges::find_if(layout->rooms, [&](const layout::RoomLay& r) { return r.room == id; });
  if (found == layout->rooms.end()) return {};
  const auto merged = static_cast<std::size_t>(found - layout->rooms.begin());
  std::vector<std::size_t> out;
  const auto cuts = all_cuts();
  for (std::size_t i = 0; i < cuts.size(); ++i)
    if (std::ranges::find(cuts[i].second->rooms, merged) != cuts[i].second->rooms.end())
      out.push_back(i);
  return out;
}

namespace {

// The ids of the cut's rooms that the merged layout holds, in the cut's order.
std::vector<std::string> strip_queries_ids(const report::strip::StripCut& cut,
                                           const layout::Layout& merged) {
  std::vector<std::string> ids;
  for (const std::size_t r : cut.rooms)
    if (r < merged.rooms.size()) ids.push_back(merged.rooms[r].room);
  return ids;
}

// Picks the laid rooms `ids` that are on the plan in the Seams view, else the first measured
// flight among them; the other picks go. Whether something was picked: with nothing found the
// plan's pick stays as it was.
bool strip_queries_pick(Viewer& v, const std::vector<std::string>& ids) {
  std::vector<std::string> rooms;
  std::optional<std::string> flight;
  for (const std::string& id : ids) {
    if (plan::pick::room_of(v.editor->plan, id))
      rooms.push_back(id);
    else if (!flight && v.editor->measured_flight(id))
      flight = id;
  }
  // The Seams view comes once its opening is made, when that is under way.
  v.open_when_made(false, [&v] {
    if (v.view.plan == window::PlanView::Plan) v.view.plan = window::PlanView::Seams;
  });
  v.door_pick.reset();
  v.window_pick.reset();
  v.furniture_pick.reset();
  if (!rooms.empty()) {
    v.flight_pick.reset();
    v.selection.set(rooms);
  } else if (flight) {
    v.selection.clear();
    v.flight_pick = flight;
  } else {
    return false;
  }
  v.cut_pick.reset();
  return true;
}

}  // namespace

void Viewer::pick_cut(std::size_t index) {
  if (!editor || !layout) return;
  const auto cuts = all_cuts();
  if (index >= cuts.size()) return;
  std::vector<std::string> covers = strip_queries_ids(*cuts[index].second, *layout);
  if (strip_queries_pick(*this, covers))
    cut_pick = CutPick{index, std::move(covers), selection, flight_pick};
}

std::optional<std::string> Viewer::cut_title() const {
  if (!cut_pick || !editor) return std::nullopt;
  const std::vector<strip::RollShown> rolls = rolls_now();
  std::vector<std::string> names;
  std::size_t cuts = 0;
  for (const strip::RollShown& roll : rolls) {
    names.push_back(shared::roll_name(editor->job.layout, roll.product));
    cuts += roll.strip.cuts.size();
  }
  if (cut_pick->index >= cuts) return std::nullopt;
  strip::SummaryFacts facts;
  facts.rolls = &rolls;
  facts.names = &names;
  facts.cut = cut_pick->index;
  return strip::summary(facts).main;
}

void Viewer::keep_cut_pick() {
  if (!cut_pick) return;
  const auto cuts = all_cuts();
  if (!editor || !layout || cut_pick->index >= cuts.size() ||
      strip_queries_ids(*cuts[cut_pick->index].second, *layout) != cut_pick->covers ||
      selection != cut_pick->rooms || flight_pick != cut_pick->flight)
    cut_pick.reset();
}

void Viewer::strip_click(strip::ClickOn on, std::size_t index) {
  if (on != strip::ClickOn::Room) {
    pick_cut(index);
    return;
  }
  if (!editor || !layout || index >= layout->rooms.size()) return;
  strip_queries_pick(*this, {layout->rooms[index].room});
}

std::vector<plan::pick::RoomRef> Viewer::strip_lit() const {
  if (!layout || !editor) return {};
  if (strip_hover.piece) {
    const auto [first, room, piece] = *strip_hover.piece;
    (void)piece;
    const std::size_t at = first + room;
    if (at >= layout->rooms.size()) return {};
    if (const auto ref = plan::pick::room_of(editor->plan, layout->rooms[at].room)) return {*ref};
    return {};
  }
  const std::optional<std::size_t> cut = strip_hover.cut ? strip_hover.cut : hovered_cut;
  if (!cut) return {};
  const auto cuts = all_cuts();
  if (*cut >= cuts.size()) return {};
  std::vector<plan::pick::RoomRef> lit;
  for (const std::string& id : strip_queries_ids(*cuts[*cut].second, *layout))
    if (const auto ref = plan::pick::room_of(editor->plan, id)) lit.push_back(*ref);
  return lit;
}

Viewer::PlanLights Viewer::plan_lights() const {
  PlanLights out;
  out.rooms = strip_lit();
  out.rooms.insert(out.rooms.end(), flash.begin(), flash.end());
  const std::optional<std::size_t> cut = strip_hover.cut ? strip_hover.cut : hovered_cut;
  if (seams_view() && cut && layout_current()) {
    std::vector<strip::LitPiece> pieces =
        strip::cut_pieces(*layout, rolls_shown, *cut, strip_hover.piece);
    // A room lit whole would hide which of its pieces the cut gives.
    std::erase_if(out.rooms, [&](const RoomAt& room) {
      return std::ranges::any_of(pieces, [&](const strip::LitPiece& p) { return p.room == room; });
    });
    out.shapes.reserve(pieces.size());
    for (strip::LitPiece& p : pieces) out.shapes.push_back(std::move(p.ring));
  }
  // The doors a panel's row points at, over the pieces; a room or door gone since lights nothing.
  if (editor)
    for (const auto& [room, opening] : lit_doors)
      if (const auto band = plan::lit_door(editor->plan, room, opening))
        out.shapes.emplace_back(band->begin(), band->end());
  return out;
}

}  // namespace grimsell
