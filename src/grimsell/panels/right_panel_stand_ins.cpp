// Stand-in for what the right panel holds that other work builds; nothing today.
#include "grimsell/window/viewer.hpp"

namespace grimsell {}  // namespace grimsell
