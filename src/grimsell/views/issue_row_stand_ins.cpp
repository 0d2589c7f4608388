// Stands in for the issue row until the Needs-a-look list brings its own: the heading in the
// colour given, the detail as its tip, and a plain button per action (known by its key).
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/widgets.hpp"
#include "grimsell/views/issue_rows.hpp"

#include <imgui.h>

namespace grimsell::jobpanel {

std::pair<ui::Response, std::optional<std::string>> issue_row(
    const controls::Kit& kit, std::string_view heading, std::optional<std::string_view> detail,
    app::theme::Rgba colour, std::span<const IssueAction> actions) {
  ui::Response row = card_words(kit, kit.look.type_ramp.body, colour, heading);
  row.tip(detail.value_or(heading));
  std::optional<std::string> clicked;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (ui::user_button(actions[i].key, ui::Id{"issue action", i}).clicked)
      clicked = std::string(actions[i].key);
  }
  return {row, clicked};
}

}  // namespace grimsell::jobpanel
