// The By-wall card the right panel shows while a room is drawn wall by wall: what to do next, the
// typed entry with its way buttons, the walls so far, how far the outline is from closing, and
// the two choices with no key of their own (wall or open floor between rooms, the snap step).
// The rows below are its pieces; the words (`way_word`, `closing_words`) need no toolkit.
#pragma once

#include "grimsell/ui/widgets.hpp"
#include "grimsell/shared/plan_state.hpp"
#include "plan/edit/by_wall.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::walls {

// "Left", "Right", "Up" or "Down" for a square run (dy counts downward), else "Angled".
std::string_view way_word(std::int64_t dx, std::int64_t dy);
// How far the outline is from closing, as the card says it.
std::string closing_words(const plan::walls_::ClosingRun& closing);

// The Length row: its label, the typed length (always the box typed into) and the four way
// buttons, Left, Up, Right, Down. The way clicked this frame, if any.
std::optional<Way> length_row(const controls::Kit& kit, std::string_view typed,
                              std::optional<Way> picked);
// The Across (`across` true) or Down row of an angled entry: the label, the box (typed into when
// `typed_into`) and its two way buttons. The way clicked this frame, if any.
std::optional<Way> pair_row(const controls::Kit& kit, std::string_view label, std::string_view text,
                            bool typed_into, std::optional<Way> way, bool across);
// A square button with the way's arrow, filled in the accent while selected; the recorder knows
// it by the way's name.
ui::Response way_button(const controls::Kit& kit, Way way, bool selected, float radius);
// A box showing typed text, with a caret while it is the one typed into.
void typed_box(const controls::Kit& kit, std::string_view text, bool focused);
// One wall of the list (0-based `index`): its number, way and length; a clickable row picks the
// wall to be fixed.
ui::Response wall_row(const controls::Kit& kit, std::size_t index, const plan::walls_::Run& run,
                      bool highlighted, bool clickable);
// The row after the walls so far (0-based `index`), saying what comes next.
void next_row(const controls::Kit& kit, std::size_t index);

}  // namespace grimsell::walls
