// After the last card of the frame: what the cards asked, carried out in one fixed order. Each
// request is one editor command (one named undo step or a refusal), a job-window action, or a
// change of the window's picks and fields; the message line keeps the last sentence written.
#include "grimsell/window/inspector_frame.hpp"

#include "grimsell/panels/furnish_rules.hpp"
#include "grimsell/shared/refusal.hpp"
#include "grimsell/ui/window.hpp"
#include "grimsell/window/joists_command.hpp"
#include "grimsell/window/viewer.hpp"
#include "plan/edit/door_fields.hpp"
#include "plan/edit/editor.hpp"
#include "plan/edit/stairs_edit.hpp"
#include "plan/furniture.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace grimsell {

namespace {

// Success gives nullopt whether the bool is true or false, so a caller that assigns the result to
// the message also clears an older sentence.
std::optional<std::string> edits_refused(const std::expected<bool, plan::Refused>& done) {
  return done ? std::nullopt : refusal(done.error());
}

// The picked door's record as the plan shows it now, with its room's id and its place among that
// room's openings; none when it is gone or no room of the job owns it.
struct EditsDoor {
  plan::OpeningRef ref;
  std::string room;
  // Index into the room's openings, which open_door takes together with the room's id. The other
  // door commands work from ref instead.
  std::size_t opening = 0;
};
// Looks the pick up in the current plan and returns copies, so the result outlives a command that
// rebuilds the plan. Callers ask again for each request rather than keep one. A missing editor
// also gives none, which is why height_ask and ext_ask can use the editor once a door is found.
std::optional<EditsDoor> edits_door(const Viewer& v) {
  if (!v.editor || !v.door_pick) return std::nullopt;
  const plan::Plan& plan = v.editor->plan;
  const auto found = v.door_pick->find(plan);
  if (!found) return std::nullopt;
  const plan::RoomShape& room = plan.groups[found->first.first].rooms[found->first.second];
  const std::optional<plan::OpeningRef>& ref = room.openings[found->second].door;
  if (!ref) return std::nullopt;
  return EditsDoor{*ref, room.id, found->second};
}

// Kind and exterior have editor commands of their own. The other requests are each wrapped as one
// ThresholdChange and share set_threshold. The return value is the sentence for the message line,
// or none on success.
std::optional<std::string> edits_extra(plan::Editor& ed, const plan::OpeningRef& ref,
                                       const openings::ExtAsk& ask) {
  namespace fields = plan::door_fields;
  using E = openings::ExtAsk;
  const auto threshold = [&](fields::ThresholdChange change) {
    return edits_refused(ed.set_threshold(ref, change));
  };
  return std::visit(
      [&](const auto& a) -> std::optional<std::string> {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, E::Kind>) {
          return edits_refused(ed.set_door_kind(ref, a.kind));
        } else if constexpr (std::is_same_v<A, E::Exterior>) {
          return edits_refused(ed.set_exterior(ref, a.on));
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
          // The last branch takes whatever is not named above. A new alternative that has a words
          // member would compile and be stored as a transition, so give it a branch of its own.
          return threshold(fields::Transition{a.words});
        }
      },
      ask.what);
}

// Packs a request as the part, its words and its thickness, leaving the slot the part does not use
// as nullopt. OtherThick becomes {other_side_thickness, nullopt, thick}, while OtherWords becomes
// {other_side_words, words, nullopt}. Swapping the last two would put the value in the wrong slot.
plan::door_fields::HeightsChange edits_heights(const openings::HeightAsk& ask) {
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
          return {Part::molding, a.words, std::nullopt};
        }
      },
      ask.what);
}

// The span borrows the caller's string as a list of one, so the id must stay alive until set
// returns.
void edits_pick_alone(Viewer& v, const std::string& id) { v.selection.set(std::span(&id, 1)); }

