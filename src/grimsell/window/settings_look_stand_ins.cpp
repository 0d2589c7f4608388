// Stand-ins for the settings pane's "Look" rows and graphics line, until they are drawn.
#include "grimsell/window/settings_pane.hpp"

namespace grimsell::settings {

void look_group(Viewer&, const controls::Kit&, bool, bool) {}
void graphics_group(Viewer&, const controls::Kit&) {}

}  // namespace grimsell::settings
