// A panel draws from its own record: the views beside it are none of its business.
#include "grimsell/views/strip.hpp"

// The strip's namespace lives in views: a panel gives its code a namespace of its own.
namespace grimsell::strip {
int cards() { return 1; }
}  // namespace grimsell::strip
