// Stand-ins: the furniture and cut-out commands that the room commands call, holding their place
// until the furniture and merge code is built. Until then furniture stays where it is stored, and
// no room is cut out of another.
#include "plan/editor.hpp"

namespace plan {

void Editor::furniture_follows(job::Job& in, const std::vector<std::string>& ids, bool turn) const {
  (void)in, (void)ids, (void)turn;
}

std::expected<std::string, Refused> Editor::punch_out(const std::vector<std::string>& ids) {
  (void)ids;
  return std::unexpected(Refused::NotMovable);
}

}  // namespace plan
