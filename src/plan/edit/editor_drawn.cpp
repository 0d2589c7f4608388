// The editor's readers and writer of drawn rooms' corners: the free functions of
// drawn_points.hpp with the editor's job and the plan's origin.
#include "plan/drawn_points.hpp"
#include "plan/edit/editor.hpp"

namespace plan {

std::expected<job::DrawnRoom, Refused> Editor::with_shape_in(
    const job::Job& in, std::string_view id, const std::vector<View>& outline,
    const std::optional<std::vector<std::vector<View>>>& holes) const {
  return edit::with_shape_in(in, plan.origin, id, outline, holes);
}

std::optional<std::size_t> Editor::drawn_room(std::string_view id) const {
  return edit::drawn_room(plan, id);
}

std::expected<std::vector<View>, Refused> Editor::drawn_corners(std::string_view id) const {
  return edit::drawn_corners(job, plan.origin, id);
}

std::expected<std::vector<std::vector<View>>, Refused> Editor::drawn_holes(
    std::string_view id) const {
  return edit::drawn_holes(job, plan.origin, id);
}

}  // namespace plan
