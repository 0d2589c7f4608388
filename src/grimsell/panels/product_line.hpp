// One line saying what a product is as the shop sells it, shown under each product of the
// library page and the library picker.
#pragma once

#include <string>

namespace job {
struct Product;
}

namespace grimsell::panels {

// A carpet: "12'0 roll, 18\" x 24\" repeat, half-drop."; a hard surface: "7 1/2\" x 48\" plank,
// 22.5 SF a carton, 5% waste."; what is blank is said not set. A roll width that won't do takes
// the whole line with the reason.
std::string spec_line(const job::Product& product);

}  // namespace grimsell::panels
