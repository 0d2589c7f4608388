/*
 * Builds the prompt for rooms without a product and counts a layout's groups, keeping no state.
 */
#include "app/stand_ins.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace app::stand_in {

std::string no_product_line(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  if (names.size() == 1) {
    return fmt::format("{}: {}. Click the room, then its Product line.", "No product yet",
                       names.front());
  }
  // The names Den and Hall give "No product yet: Den, Hall." before the advice.
  return fmt::format("{}: {}. Click a room, then its Product line.", "No product yet",
                     fmt::join(names, ", "));
}

std::size_t drops(const layout::Layout& layout) { return layout.groups.size(); }

}  // namespace app::stand_in
