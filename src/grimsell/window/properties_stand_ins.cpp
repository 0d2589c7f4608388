// Stand-ins for what the Properties column holds that later work builds: the carpet section and
// the cuts of each roll in the Seams and Cuts views; each draws nothing.
#include "grimsell/window/viewer.hpp"

namespace grimsell {

void Viewer::carpet_section(const app::theme::Palette&) {}
void Viewer::seams_cuts(const app::theme::Palette&, bool) {}

}  // namespace grimsell
