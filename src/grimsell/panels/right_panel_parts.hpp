// What the right panel's job view hands to the product rows and shows under the product editor:
// the floor counts per product and a row's requests.
#pragma once

#include "grimsell/panels/product_ops.hpp"
#include "job/product.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace plan {
class Editor;
}

namespace grimsell::product {

// What one product row of the job view asked this frame.
struct RowAsk {
  bool change = false;  // replace this product from the library
  bool edit = false;    // open it in the product editor
};

}  // namespace grimsell::product

namespace grimsell::panels {
// Which of the listed products get a row in the job view, by index: none while the job has no
// product; else every hard surface, and a carpet while the job's carpet is on or when it is the
// only product listed.
std::vector<std::size_t> product_rows_shown(const std::vector<job::Product>& listed, bool carpet_on,
                                            bool none);
}  // namespace grimsell::panels
