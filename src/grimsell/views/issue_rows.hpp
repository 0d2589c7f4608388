// One row of something that needs a look: its heading with a dot, its detail as the tip, and
// the short action buttons under it.
#pragma once

#include "app/palette.hpp"
#include "grimsell/ui/widgets.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::jobpanel {

// An action of an issue row: the word on its button (which also tells the click) and its longer
// accessible name.
struct IssueAction {
  std::string_view key;
  std::string_view label;
};

// Draws one issue row in `colour`; the row's response and the key of the action clicked this
// frame.
std::pair<ui::Response, std::optional<std::string>> issue_row(
    const controls::Kit& kit, std::string_view heading, std::optional<std::string_view> detail,
    app::theme::Rgba colour, std::span<const IssueAction> actions);

}  // namespace grimsell::jobpanel
