// The job panel's small row button, with the tip words its key gives.
#pragma once

#include <string_view>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::jobpanel {

// A row button showing `label`, announced by `key`: whether it was clicked this frame.
bool row_button(const controls::Kit& kit, std::string_view label, std::string_view key);

}  // namespace grimsell::jobpanel