// Uses the editor unchecked: carry_out has already returned if there is none. The same holds for
// the other edits_ helpers that take the viewer, apart from edits_door.
void edits_window(Viewer& v, openings::WindowAsk asked) {
  if (!v.window_pick) return;
  plan::Editor& ed = *v.editor;
  const plan::windows::WindowRef picked = *v.window_pick;
  if (const auto* width = std::get_if<openings::WindowAsk::Width>(&asked.what)) {
    v.message = refusal(ed.set_window_width(picked, width->width));
  } else if (const auto* from = std::get_if<openings::WindowAsk::From>(&asked.what)) {
    v.message = refusal(ed.set_window_from(picked, from->from));
  } else if (const auto* room = std::get_if<openings::WindowAsk::PickRoom>(&asked.what)) {
    v.window_pick.reset();
    edits_pick_alone(v, room->room);
    // Picking the room runs no command, so the old message is cleared by hand here.
    v.message.reset();
  } else {
    v.delete_();
  }
}

void edits_furniture(Viewer& v, furnish::FurnitureAsk asked) {
  if (!v.furniture_pick) return;
  using Ask = furnish::FurnitureAsk;
  plan::Editor& ed = *v.editor;
  const plan::furniture::FurnitureRef ref = *v.furniture_pick;
  // The room and the piece are copied before a command rebuilds the plan they live in.
  std::optional<plan::RoomShape> room;
  std::optional<plan::furniture::FurnitureShape> piece;
  // If the piece is no longer in the plan, room and piece both stay empty and a move request below
  // is passed over.
  if (const auto at = plan::furniture::furniture_at(ed.plan.groups, ref)) {
    room = ed.plan.groups[at->group].rooms[at->room];
    piece = room->furniture[at->piece];
  }
  std::optional<plan::Refused> refused;
  if (auto* name = std::get_if<Ask::Name>(&asked.ask)) {
    refused = ed.name_furniture(ref, name->text);
  } else if (auto* width = std::get_if<Ask::Width>(&asked.ask)) {
    // The size command takes both measures, so the one not asked about is read from the job as it
    // is now. A 36 by 24 piece asked for a width of 40 is sent as 40 by 24. If the piece is gone,
    // nothing is sent and the message stays as it was.
    const std::optional<job::furniture::Furniture> now = ed.furniture(ref);
    if (!now) return;
    refused = ed.set_furniture_size(ref, std::move(width->size), now->depth);
  } else if (auto* depth = std::get_if<Ask::Depth>(&asked.ask)) {
    const std::optional<job::furniture::Furniture> now = ed.furniture(ref);
    if (!now) return;
    refused = ed.set_furniture_size(ref, now->width, std::move(depth->size));
  } else if (std::holds_alternative<Ask::FromLeft>(asked.ask) ||
             std::holds_alternative<Ask::FromTop>(asked.ask)) {
    if (room && piece) {
      const auto* left = std::get_if<Ask::FromLeft>(&asked.ask);
      // The request holds a distance from one wall, but the move command takes a point, so
      // moved_spot works that out from the room's left top and the piece. When left is null the
      // branch condition guarantees FromTop, so the std::get cannot throw.
      const plan::View to =
          furnish::moved_spot(furnish::room_left_top(*room), *piece,
                              left ? furnish::FromWall::Left : furnish::FromWall::Top,
                              left ? left->length : std::get<Ask::FromTop>(asked.ask).length);
      // The piece is filed under the room it now stands in: its reference changes with it.
      auto moved = ed.move_furniture(ref, to.x, to.y);
      if (moved)
        v.furniture_pick = std::move(*moved);
      else
        refused = moved.error();
    }
  } else if (std::holds_alternative<Ask::Turn>(asked.ask)) {
    refused = ed.turn_furniture(ref);
  } else if (std::holds_alternative<Ask::Delete>(asked.ask)) {
    v.delete_();
    // Returns early because the assignment at the end would overwrite whatever message delete_
    // leaves.
    return;
  } else if (auto* pick = std::get_if<Ask::PickRoom>(&asked.ask)) {
    v.furniture_pick.reset();
    edits_pick_alone(v, pick->room);
  }
  // Reached by each request that did not return early. A refusal gets the furniture wording, and
  // anything else, picking the room included, clears the message.
  v.message = refused ? std::optional(furnish::furniture_refusal(*refused)) : std::nullopt;
}

