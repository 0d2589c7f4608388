// One issue of the job as a row of the job panel, the seams inspector and the side cards: a dot,
// the heading cut to two lines, and the row's buttons under it.
#pragma once

#include "app/theme.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/views/needs_look.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::jobpanel {

// What the row drew and was asked this frame.
struct RowAsked {
  ui::Response row;                // the row itself
  bool over = false;               // the pointer is on the row or one of its buttons
  std::optional<std::string> key;  // the key of the button clicked
};

// Draws the row at the cursor across the available width, its heading (and dot) in `colour`;
// `index` tells the rows of a list apart.
RowAsked issue_row(const controls::Kit& kit, std::size_t index, std::string_view heading,
                   std::optional<std::string_view> detail, app::theme::Rgba colour,
                   std::span<const Action> actions);

// A line that folds a list: a chevron (right when folded, down when not) and the words. Whether
// it was clicked.
bool fold_line(const controls::Kit& kit, std::string_view words, bool folded);

}  // namespace grimsell::jobpanel
