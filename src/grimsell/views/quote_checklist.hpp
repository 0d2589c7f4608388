// The Quote view's checklist pieces: a band's heading across the list, and one row of what to type
// into the shop's quoting program with its Copy button, or the button that leads to where a
// missing value is typed in. They draw and report; the screen decides which row is primary and
// which go-to button shows, and carries out what was pressed.
#pragma once

#include "app/quote.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/views/quote_act.hpp"

#include <optional>
#include <string_view>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::quoting {

// A band's heading across the whole width, 40 points high: `panel` under a rule, the title in
// `muted`. With `presses` it is a control and its response says whether it was pressed.
ui::Response band(const controls::Kit& kit, std::string_view title, bool presses);

// One row at the cursor across the available width: the label, the value with what is said under
// it, and the button (`row_button`). `go_to`: a go-to row shows its button; `primary`: the
// button takes the accent. A press of the Copy or Copied button has already put the row's copy
// text on the clipboard.
std::optional<Act> quote_row(const controls::Kit& kit, const app::quote::Row& row,
                             const app::quote::Tick& tick, bool go_to, bool primary);

// The button of the row whose edges are given (pixels), centred on it 20 points in from its
// right edge; none for a row that has nothing to copy, or a go-to row without `go_to`.
std::optional<Act> row_button(const controls::Kit& kit, const app::quote::Row& row,
                              const app::quote::Tick& tick, bool go_to, bool primary,
                              const ui::Rect& edges);

}  // namespace grimsell::quoting
