// The Waste row of Properties: a roll's waste and, just after a change, what it was before.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::jobpanel {

// "Waste" with `text` at the right, the change (the waste before and whether it is less now)
// beside it, the row's rule and `tip` on the whole row.
void waste_row(const controls::Kit& kit, std::string_view text,
               const std::optional<std::pair<std::string, bool>>& change, std::string_view tip);

}  // namespace grimsell::jobpanel
