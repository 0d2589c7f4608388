// The Properties panel for whatever is picked. Its cards change nothing while they draw: each
// hands back a request into the frame's `Asks`, and once every card is drawn the inspector
// carries them out in one fixed order, each as one named undo step of the editor, a change of
// the window's picks and fields, or one refusal on the message line.
#pragma once

#include "grimsell/canvas/records.hpp"
#include "grimsell/panels/door_card.hpp"
#include "grimsell/panels/floor_picker.hpp"
#include "grimsell/panels/furnish_card.hpp"
#include "grimsell/panels/joists_group.hpp"
#include "grimsell/panels/leftover_card.hpp"
#include "grimsell/panels/name_field.hpp"
#include "grimsell/panels/room_edit.hpp"
#include "grimsell/panels/room_facts.hpp"
#include "grimsell/panels/window_card.hpp"
#include "grimsell/shared/typed.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solve {
struct SolvedFlight;
}

namespace grimsell {

class Viewer;
namespace ui {
class Window;
}

namespace inspect {

// The parts card's request: close the parts, or unmerge the merge with this id.
struct PartsAsk {
  struct Done {
    friend bool operator==(const Done&, const Done&) = default;
  };
  struct Unmerge {
    std::string merge;
    friend bool operator==(const Unmerge&, const Unmerge&) = default;
  };
  std::variant<Done, Unmerge> what;
  friend bool operator==(const PartsAsk&, const PartsAsk&) = default;
};

// Everything the cards of one frame asked for; each slot is empty unless a card filled it.
struct Asks {
  std::optional<CarpetAsk> carpet;
  std::optional<floor::FloorAsk> floor;  // a later answer replaces an earlier one
  std::optional<joists::Answer> joists;
  std::optional<RoomNaming> rename;
  std::optional<RoomNaming> live;
  std::optional<openings::WindowAsk> window;
  std::optional<furnish::FurnitureAsk> furniture;
  std::optional<leftover::LeftoverAsk> leftover;
  std::vector<noted::NoteAsk> notes;  // in the order the cards added them
  std::optional<openings::HeightAsk> heights;
  std::vector<openings::ExtAsk> extras;  // in order
  std::optional<DoorAsk> door;
  std::optional<DoorPick> new_door;
  // A request for `Viewer::ask`, with RevertNumber's change index; a later one replaces an
  // earlier one.
  std::optional<std::pair<RoomAsk, std::size_t>> room;
  bool turn = false;
  bool hole = false;
  std::optional<FlightAsk> flight;
  std::optional<RoomAsk> action;  // Merge or CutOut, never passed to `Viewer::ask`
  std::optional<PartsAsk> parts;
};

// The floor picker step for one room or flight (`kind` "room" or "flight"): the Product and
// Pattern rows, their floor answer into `asks.floor`; gives the picker's carpet request.
std::optional<CarpetAsk> floor_step(Viewer& viewer, const controls::Kit& kit, std::string_view id,
                                    std::string_view kind, Asks& asks);

// A measured flight's facts, its floor picker step and its carpet panel.
void measured_flight_block(Viewer& viewer, const controls::Kit& kit,
                           const solve::SolvedFlight& flight, Asks& asks);

// The card of the one picked room at (`group`, `room`) of the editor's plan, or of a stairs room.
void room_card(Viewer& viewer, const controls::Kit& kit, std::size_t group, std::size_t room,
               Asks& asks);

// Carries out the frame's requests in their fixed order.
void carry_out(Viewer& viewer, ui::Window* window, Asks asks);

}  // namespace inspect

}  // namespace grimsell
