// Stand-ins until the seam edits land: turning a room's carpet and moving its seams, as the
// commands that waited for a layout call them.
#include "grimsell/window/viewer.hpp"

namespace grimsell {

void Viewer::flip_room(std::string_view) {}
void Viewer::shift_room(std::string_view, std::int64_t) {}

}  // namespace grimsell
