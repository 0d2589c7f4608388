/*
 * Gives a roll its product's own name or, failing that, one numbered by its place.
 */
#include "grimsell/shared/roll_name.hpp"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

namespace grimsell::shared {

std::string roll_name(const std::optional<job::Layout>& record,
                      std::optional<std::size_t> product) {
  if (!product || !record || *product >= record->products.size()) return "Carpet";
  const std::vector<job::Product>& products = record->products;
  if (const auto named = products[*product].named()) return std::string(*named);
  // Named carpets count, boxed products don't: after a named carpet and a boxed product, an
  // unnamed third has `before` 1 and is "Carpet 2".
  const auto before =
      std::count_if(products.begin(), products.begin() + static_cast<std::ptrdiff_t>(*product),
                    [](const job::Product& p) { return !p.is_boxed(); });
  return before == 0 ? std::string("Carpet") : fmt::format("Carpet {}", before + 1);
}

}  // namespace grimsell::shared
