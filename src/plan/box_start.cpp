#include "plan/box_start.hpp"

#include <algorithm>

#include "plan/geometry.hpp"

namespace plan::box_start {

std::pair<std::size_t, std::optional<View>> drawn_start(const job::Job& job, std::string_view id,
                                                        std::span<const View> corners) {
  if (!job.starts) return {0, std::nullopt};
  const auto found = std::find_if(job.starts->begin(), job.starts->end(),
                                  [&](const job::Start& s) { return s.room == id; });
  if (found == job.starts->end() || found->corner >= corners.size()) return {0, std::nullopt};
  const std::size_t corner = static_cast<std::size_t>(found->corner);
  // Parts of a merge start on the merged room's corners, never on a box corner of their own.
  if (!found->box_corner || job.merge_of(id) != nullptr) return {corner, std::nullopt};
  const auto box = span(corners);  // the corner index above is inside, so there are corners
  const View low = box->first;
  const View high = box->second;
  View point{};
  switch (*found->box_corner) {  // lower is the greater y on the plan
  case job::box_corner::BoxCorner::lower_left: point = {low.x, high.y}; break;
  case job::box_corner::BoxCorner::lower_right: point = {high.x, high.y}; break;
  case job::box_corner::BoxCorner::upper_right: point = {high.x, low.y}; break;
  case job::box_corner::BoxCorner::upper_left: point = {low.x, low.y}; break;
  }
  const auto on = std::find(corners.begin(), corners.end(), point);
  if (on != corners.end()) {
    return {static_cast<std::size_t>(on - corners.begin()), std::nullopt};
  }
  return {corner, point};
}

}  // namespace plan::box_start
