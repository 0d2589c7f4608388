/*
 * Turns the product list into ascending indexes into that same list, so a result holds only while
 * the list keeps its order.
 */
#include "grimsell/panels/right_panel_parts.hpp"

namespace grimsell::panels {

std::vector<std::size_t> product_rows_shown(const std::vector<job::Product>& listed, bool carpet_on,
                                            bool none) {
  std::vector<std::size_t> shown;
  if (none) return shown;
  for (std::size_t i = 0; i < listed.size(); ++i)
    if (listed[i].is_boxed() || carpet_on || listed.size() == 1) shown.push_back(i);
  return shown;
}

}  // namespace grimsell::panels
