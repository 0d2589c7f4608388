// The words of the commands on the picked rooms that other parts of the window show too: why
// Align can't run, and the Cut out command's tip.
#pragma once

#include "plan/edit/pick_moves.hpp"

#include <string>

namespace grimsell {

namespace align {
// The sentence for why an align can't be done.
std::string stop_words(const plan::pick::AlignStop& stop);
}  // namespace align

namespace context {
// The Cut out command's tip, for the menus, the ribbon and Properties.
std::string cut_out_says();
}  // namespace context

}  // namespace grimsell
