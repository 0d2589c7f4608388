// The floor words of a doorway's far-side code, as the door and room cards show them.
#pragma once

#include <string>
#include <string_view>

namespace grimsell {

// The words for a floor code typed for the far side of a doorway: "ceramic (CER)", "carpet".
std::string beyond_words(std::string_view code);
// `beyond_words` with its first character in upper case, for a chip.
std::string chip_words(std::string_view code);

}  // namespace grimsell
