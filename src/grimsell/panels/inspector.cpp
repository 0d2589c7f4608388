// The Properties panel: the cards for whatever is picked, drawn top to bottom, each handing back
// what was asked of it into the frame's requests, which the window carries out after the last.
#include "grimsell/panels/inspector.hpp"

#include "app/words.hpp"
#include "grimsell/panels/floor_counts.hpp"
#include "grimsell/panels/split_facts.hpp"
#include "grimsell/shared/legend.hpp"
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/hover.hpp"
#include "grimsell/ui/look.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "plan/edit/editor.hpp"
#include "plan/floors.hpp"

#include <imgui.h>

#include <cmath>
#include <string>
#include <vector>

namespace grimsell {

namespace {

void inspector_words(const controls::Kit& kit, const app::theme::Font& style,
                     app::theme::Rgba colour, std::string_view words) {
  card_words(kit, style, colour, words);
}

// A gap of the look's spacing, on the 1/32 point grid.
void inspector_gap(const controls::Kit& kit, float points) {
  // Rounding comes before the zoom: 6.02 points becomes 193 / 32 = 6.03125, and only then is
  // turned into pixels.
  ImGui::Dummy({0.0f, kit.zoom.px(std::round(points * 32.0f) / 32.0f)});
}

// Points into the job's own layout, so the result is good only while that layout stays in place;
// null when none is stored.
const job::Layout* inspector_layout(const plan::Editor& editor) {
  return editor.job.layout ? &*editor.job.layout : nullptr;
}

// The parts of a merge open for editing: Done closes them, Unmerge takes the merge apart.
void inspector_parts(const controls::Kit& kit, const plan::merge::OpenMerge& open,
                     inspect::Asks& asks) {
  // Keyed by the merge's id, which keeps this card's Done and Unmerge apart from buttons with the
  // same words elsewhere.
  const ui::IdScope scope(ui::Id::of("parts card", open.id));
  const CardFrame frame{kit.palette.accent_soft, static_cast<float>(kit.palette.stroke_control),
                        kit.palette.accent};
  card(kit, frame, [&] {
    const std::string title = "Editing the parts of " + open.name;
    inspector_words(kit, kit.look.type_ramp.strong, kit.palette.ink, title);
    inspector_words(kit, kit.look.type_ramp.small, kit.palette.ink,
                    "Pick a part and resize it as before. The dashed line is the merged outline.");
    // Done needs no id, as it closes whatever merge is open. Unmerge copies the id into the
    // request, which is carried out after the card has gone.
    if (ui::button("Done")) asks.parts = inspect::PartsAsk{inspect::PartsAsk::Done{}};
    ImGui::SameLine();
    if (ui::button("Unmerge")) asks.parts = inspect::PartsAsk{inspect::PartsAsk::Unmerge{open.id}};
  });
  inspector_gap(kit, kit.look.space_3);
}

// Two or more rooms picked: their total, one floor for them all, each room, and the commands on
// several rooms.
void inspector_several(const inspect::Seen& seen, const controls::Kit& kit,
                       const std::vector<plan::pick::RoomRef>& picked, inspect::Asks& asks) {
  // The editor is taken as present: draw returns early when there is none.
  const plan::Editor& ed = *seen.editor;
  const plan::Plan& plan = ed.plan;
  const ui::IdScope scope(ui::Id{"several rooms", 0});
  inspector_words(kit, kit.look.type_ramp.title, kit.palette.ink,
                  app::jobs::ui_title(plan::pick::selection_total(plan, picked)));

  std::vector<std::string> ids;
  // Picks are group and room indices into this plan. The picker and pattern rows work by id, so
  // the ids are gathered first, in the order of the picks.
  for (const auto& [g, r] : picked) ids.push_back(plan.groups[g].rooms[r].id);
  const floor::Who who = floor::who(ed, ids);
  const auto counts = floor::on_counts(ed);
  const floor::PickerAnswer answer =
      floor::picker(kit, inspector_layout(ed), ids, who, floor::OneFloor{}, counts);
  // The picker's answer is stored first and the pattern row's after it, so if both answer in one
  // frame the pattern's stands. An empty answer leaves the slot alone.
  if (answer.ask) asks.floor = answer.ask;
  if (std::optional<floor::FloorAsk> pattern =
          floor::pattern_row(kit, inspector_layout(ed), seen.pattern_grid, ids))
    asks.floor = std::move(pattern);

  section(kit, "Selected");
  for (std::size_t k = 0; k < picked.size(); ++k) {
    // Keyed by position, so two selected rooms with the same name still get separate rows.
    const ui::IdScope row(ui::Id{"selected room", k});
    const plan::RoomShape& room = plan.groups[picked[k].first].rooms[picked[k].second];
    fact_row(kit, room.name, room.area_text);
  }

  // Cut out works on exactly two rooms, so the larger one's shape is looked at only then. With
  // three or more this stays false, and the button is disabled anyway.
  bool measured = false;
  if (picked.size() == 2) {
    const auto [g, r] = plan::merge::larger(plan.groups, picked[0], picked[1]);
    measured = inspect::shape_measured(plan.groups[g].rooms[r]);
  }
  if (ui::button("Merge")) asks.action = RoomAsk::Merge;
  hover::tip(inspect::merge_tip());
  ImGui::SameLine();
  const bool two = picked.size() == 2;
  ImGui::BeginDisabled(!two);
  // Testing two again here keeps the request from being made for any other count, whatever the
  // disabled button reports. Merge carries no such limit.
  if (ui::button("Cut out") && two) asks.action = RoomAsk::CutOut;
  hover::tip_or(inspect::cut_out_tip(measured), inspect::cut_out_off());
  ImGui::EndDisabled();

  card_words(kit, kit.look.type_ramp.small, kit.palette.muted, "Drag any of them to move them all.",
             false);
  ImGui::SameLine();
  help(kit, inspect::several_help());
}

// The door-between record is a whole merge trial: it is worked out again only when the plan was
// rebuilt or another door is picked.
const std::optional<plan::between::Between>& inspector_between(
    const plan::Editor& ed, std::optional<inspect::BetweenKept>& kept, std::string_view room,
    std::size_t index) {
  // All four parts of the key must match for the kept record to serve. A door that stays picked
  // for 100 frames on an unchanged plan costs one trial; an edit changes the revision and costs
  // one more. A trial that found nothing is kept as well, so an empty answer isn't worked out
  // again each frame.
  if (!kept || kept->editor != &ed || kept->revision != ed.revision || kept->room != room ||
      kept->index != index)
    kept = inspect::BetweenKept{&ed, ed.revision, std::string(room), index,
                                ed.door_between(room, index)};
  // The reference points into kept, so it holds only until the record is next replaced.
  return kept->between;
}

// The picked door's card; false when the door isn't on the plan or no room of the job owns it.
bool inspector_door(const inspect::Seen& seen, std::optional<inspect::BetweenKept>& kept,
                    const controls::Kit& kit, inspect::Asks& asks) {
  const plan::Editor& ed = *seen.editor;
  // The pick is dereferenced unchecked, so a caller must have seen that it is set. What it finds
  // is a pair of group and room, and then the opening's index.
  const auto found = seen.door_pick->find(ed.plan);
  if (!found) return false;
  const DoorPlace at{found->first.first, found->first.second, found->second};
  const plan::RoomShape& room = ed.plan.groups[at.group].rooms[at.room];
  // An opening carries a door reference only when a room of the job owns the door; without one
  // there is nothing to edit, and the flight gets its turn.
  const std::optional<plan::OpeningRef>& ref = room.openings[at.opening].door;
  if (!ref) return false;
  std::vector<plan::opening::EdgeOffer> offers;
  // Only a measured door is offered edges; for a drawn one the list stays empty.
  if (!ref->drawn) offers = plan::opening::edge_offers(ed.job, ed.solved, ref->room, ref->index);
  const job::settings::Values values = ed.values();
  const std::optional<plan::between::Between>& between =
      inspector_between(ed, kept, room.id, at.opening);
  std::optional<DoorTyping> typing;
  // One typed text serves two fields, and door_from says which: the distance from the corner when
  // set, the width otherwise.
  if (seen.door_typed)
    typing =
        DoorTyping{seen.door_from ? DoorField::FromCorner : DoorField::Width, *seen.door_typed};
  // The answer comes back by two ways: the door's own request is returned, while extras and
  // heights are written straight into the frame's requests.
  asks.door = door_facts(kit, ed.plan, at, typing, between ? &*between : nullptr, offers, ed.job,
                         values.thickness_unit, asks.extras, asks.heights);
  return true;
}

// No room picked: the card of the first pick that is set and still found.
inspect::Shown inspector_lone(const inspect::Seen& seen, std::optional<inspect::BetweenKept>& kept,
                              inspect::Host& host, const controls::Kit& kit, inspect::Asks& asks) {
  const plan::Editor& ed = *seen.editor;
  const plan::Plan& plan = ed.plan;
  // Each pick is looked up only when those before it found nothing: furniture, then leftover,
  // window and door. A stale pick doesn't block the rest: a furniture index of 4 in a room with
  // one piece finds nothing, and the leftover pick is tried next.
  const auto piece = seen.furniture_pick
                         ? plan::furniture::furniture_at(plan.groups, *seen.furniture_pick)
                         : std::nullopt;
  const auto wall = !piece && seen.leftover_pick
                        ? plan::leftover::leftover_now(plan, *seen.leftover_pick)
                        : std::nullopt;
  // The window's room is remembered along with it, since the card needs both. Both point into the
  // plan and are used only within this call.
  const plan::RoomShape* window_room = nullptr;
  const plan::windows::WindowShape* window = nullptr;
  if (!piece && !wall && seen.window_pick)
    for (const plan::Group& group : plan.groups) {
      for (const plan::RoomShape& room : group.rooms) {
        for (const plan::windows::WindowShape& shape : room.windows)
          if (shape.at.same(*seen.window_pick)) {
            window_room = &room;
            window = &shape;
            break;
          }
        // A break leaves just one loop, so the find is tested again at each level to stop the
        // whole search at the first match.
        if (window) break;
      }
      if (window) break;
    }
  // The first four flags mean found on the plan, while the flight's means only that a pick is set;
  // whether that flight still exists is settled by the search at the end.
  const inspect::Shown shown = inspect::none_picked(
      piece.has_value(), wall.has_value(), window != nullptr,
      !piece && !wall && !window && seen.door_pick && seen.door_pick->find(plan),
      seen.flight_pick.has_value());
  // The cases dereference piece, wall and window without a check, so none_picked must name a card
  // only when its flag was true.
  switch (shown) {
  case inspect::Shown::Furniture: {
    const plan::RoomShape& room = plan.groups[piece->group].rooms[piece->room];
    asks.furniture = furnish::furniture_facts(kit, room, room.furniture[piece->piece]);
    return shown;
  }
  case inspect::Shown::Leftover:
    asks.leftover =
        leftover::leftover_facts(kit, plan.groups[wall->group].rooms[wall->room_index], *wall);
    return shown;
  case inspect::Shown::Window:
    asks.window = openings::window_facts(kit, *window_room, *window);
    return shown;
  case inspect::Shown::Door:
    // The card can still decline after the door was found, when no room owns it; the break then
    // leads to the flight search instead of returning.
    if (inspector_door(seen, kept, kit, asks)) return shown;
    break;
  default: break;
  }
  // A door that no room owns falls through to the flight, as a door that is gone does.
  if (seen.flight_pick)
    for (const solve::SolvedFlight& flight : ed.solved.flights)
      if (flight.id == *seen.flight_pick) {
        inspect::measured_flight_block(seen, host, kit, flight, asks);
        return inspect::Shown::Flight;
      }
  // Reached when no pick is set or none is found any more; nothing was drawn and nothing asked.
  return inspect::Shown::Nothing;
}

}  // namespace

namespace inspect {

std::optional<CarpetAsk> floor_step(const Seen& seen, const controls::Kit& kit, std::string_view id,
                                    std::string_view kind, Asks& asks) {
  const plan::Editor& ed = *seen.editor;
  const job::Layout* layout = inspector_layout(ed);
  floor::OneFloor one;
  const plan::HardRoom* hard = ed.plan.hard_of(id);
  // The carpet is stated only for a room or flight with no hard floor that the layout doesn't list
  // as unfloored. With no layout stored, the second test can't rule it out, so the carpet is
  // stated.
  if (!hard && !(layout && layout->room_unfloored(id)))
    one = floor::OneFloor{std::string(kind), ed.plan.carpeted(id), ed.plan.carpet};
  // A list of one lets a single room or flight go through the same picker and pattern row as
  // several rooms do.
  const std::string ids[] = {std::string(id)};
  const floor::Who who = floor::who(ed, ids);
  const floor::PickerAnswer answer =
      floor::picker(kit, layout, ids, who, one, floor::on_counts(ed));
  if (answer.ask) asks.floor = answer.ask;
  if (std::optional<floor::FloorAsk> pattern =
          floor::pattern_row(kit, layout, seen.pattern_grid, ids))
    asks.floor = std::move(pattern);
  // The two answers part here: the floor request is already in asks, while the carpet request goes
  // to the caller to store.
  return answer.carpet;
}

void measured_flight_block(const Seen& seen, Host& host, const controls::Kit& kit,
                           const solve::SolvedFlight& flight, Asks& asks) {
  const plan::Editor& ed = *seen.editor;
  measured_flight_facts(kit, flight, ed.values(), &ed.job, asks.notes);
  // Assigned only when there is a request, so a frame without one doesn't wipe what the slot
  // holds.
  if (std::optional<CarpetAsk> carpet = floor_step(seen, kit, flight.id, "flight", asks))
    asks.carpet = std::move(carpet);
  // Comes last because controls are laid out in the order they are drawn: the carpet panel stands
  // under the facts and the floor rows.
  host.flight_panel(kit, flight.id);
}

Shown draw(const Seen& seen, std::optional<BetweenKept>& kept, Host& host, const controls::Kit& kit,
           Asks& asks) {
  // Must stay first: everything below reads the editor, and none exists when the job's file didn't
  // open.
  if (!seen.editor) {
    section(kit, "Problems");
    inspector_words(kit, kit.look.type_ramp.body, kit.palette.ink, problems_words(seen.problems));
    return Shown::Problems;
  }
  const plan::Plan& plan = seen.editor->plan;
  const std::vector<plan::pick::RoomRef> picked = seen.selection.rooms(plan);
  // Drawn above whichever card follows, and not told in the returned value, which names only that
  // card.
  if (plan.open_merge) inspector_parts(kit, *plan.open_merge, asks);
  // The picks of furniture, leftover, window, door and flight count only with no room picked; one
  // selected room is enough to hide their cards.
  if (picked.empty()) return inspector_lone(seen, kept, host, kit, asks);
  if (picked.size() == 1) {
    room_card(seen, host, kit, picked.front().first, picked.front().second, asks);
    return Shown::Room;
  }
  inspector_several(seen, kit, picked, asks);
  return Shown::Rooms;
}

}  // namespace inspect

}  // namespace grimsell
