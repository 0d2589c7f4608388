/*
 * Defines one function in the strip namespace, returning a fixed 2.
 */
#include "grimsell/ui/look.hpp"
#include "app/shop.hpp"
#include "grimsell/shell/shell_testing.hpp"

namespace grimsell::strip {
int tested() { return 2; }
}  // namespace grimsell::strip
