// Stand-in for what the Properties column holds that later work builds; nothing today.
#include "grimsell/window/viewer.hpp"

namespace grimsell {}  // namespace grimsell
