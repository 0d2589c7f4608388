// The door card in the Properties column until the inspector lands: found again for the picked
// door each frame, drawn, and its request carried out after it as one editor command.
#include "grimsell/panels/door_card.hpp"

#include "grimsell/window/refusal.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/between.hpp"
#include "plan/edit/door_fields.hpp"
#include "plan/edit/editor.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace grimsell::panels {

namespace {

// The door-between record is a whole merge trial: it is worked out again only when the plan was
// rebuilt or another door is picked.
const std::optional<plan::between::Between>& least_door_between(Viewer& v, std::string_view room,
                                                                std::size_t index) {
  const plan::Editor& ed = *v.editor;
  const std::optional<Viewer::BetweenKept>& kept = v.between_kept;
  // All four parts of the key are needed: two editors can share a revision number, and an
  // opening's index is unique only within its room.
  if (!kept || kept->editor != &ed || kept->revision != ed.revision || kept->room != room ||
      kept->index != index)
    v.between_kept = Viewer::BetweenKept{&ed, ed.revision, std::string(room), index,
                                         ed.door_between(room, index)};
  // The reference is into the viewer's kept record and lasts until that record is replaced;
  // least_door takes a copy for that reason.
  return v.between_kept->between;
}

// Only failure gives words. The bool of a successful edit is ignored, and the empty result clears
// the message line.
std::optional<std::string> least_door_refused(const std::expected<bool, plan::Refused>& done) {
  return done ? std::nullopt : refusal(done.error());
}

// Turns one extra request into its editor command. Kind and exterior have commands of their own;
// the other requests become one of the threshold changes and share set_threshold.
std::optional<std::string> least_door_extra(plan::Editor& ed, const plan::OpeningRef& ref,
                                            const openings::ExtAsk& ask) {
  namespace fields = plan::door_fields;
  using E = openings::ExtAsk;
  const auto threshold = [&](fields::ThresholdChange change) {
    return least_door_refused(ed.set_threshold(ref, change));
  };
  return std::visit(
      [&](const auto& a) -> std::optional<std::string> {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, E::Kind>) {
          return least_door_refused(ed.set_door_kind(ref, a.kind));
        } else if constexpr (std::is_same_v<A, E::Exterior>) {
          return least_door_refused(ed.set_exterior(ref, a.on));
        } else if constexpr (std::is_same_v<A, E::LeadsTo>) {
          return threshold(fields::LeadsTo{a.words});
        } else if constexpr (std::is_same_v<A, E::Sill>) {
          return threshold(fields::SillPicked{a.sill});
        } else if constexpr (std::is_same_v<A, E::SillWords>) {
          return threshold(fields::OtherSill{a.words});
        } else if constexpr (std::is_same_v<A, E::Rise>) {
          return threshold(fields::Rise{a.thick});
        } else if constexpr (std::is_same_v<A, E::DoorBottom>) {
          return threshold(fields::DoorBottom{a.thick});
        } else {
          // Every alternative not tested above ends here as a transition, so a new kind of request
          // needs its own branch before this one.
          return threshold(fields::Transition{a.words});
        }
      },
      ask.what);
}

// Names the part that changes and fills just one of the two values, words or thickness.
// OtherThick, for example, gives other_side_thickness, no words and the typed thickness.
plan::door_fields::HeightsChange least_door_heights(const openings::HeightAsk& ask) {
  using H = openings::HeightAsk;
  using Part = plan::door_fields::HeightsPart;
  return std::visit(
      [](const auto& a) -> plan::door_fields::HeightsChange {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, H::OtherThick>) {
          return {Part::other_side_thickness, std::nullopt, a.thick};
        } else if constexpr (std::is_same_v<A, H::OtherWords>) {
          return {Part::other_side_words, a.words, std::nullopt};
        } else if constexpr (std::is_same_v<A, H::NowWords>) {
          return {Part::there_now_words, a.words, std::nullopt};
        } else if constexpr (std::is_same_v<A, H::NowThick>) {
          return {Part::there_now_thickness, std::nullopt, a.thick};
        } else {
          // The fallback for all alternatives not tested above: a new one carrying words would
          // compile and be taken for the molding.
          return {Part::molding, a.words, std::nullopt};
        }
      },
      ask.what);
}

// Moves the pick from a door to a room. Half-typed door text is dropped too, or it would turn up
// again in the card of the next door picked.
void least_door_pick_room(Viewer& v, const std::string& id) {
  v.door_pick.reset();
  v.window_pick.reset();
  v.door_typed.reset();
  v.selection.set(std::span(&id, 1));
}

// The picked door as the plan shows it now: its record, its room's id and its place among that
// room's openings; none when it is gone or no room of the job owns it.
struct LeastDoorNow {
  plan::OpeningRef ref;
  std::string room;
  // Indices into the plan the door was found in. The struct owns its copies, but after an edit the
  // indices may point elsewhere, so the door has to be found again.
  DoorPlace at;
};
std::optional<LeastDoorNow> least_door_now(const Viewer& v) {
  if (!v.editor || !v.door_pick) return std::nullopt;
  const plan::Plan& plan = v.editor->plan;
  const auto found = v.door_pick->find(plan);
  if (!found) return std::nullopt;
  // The find result is nested: group and room in the first pair, then the opening within that
  // room.
  const DoorPlace at{found->first.first, found->first.second, found->second};
  const plan::RoomShape& room = plan.groups[at.group].rooms[at.room];
  const std::optional<plan::OpeningRef>& ref = room.openings[at.opening].door;
  // An opening without a door record gives none, just like a pick that is gone.
  if (!ref) return std::nullopt;
  return LeastDoorNow{*ref, room.id, at};
}

