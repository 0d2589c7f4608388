// The job panel's small heading over a big number and its row of text links, as the carpet
// section calls them.
#pragma once

#include "grimsell/ui/controls.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace grimsell::jobpanel {

// One link of a link row: what it shows (also its accessible name) and its tip.
struct LinkWords {
  std::string_view text;
  std::string_view tip;
};

// The small heading: the text in the strong style, muted, then a space-1 gap.
void number_heading(const controls::Kit& kit, std::string_view text);
// The label at the left in body ink, the links at the right end reading in the order given; the
// link clicked this frame.
std::optional<std::size_t> link_row(const controls::Kit& kit, std::string_view label,
                                    std::span<const LinkWords> links);

}  // namespace grimsell::jobpanel
