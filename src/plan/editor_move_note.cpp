// Stand-in: the note a move or an Align leaves when a neighbour's Less doors changed, holding
// its place until the Less-doors report is built. Until then it says nothing.
#include "plan/editor.hpp"

namespace plan {

void Editor::say_moved(const Plan& before, const std::vector<std::string>& moved) {
  (void)before, (void)moved;
}

}  // namespace plan
