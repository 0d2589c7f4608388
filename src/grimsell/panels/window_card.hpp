// The Properties card of one picked window. A window is drawn only (it changes no area,
// perimeter, seam or cut), so the card is short: its width and its distance from the wall's
// corner, both typed, the wall's length, a button back to its room and one that deletes it. The
// card hands back what the user asked for in this frame and changes nothing; typing in its rows
// is kept per window (its room's id, its index there, drawn or placed) and per row.
#pragma once

#include "units/length.hpp"

#include <optional>
#include <string>
#include <variant>

namespace grimsell::controls {
struct Kit;
}
namespace plan {
struct RoomShape;
}
namespace plan::windows {
struct WindowShape;
}

namespace grimsell::openings {

// What the window card asks for.
struct WindowAsk {
  struct Width {
    units::Length width;
    friend bool operator==(const Width&, const Width&) = default;
  };
  struct From {  // from the wall's corner
    units::Length from;
    friend bool operator==(const From&, const From&) = default;
  };
  struct PickRoom {  // the room's id
    std::string room;
    friend bool operator==(const PickRoom&, const PickRoom&) = default;
  };
  struct Delete {
    friend bool operator==(const Delete&, const Delete&) = default;
  };
  std::variant<Width, From, PickRoom, Delete> what;
  friend bool operator==(const WindowAsk&, const WindowAsk&) = default;
};

// The window's distance from its wall's corner as the job keeps it: its place along the wall
// shown on the plan plus its reference's shift, held at the ends of the range.
units::Length window_from_corner(const plan::windows::WindowShape& window);

// The card of `window` in `room`: the request of the last row or button used in this frame, in
// card order; none when nothing was. While the room is locked the typed rows are facts.
std::optional<WindowAsk> window_facts(const controls::Kit& kit, const plan::RoomShape& room,
                                      const plan::windows::WindowShape& window);

}  // namespace grimsell::openings
