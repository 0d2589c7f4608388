// Stand-ins for the settings pane's "Folders" and "Your shop" groups, until they are drawn.
#include "grimsell/window/settings_pane.hpp"

namespace grimsell::settings {

void folders_group(Viewer&, const controls::Kit&) {}
void your_shop_group(Viewer&, const controls::Kit&) {}

}  // namespace grimsell::settings
