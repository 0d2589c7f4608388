// Stand-in for linking rooms into a merge that keeps its parts, holding its place until that
// command lands: every link is refused with NotMovable and nothing changes, so a merge trial
// that needs one refuses.
#include "plan/editor.hpp"

namespace plan {

std::expected<std::string, Refused> Editor::link_merge(const std::vector<std::string>& ids) {
  (void)ids;
  return std::unexpected(Refused::NotMovable);
}

}  // namespace plan
