// Stand-in for what the Properties column holds that later work builds: the cuts of each roll in
// the Seams and Cuts views; it draws nothing.
#include "grimsell/window/viewer.hpp"

namespace grimsell {

void Viewer::seams_cuts(const app::theme::Palette&, bool) {}

}  // namespace grimsell
