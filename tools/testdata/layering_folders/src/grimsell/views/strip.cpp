// The strip's own namespace; a namespace in a comment ("namespace grimsell::card {") opens nothing.
#include "grimsell/views/strip.hpp"

namespace grimsell::strip {
int rows() { return 0; }
}  // namespace grimsell::strip