void edits_leftover(Viewer& v, leftover::LeftoverAsk asked) {
  if (std::holds_alternative<leftover::LeftoverAsk::Delete>(asked.ask)) {
    if (!v.leftover_pick) return;
    // The wall as the plan shows it now is the one taken out.
    if (auto now = plan::leftover::leftover_now(v.editor->plan, *v.leftover_pick))
      v.leftover_pick = std::move(*now);
    // Runs even when leftover_now finds nothing; the pick is then still the one made earlier.
    v.delete_();
  } else if (auto* pick = std::get_if<leftover::LeftoverAsk::PickRoom>(&asked.ask)) {
    v.leftover_pick.reset();
    edits_pick_alone(v, pick->room);
  }
}

void edits_door_pick_room(Viewer& v, const std::string& id) {
  v.door_pick.reset();
  v.window_pick.reset();
  edits_pick_alone(v, id);
}

// Each request type has its own branch and there is no final else, so a type without a branch
// would compile and do nothing. A return inside the visitor leaves only the lambda.
void edits_door(Viewer& v, const DoorAsk& asked) {
  plan::Editor& ed = *v.editor;
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, DoorAsk::Type>) {
          // Giving door_typed a value marks typing as under way, and StopTyping resets it to none.
          // door_from is true for the FromCorner field and false for any other.
          v.door_typed = "";
          v.door_from = a.field == DoorField::FromCorner;
        } else if constexpr (std::is_same_v<A, DoorAsk::StopTyping>) {
          v.door_typed.reset();
        } else if constexpr (std::is_same_v<A, DoorAsk::PickRoom>) {
          edits_door_pick_room(v, a.id);
        } else if constexpr (std::is_same_v<A, DoorAsk::Delete>) {
          // The card offers Delete for a measured room's opening too, which the Delete key
          // leaves alone: the door found on the plan goes, by its own kind of command.
          const std::optional<EditsDoor> door = edits_door(v);
          if (!door) return;
          const plan::OpeningRef& ref = door->ref;
          v.message = refusal(ref.drawn ? ed.delete_door(ref.room, ref.index)
                                        : ed.delete_opening(ref.room, ref.index));
          // An empty message means the delete went through. After a refusal the door stays picked
          // and the typed text is kept.
          if (!v.message) {
            v.door_pick.reset();
            v.door_typed.reset();
          }
        } else if constexpr (std::is_same_v<A, DoorAsk::Code>) {
          if (const std::optional<EditsDoor> door = edits_door(v))
            v.message = edits_refused(ed.set_door_code(door->ref, a.code));
        } else if constexpr (std::is_same_v<A, DoorAsk::UseEdge>) {
          v.use_edge(a.mark);
        } else if constexpr (std::is_same_v<A, DoorAsk::Open>) {
          const std::optional<EditsDoor> door = edits_door(v);
          if (!door) return;
          // On success the result is a room's id, held here as its own string, and that room
          // becomes the selection in place of the door.
          const std::expected<std::string, plan::Refused> one =
              ed.open_door(door->room, door->opening);
          if (one) {
            v.message.reset();
            v.door_typed.reset();
            edits_door_pick_room(v, *one);
          } else {
            v.message = refusal(one.error());
          }
        }
      },
      asked.ask);
}

void edits_flight(Viewer& v, const FlightAsk& asked) {
  // Works only when the selection comes down to one room of the current plan; otherwise the
  // request is dropped.
  const std::optional<plan::pick::RoomRef> one = v.selection.one(v.editor->plan);
  if (!one) return;
  v.flight_ask(v.editor->plan.groups[one->first].rooms[one->second].id, asked);
}

void edits_parts(Viewer& v, const inspect::PartsAsk& asked) {
  plan::Editor& ed = *v.editor;
  if (const auto* unmerge = std::get_if<inspect::PartsAsk::Unmerge>(&asked.what)) {
    // The parts' ids are copied first because unmerge changes the plan that open_merge belongs to,
    // and they are needed afterwards for the selection.
    std::optional<std::vector<std::string>> parts;
    if (ed.plan.open_merge) parts = ed.plan.open_merge->parts;
    v.message = refusal(ed.unmerge(unmerge->merge));
    if (parts) v.selection.set(*parts);
    return;
  }
  ed.close_parts();
  // Pruned after closing, so the selection is checked against the plan as closing left it.
  v.selection.prune(ed.plan);
}

}  // namespace

