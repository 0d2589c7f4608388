// The last three room notes groups, about what the new floor goes onto and what stands on it:
// Subfloor (its kind, its words, the floor problems), Wall base and Built-ins. They change
// nothing: what the user does is appended, as room edits, to the typed edits (values committed
// from typed fields) and the clicked edits (chips, buttons, steppers and Remove links), which the
// inspector applies after the panel is drawn, typed ones first.
#pragma once

#include "grimsell/panels/room_edit.hpp"
#include "grimsell/panels/subfloor_rules.hpp"
#include "grimsell/ui/pick_grid.hpp"

#include "app/palette.hpp"
#include "job/details.hpp"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::subfloor {

using Edits = std::vector<noted::RoomEdit>;

// Subfloor, Wall base and Built-ins for the picked room, each under a fold heading closed until
// opened (per room). `asbestos` shows the 9x9 line of the Subfloor group (`asbestos_in`).
void groups(const controls::Kit& kit, std::string_view room,
            const job::details::RoomDetails& details, bool asbestos, Edits& typed, Edits& clicked);

void subfloor_group(const controls::Kit& kit, std::string_view room,
                    const job::details::RoomDetails& details, bool asbestos, Edits& typed,
                    Edits& clicked);
void wall_base_group(const controls::Kit& kit, std::string_view room,
                     const job::details::RoomDetails& details, Edits& typed, Edits& clicked);

// The Subfloor group under its words row: the asbestos line, the floor problems and the adder.
void problems_list(const controls::Kit& kit, std::string_view room,
                   const job::details::RoomDetails& details, bool asbestos, Edits& typed,
                   Edits& clicked);

void built_ins_group(const controls::Kit& kit, std::string_view room,
                     const job::details::RoomDetails& details, Edits& typed, Edits& clicked);

// One label in `small` and `colour`, wrapped to the panel's width.
void line(const controls::Kit& kit, app::theme::Rgba colour, std::string_view text);

// A row the full width and 28 high: the title in `strong` at the left, the Remove link at the
// right. Whether the link was clicked.
bool title_row(const controls::Kit& kit, std::string_view title, std::string_view remove_name,
               std::string_view remove_tip);

// What an adder of a new kind is called: its memory key, its button and tip, and its grid.
struct Adder {
  std::string_view key;
  const char* button;
  std::string_view tip;
  ui::GridHead grid;
};

namespace detail {
// Closed: the add button (a click opens it). Whether the grid is to be drawn this frame.
bool add_kind_open(const controls::Kit& kit, std::string_view room, const Adder& adder);
// Under the open grid: Cancel; a pick or Cancel closes the adder.
void add_kind_close(const controls::Kit& kit, std::string_view room, const Adder& adder,
                    bool picked);
}  // namespace detail

// The adder of a new problem or built-in: the button, then while open the grid of kinds and
// Cancel. It stays open (per room and key) until a kind is picked or Cancel clicked. The kind
// picked this frame.
template <class T>
std::optional<T> add_kind(const controls::Kit& kit, std::string_view room, const Adder& adder,
                          std::span<const ui::Choice<T>> choices) {
  if (!detail::add_kind_open(kit, room, adder)) return std::nullopt;
  std::optional<T> picked = ui::pick_grid<T>(kit, adder.grid, choices);
  detail::add_kind_close(kit, room, adder, picked.has_value());
  return picked;
}

}  // namespace grimsell::subfloor
