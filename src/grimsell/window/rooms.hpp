// The words of the commands on the picked rooms that other parts of the window show too: why
// Align can't run, and the carpet-edge offer a choice names. The Cut out command's tip, which the
// Properties panel shows as well, is in shared/cut_out_words.hpp.
#pragma once

#include "grimsell/shared/cut_out_words.hpp"
#include "plan/edit/opening.hpp"
#include "plan/edit/pick_moves.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grimsell {

namespace align {
// The sentence for why an align can't be done.
std::string stop_words(const plan::pick::AlignStop& stop);
}  // namespace align

namespace edges {
// The carpet-edge offer of an opening that the Properties panel's choice names by its key text
// (the offer's mark): the first offer whose mark equals `key`, none when no offer has it; the
// other offers are dropped.
std::optional<plan::opening::EdgeOffer> chosen(std::vector<plan::opening::EdgeOffer> offers,
                                               std::string_view key);
}  // namespace edges

}  // namespace grimsell
