/*
 * Joins words into one phrase, choosing each separator by whether the word after it is last.
 */
#include "grimsell/ui/fact_words.hpp"

#include <cstddef>

namespace grimsell {

std::string and_list(std::span<const std::string> words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += i + 1 == words.size() ? " and " : ", ";
    out += words[i];
  }
  return out;
}

}  // namespace grimsell
