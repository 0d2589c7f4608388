// The name a roll of the job's carpet goes by wherever it is shown: the roll strip, the cuts
// list, the carpet summary and a product row of the job view all say it the same way.
#pragma once

#include "job/layout_record.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace grimsell::shared {

// "Carpet", the product's trimmed name, or "Carpet 2" after one unnamed-or-named carpet.
std::string roll_name(const std::optional<job::Layout>& record, std::optional<std::size_t> product);

}  // namespace grimsell::shared
