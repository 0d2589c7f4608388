// Stand-ins of the merge trial and the merge command, holding their place until the merge code is
// built: every merge is refused with NotMovable and no sentence, and nothing changes.
#include "plan/editor.hpp"

namespace plan {

std::expected<merge::Tried, merge::TrialRefused> Editor::merge_tried(
    const std::vector<std::string>& ids) const {
  (void)ids;
  return std::unexpected(merge::TrialRefused{Refused::NotMovable, std::nullopt});
}

std::expected<std::string, Refused> Editor::merge(const std::vector<std::string>& ids) {
  (void)ids;
  return std::unexpected(Refused::NotMovable);
}

}  // namespace plan
