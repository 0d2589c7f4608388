// The customer of the picked job on the home screen: its lines with an Edit button, or the
// customer form typed straight into the job file (Done saves it there, Cancel or Escape drops it).
#pragma once

#include "grimsell/home/home_parts.hpp"

#include <optional>

namespace grimsell::home {

// The block for the picked row, with the form when it is open for that row (`form`). While the
// job has unsaved work waiting (`waiting`), Edit is off: a restore would overwrite the edit. At
// most one action a frame; a button pressed in the frame Escape closed a field wins.
std::optional<CustomerAction> customer_block(const controls::Kit& kit, const app::jobs::JobRow& row,
                                             customer::CustomerForm* form, bool waiting);

}  // namespace grimsell::home
