// Stands in for a flight's carpet panel, which the picked room's facts call, until it lands: it
// draws nothing and asks nothing.
#include "grimsell/window/viewer.hpp"

namespace grimsell {

void Viewer::flight_panel(const controls::Kit&, std::string_view) {}

}  // namespace grimsell
