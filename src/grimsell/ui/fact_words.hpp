// The words several cards share: a list joined with "and".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {

// "a", "a and b", "a, b and c"; nothing for no words.
std::string and_list(std::span<const std::string> words);

}  // namespace grimsell
