// The one Unicode rule of the furniture words that the units text helpers (units/text.hpp: trim,
// full lower-casing) don't cover: the upper-case letter test and lowering a lone capital.
#pragma once

#include <string>
#include <string_view>

namespace job::text {

// True when the code point is an upper-case letter (Unicode category Lu), not only A to Z.
bool is_upper(char32_t c);

// When the first character is upper case and no other one is: the first character lowered by its
// full mapping (root rules) and the rest unchanged. Otherwise the text unchanged.
std::string lower_lone_capital(std::string_view s);

}  // namespace job::text
