// The roll-width check every product view shares: a typed roll width read as a length, or the
// sentence that tells the user why it won't do.
#pragma once

#include "units/length.hpp"

#include <expected>
#include <string>
#include <string_view>

namespace grimsell::product {

// A bare number is feet (12 is 12'0). Rolls run from 2'3 to 30'0, both ends allowed; anything
// outside, negative included, is refused with a sentence naming the bound.
std::expected<units::Length, std::string> read_roll(std::string_view typed);

}  // namespace grimsell::product
