// The words several cards share: a list joined with "and" and the floor words of a doorway's
// far-side code.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {

// "a", "a and b", "a, b and c"; nothing for no words.
std::string and_list(std::span<const std::string> words);
// The words for a floor code typed for the far side of a doorway: "ceramic (CER)", "carpet".
std::string beyond_words(std::string_view code);
// `beyond_words` with its first character in upper case, for a chip.
std::string chip_words(std::string_view code);

}  // namespace grimsell
