// Noting what is painted straight on a draw list: the toolkit holds no item for it, so its place
// is given with it.
#pragma once

#include "grimsell/ui/recorder.hpp"

#include <string_view>

namespace grimsell::ui {

// While a recorder is set, notes `name` in its `role` over `rect` (pixels).
void note_at(Role role, std::string_view name, const Rect& rect);

}  // namespace grimsell::ui
