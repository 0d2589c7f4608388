// The canvas sits below the job window: it includes none of it.
#include "grimsell/ui/look.hpp"
#include "grimsell/window/viewer.hpp"

namespace grimsell {
namespace strip {
int pens();
}
}  // namespace grimsell
