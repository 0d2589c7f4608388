/*
 * Builds the Cut out tip as two sentences, the second being the shared over_hint.
 */
#include "grimsell/shared/cut_out_words.hpp"

#include <fmt/core.h>

namespace grimsell {

std::string shared::cut_out_says() {
  return fmt::format("{}. {}.", "Cut the smaller room out of the bigger one; the smaller stays",
                     over_hint);
}

}  // namespace grimsell
