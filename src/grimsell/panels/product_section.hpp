// One product row of the job view: the swatch and, beside it, what the product is and what it
// still lacks, with the links to edit it or change it from the shop's list. The right panel lists
// the rows and carries out what they ask.
#pragma once

#include "grimsell/panels/product_ops.hpp"
#include "grimsell/panels/right_panel_parts.hpp"
#include "job/layout_record.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"
#include "units/length.hpp"

#include <cstddef>
#include <optional>

namespace grimsell::controls {
struct Kit;
}

namespace grimsell::product {

// The row of the product at the index, with the floor counts per product, the job's roll width,
// the job's settings in force and its stored choices; answers which link was clicked.
RowAsk product_section(const controls::Kit& kit, const job::Product& product, std::size_t index,
                       const FloorCounts& counts, units::Length roll,
                       const job::settings::Values& values,
                       const std::optional<job::Layout>& record);

}  // namespace grimsell::product
