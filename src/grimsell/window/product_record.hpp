// The job's carpet product as the layout record keeps it, for the steps that change it outside
// the product panel (the settings pane's roll width).
#pragma once

#include "job/layout_record.hpp"
#include "job/product.hpp"

#include <optional>

namespace grimsell::product {

// A copy of the record's carpet product; with none, a product holding only the record's roll
// (nothing at all without a record).
job::Product product_of(const std::optional<job::Layout>& layout);

// Makes the product the record's carpet. A bare roll, on a record with no hard surface and at
// most one product, is kept as the record's own roll with an empty list; any other product
// replaces the first carpet product (appended when there is none) and the record's roll goes.
void set_product(job::Layout& layout, const job::Product& product);

}  // namespace grimsell::product
