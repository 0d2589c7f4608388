// Stand-ins: the cut-out command that the room commands call, holding its place until the merge
// code is built. Until then no room is cut out of another.
#include "plan/editor.hpp"

namespace plan {

std::expected<std::string, Refused> Editor::punch_out(const std::vector<std::string>& ids) {
  (void)ids;
  return std::unexpected(Refused::NotMovable);
}

}  // namespace plan
