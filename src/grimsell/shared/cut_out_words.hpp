// The Cut out command's words, which the menus, the ribbon and the Properties panel all show, and
// the hint about placing a room over another that its refusals end with.
#pragma once

#include <string>
#include <string_view>

namespace grimsell::shared {

// The Alt key places a room over another while dragging on this system.
inline constexpr std::string_view over_hint = "Hold Alt as you drag to place a room over another";

// The Cut out command's tip, for the menus, the ribbon and Properties.
std::string cut_out_says();

}  // namespace grimsell::shared
