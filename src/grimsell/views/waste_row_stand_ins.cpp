// Stands in for the Waste row until the cuts list brings its own: a plain fact row with the
// earlier waste in words under it.
#include "grimsell/ui/controls.hpp"
#include "grimsell/ui/fact_kit.hpp"
#include "grimsell/ui/typed_rows.hpp"
#include "grimsell/views/waste_rows.hpp"

namespace grimsell::jobpanel {

void waste_row(const controls::Kit& kit, std::string_view text,
               const std::optional<std::pair<std::string, bool>>& change, std::string_view tip) {
  fact_row(kit, "Waste", text).tip(tip);
  if (change) help_line(kit, "was " + change->first);
}

}  // namespace grimsell::jobpanel