// Carried out in order up to the first refusal. If the second of three is refused, the first stays
// done and the third is not tried. Success leaves the message alone.
void Viewer::note_asks(std::span<const noted::NoteAsk> asks) {
  if (!editor) return;
  for (const noted::NoteAsk& ask : asks) {
    const std::expected<bool, plan::Refused> done = noted::carry_out(*editor, ask);
    if (!done) {
      message = refusal(done.error());
      return;
    }
  }
}

void Viewer::height_ask(const openings::HeightAsk& ask) {
  if (const std::optional<EditsDoor> door = edits_door(*this))
    message = edits_refused(editor->set_heights(door->ref, edits_heights(ask)));
}

// The door is found afresh for each request, since the one before may have rebuilt the plan. Each
// outcome replaces the message of the last.
void Viewer::ext_ask(std::span<const openings::ExtAsk> extras) {
  for (const openings::ExtAsk& extra : extras)
    if (const std::optional<EditsDoor> door = edits_door(*this))
      message = edits_extra(*editor, door->ref, extra);
}

void Viewer::use_edge(std::string_view mark) {
  const std::optional<EditsDoor> door = edits_door(*this);
  if (!door) return;
  plan::Editor& ed = *editor;
  const plan::OpeningRef& ref = door->ref;
  // The offers are asked again: the card's were made from the plan before this frame's edits.
  const std::vector<plan::opening::EdgeOffer> offers =
      plan::opening::edge_offers(ed.job, ed.solved, ref.room, ref.index);
  const auto offer = std::ranges::find(offers, mark, &plan::opening::EdgeOffer::mark);
  const std::optional<plan::Refused> refused = ed.use_edge(ref.room, ref.index, mark);
  // The offer is read only when the command succeeded and the mark was found, so the end iterator
  // is never dereferenced. An offer with value X reads "Carpet edge at X, from the measured
  // numbers."
  message = refused || offer == offers.end()
                ? refusal(refused)
                : fmt::format("Carpet edge at {}, from the {}.", offer->value, "measured numbers");
}

namespace window {

// The requests are independent ifs, so one frame may run several, and a later one sees the plan,
// picks and message the earlier ones left.
void carry_out(Viewer& v, ui::Window* window, inspect::Asks asks) {
  if (!v.editor) return;
  if (asks.carpet) v.carpet_ask(*asks.carpet);
  if (asks.floor) v.floor_ask(*asks.floor);
  if (asks.joists) window::apply_joists(v, *asks.joists);
  if (asks.rename) {
    const std::expected<bool, plan::Refused> done =
        v.editor->rename_room(asks.rename->first, asks.rename->second);
    v.message = edits_refused(done);
  }
  // Assigned on every call, with or without a rename, so a value from an earlier frame does not
  // linger.
  v.rename_pending = std::move(asks.live);
  if (asks.window) edits_window(v, std::move(*asks.window));
  if (asks.furniture) edits_furniture(v, std::move(*asks.furniture));
  if (asks.leftover) edits_leftover(v, std::move(*asks.leftover));
  if (!asks.notes.empty()) v.note_asks(asks.notes);
  if (asks.heights && v.door_pick) v.height_ask(*asks.heights);
  if (!asks.extras.empty() && v.door_pick) v.ext_ask(asks.extras);
  // Comes after heights and extras because Delete, Open and PickRoom can drop the door pick those
  // two need.
  if (asks.door) edits_door(v, *asks.door);
  // Furniture and leftover picks are left as they are: the window's pick upkeep drops them.
  if (asks.new_door) {
    // The new door is picked only after the requests above have run, so they still act on the door
    // picked before.
    v.selection.clear();
    v.door_typed.reset();
    v.door_pick = std::move(asks.new_door);
    v.window_pick.reset();
  }
  if (asks.turn) v.turn();
  if (asks.hole && window) v.hole_act_in(*window, true);
  if (asks.room) v.ask(asks.room->first, asks.room->second);
  if (asks.flight) edits_flight(v, *asks.flight);
  if (asks.action) {
    if (*asks.action == RoomAsk::Merge)
      v.merge();
    else if (*asks.action == RoomAsk::CutOut)
      v.punch_out();
  }
  // Stays last: it can replace or prune the selection, which the flight request above reads.
  if (asks.parts) edits_parts(v, *asks.parts);
}

}  // namespace window

}  // namespace grimsell
