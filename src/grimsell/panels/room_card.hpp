// The two kinds of row only the picked room's card uses: a row that picks what it names (a door
// of the room) and a line of words cut to two lines. The card itself is `inspect::room_card`
// (inspector.hpp).
#pragma once

#include "app/look.hpp"
#include "app/palette.hpp"
#include "grimsell/ui/widgets.hpp"

#include <string_view>

namespace grimsell {

namespace controls {
struct Kit;
}

// A clickable row across the panel: the label wrapped at the left, the value with tabular digits
// and a chevron at the right, a rule under it; it takes the keyboard like a button and the
// pointer turns to a hand over it. The label is the row's name for the recorder and, hashed, its
// id in the layout area. Whether it was clicked is in the response.
ui::Response pick_row(const controls::Kit& kit, std::string_view label, std::string_view value);

// The words in at most two lines across the panel; words that don't fit end in "…" and show whole
// in the row's tip.
ui::Response two_lines(const controls::Kit& kit, const app::theme::Font& style,
                       app::theme::Rgba colour, std::string_view words);

}  // namespace grimsell
