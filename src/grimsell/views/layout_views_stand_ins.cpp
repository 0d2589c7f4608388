// Stand-in until the job window's carpet layout views land: there is no laid-out carpet on screen
// to make again when the shop's data changes.
#include "grimsell/window/viewer.hpp"

namespace grimsell {

void Viewer::refresh_layout() {}

}  // namespace grimsell