std::vector<plan::opening::EdgeOffer> least_door_offers(const plan::Editor& ed,
                                                        const plan::OpeningRef& ref) {
  if (ref.drawn) return {};
  return plan::opening::edge_offers(ed.job, ed.solved, ref.room, ref.index);
}

}  // namespace

// Carries out a frame's requests in order: extras, then heights, then the single main request. The
// door is looked up again before each edit, because the one before may have rebuilt the plan or
// removed the door; a request whose door is gone is skipped.
void carry_door(Viewer& v, const DoorAsked& asked) {
  if (!v.editor) return;
  plan::Editor& ed = *v.editor;
  for (const openings::ExtAsk& extra : asked.extras)
    if (const std::optional<LeastDoorNow> door = least_door_now(v))
      v.message = least_door_extra(ed, door->ref, extra);
  if (asked.heights)
    if (const std::optional<LeastDoorNow> door = least_door_now(v))
      v.message = least_door_refused(ed.set_heights(door->ref, least_door_heights(*asked.heights)));
  if (!asked.ask) return;
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, DoorAsk::Type>) {
          // An empty string means typing has begun with nothing entered, while no string means no
          // typing. This request and the next two change only the viewer, so they return before
          // the door is looked up.
          v.door_typed = "";
          v.door_from = a.field == DoorField::FromCorner;
          return;
        } else if constexpr (std::is_same_v<A, DoorAsk::StopTyping>) {
          v.door_typed.reset();
          return;
        } else if constexpr (std::is_same_v<A, DoorAsk::PickRoom>) {
          least_door_pick_room(v, a.id);
          return;
        }
        const std::optional<LeastDoorNow> door = least_door_now(v);
        if (!door) return;
        const plan::OpeningRef& ref = door->ref;
        if constexpr (std::is_same_v<A, DoorAsk::Delete>) {
          // Drawn doors and other openings are deleted by different commands. The pick and the
          // typed text are dropped only when the deletion went through, so a refused one leaves
          // the card up.
          v.message = refusal(ref.drawn ? ed.delete_door(ref.room, ref.index)
                                        : ed.delete_opening(ref.room, ref.index));
          if (!v.message) {
            v.door_pick.reset();
            v.door_typed.reset();
          }
        } else if constexpr (std::is_same_v<A, DoorAsk::Code>) {
          v.message = least_door_refused(ed.set_door_code(ref, a.code));
        } else if constexpr (std::is_same_v<A, DoorAsk::UseEdge>) {
          // The offers are read before the edit, since they are worked out from the job and its
          // solution, which the edit changes; the success message needs the chosen offer's value.
          const std::vector<plan::opening::EdgeOffer> offers = least_door_offers(ed, ref);
          const auto offer = std::ranges::find(offers, a.mark, &plan::opening::EdgeOffer::mark);
          const std::optional<plan::Refused> refused = ed.use_edge(ref.room, ref.index, a.mark);
          v.message = refused || offer == offers.end()
                          ? refusal(refused)
                          : fmt::format("Carpet edge at {}, from the {}.", offer->value,
                                        "measured numbers");
        } else if constexpr (std::is_same_v<A, DoorAsk::Open>) {
          // On success the command hands back a room id, and the pick moves from the door to that
          // room. On a refusal the door stays picked.
          const std::expected<std::string, plan::Refused> one =
              ed.open_door(door->room, door->at.opening);
          if (one) {
            v.message.reset();
            least_door_pick_room(v, *one);
          } else {
            v.message = refusal(one.error());
          }
        }
      },
      asked.ask->ask);
}

bool least_door(Viewer& v, const controls::Kit& kit) {
  // The card shows only when the door is the sole pick: a selected room or a picked window,
  // furniture piece, leftover wall or flight keeps it away.
  if (!v.editor || !v.door_pick || !v.selection.ids().empty() || v.window_pick ||
      v.furniture_pick || v.leftover_pick || v.flight_pick)
    return false;
  const std::optional<LeastDoorNow> door = least_door_now(v);
  if (!door) return false;
  plan::Editor& ed = *v.editor;
  const std::vector<plan::opening::EdgeOffer> offers = least_door_offers(ed, door->ref);
  const std::optional<plan::between::Between> between =
      least_door_between(v, door->room, door->at.opening);
  std::optional<DoorTyping> typing;
  // Typing that is still empty counts, so the field opens at once. Anything but the distance from
  // the corner is taken as the width.
  if (v.door_typed)
    typing = DoorTyping{v.door_from ? DoorField::FromCorner : DoorField::Width, *v.door_typed};
  DoorAsked asked;
  // Requests come back by two routes: the main one is returned, while extras and heights are
  // filled in through the last two arguments.
  asked.ask = door_facts(kit, ed.plan, door->at, typing, between ? &*between : nullptr, offers,
                         ed.job, ed.values().thickness_unit, asked.extras, asked.heights);
  // Runs after the drawing is finished, because its edits may rebuild the plan the card was drawn
  // from.
  carry_door(v, asked);
  return true;
}

}  // namespace grimsell::panels
