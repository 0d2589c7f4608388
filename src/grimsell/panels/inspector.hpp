// The Properties panel for whatever is picked. Its cards change nothing while they draw: each
// hands back a request into the frame's `Asks`, and once every card is drawn the job window
// carries them out in one fixed order, each as one named undo step of the editor, a change of
// the window's picks and fields, or one refusal on the message line. The panel paints from a
// `Seen` record the window makes each frame, keeps its own `BetweenKept`, and reaches the window
// only through the narrow `Host`.
#pragma once

#include "grimsell/canvas/records.hpp"
#include "grimsell/canvas/tool.hpp"
#include "grimsell/panels/door_card.hpp"
#include "grimsell/panels/floor_picker.hpp"
#include "grimsell/panels/furnish_card.hpp"
#include "grimsell/panels/inspector_kept.hpp"
#include "grimsell/panels/inspector_rules.hpp"
#include "grimsell/panels/joists_group.hpp"
#include "grimsell/panels/leftover_card.hpp"
#include "grimsell/panels/name_field.hpp"
#include "grimsell/panels/room_edit.hpp"
#include "grimsell/panels/room_facts.hpp"
#include "grimsell/panels/window_card.hpp"
#include "grimsell/shared/plan_state.hpp"
#include "grimsell/shared/typed.hpp"
#include "plan/edit/leftover.hpp"
#include "plan/edit/pick.hpp"
#include "plan/furniture.hpp"
#include "plan/windows.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plan {
class Editor;
}
namespace report::pattern {
struct PatternGrid;
}
namespace solve {
struct SolvedFlight;
}

namespace grimsell {

namespace inspect {

// What the panel paints this frame, as the job window holds it.
struct Seen {
  const plan::Editor* editor = nullptr;  // none when the job's file didn't open
  std::size_t problems = 0;              // then: how many problems stop the plan
  // The job's pattern grid, which comes with its laid-out rolls: none until a layout is stored.
  const report::pattern::PatternGrid* pattern_grid = nullptr;
  const plan::pick::Selection& selection;
  const std::optional<DoorPick>& door_pick;
  const std::optional<plan::windows::WindowRef>& window_pick;
  const std::optional<plan::furniture::FurnitureRef>& furniture_pick;
  const std::optional<plan::leftover::Leftover>& leftover_pick;
  const std::optional<std::string>& flight_pick;
  // The door's text being typed, and whether it is its distance from the wall's corner.
  const std::optional<std::string>& door_typed;
  bool door_from = false;
  const std::optional<FlightField>& flight_field;
  const std::optional<Editing>& editing;
  Tool tool = Tool::Select;  // the window's tool
};

// What the panel needs of the window while it draws: a view's part it shows in place, and the
// marks it leaves for the plan.
class Host {
public:
  // The carpet panel of stair flight `flight`, drawn at the cursor.
  virtual void flight_panel(const controls::Kit& kit, std::string_view flight) = 0;
  // A door row under the pointer lights door `opening` of `room` on the plan this frame.
  virtual void light_door(std::string_view room, std::size_t opening) = 0;
  // The name field of `room` was drawn this frame.
  virtual void name_drawn(std::string_view room) = 0;
  // What the Cut hole command would do now.
  virtual HoleNow hole_now() const = 0;

protected:
  ~Host() = default;
};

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

// The floor picker step for one room or flight (`kind` "room" or "flight") of `seen`'s editor:
// the Product and Pattern rows, their floor answer into `asks.floor`; gives the picker's carpet
// request.
std::optional<CarpetAsk> floor_step(const Seen& seen, const controls::Kit& kit, std::string_view id,
                                    std::string_view kind, Asks& asks);

// A measured flight's facts, its floor picker step and its carpet panel.
void measured_flight_block(const Seen& seen, Host& host, const controls::Kit& kit,
                           const solve::SolvedFlight& flight, Asks& asks);

// The card of the one picked room at (`group`, `room`) of the editor's plan, or of a stairs room.
void room_card(const Seen& seen, Host& host, const controls::Kit& kit, std::size_t group,
               std::size_t room, Asks& asks);

// The cards for the pick, drawn top to bottom, their requests into `asks`; what showed. With no
// editor, the sentence of the problems that stop the plan, and nothing asked.
Shown draw(const Seen& seen, std::optional<BetweenKept>& kept, Host& host, const controls::Kit& kit,
           Asks& asks);

}  // namespace inspect

}  // namespace grimsell
